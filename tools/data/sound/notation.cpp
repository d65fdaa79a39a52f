/*
 * Turns a line of numbered notation into notes placed in beats and scale steps. The text is cut
 * into bars at '|' and a bar into signs and bracketed groups; Share divides the time of a level
 * evenly among its items and calls itself for a group. AddSign then appends a note, lengthens the
 * last one or starts a rest. A separate function converts scale steps to semitones.
 */
#include "tools/data/sound/notation.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

namespace tessaral::tools::sound {
namespace {

constexpr std::string_view kDegrees = "12356";
constexpr std::string_view kMarks = "',^~";

class LineParser {
public:
    Line Parse(std::string_view text, int beats_per_bar) {
        while (!text.empty()) {
            const std::string_view bar = text.substr(0, text.find('|'));
            // The last bar may have no '|' behind it, and its size plus one would then overrun the
            // text.
            text.remove_prefix(std::min(text.size(), bar.size() + 1));
            const std::vector<std::string_view> beats = Split(bar);
            // Blank bars are skipped uncounted, so a line may begin or end with '|'.
            if (beats.empty()) continue;
            if (std::ssize(beats) != beats_per_bar) Fail("has " + std::to_string(beats.size()) + " beats");
            Share(beats, line_.bars * beats_per_bar, beats_per_bar);
            ++line_.bars;
        }
        if (line_.bars == 0) Fail("is empty");
        return line_;
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const {
        throw std::invalid_argument("bar " + std::to_string(line_.bars + 1) + " " + reason);
    }

    /// The signs and bracketed groups of one level.
    std::vector<std::string_view> Split(std::string_view text) const {
        std::vector<std::string_view> items;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t start = at;
            int depth = 0;
            // Takes one character, or a whole group with its nested brackets: "1 (23) -" splits
            // into "1", "(23)" and "-".
            do {
                if (at == text.size()) Fail("leaves a bracket open");
                depth += (text[at] == '(') - (text[at] == ')');
                ++at;
            } while (depth > 0);
            if (std::isspace(static_cast<unsigned char>(text[start]))) continue;
            while (at < text.size() && kMarks.find(text[at]) != std::string_view::npos) ++at;
            items.push_back(text.substr(start, at - start));
        }
        return items;
    }

    void Share(const std::vector<std::string_view>& items, double start, double beats) {
        // A group "(23)" in the second beat of a bar starts 2 at beat 1 and 3 at beat 1.5, each
        // half a beat long.
        const double each = beats / static_cast<double>(items.size());
        for (const std::string_view item : items) {
            if (item.front() == '(') {
                Share(Split(item.substr(1, item.rfind(')') - 1)), start, each);
            } else {
                AddSign(item, start, each);
            }
            start += each;
        }
    }

    void AddSign(std::string_view sign, double start, double beats) {
        if (sign.front() == '-') {
            // A hold may reach back over a bar line, as sounding_ outlasts the bar. After a rest
            // it only prolongs the silence.
            if (sounding_) line_.notes.back().beats += beats;
            return;
        }
        sounding_ = sign.front() != '0';
        if (!sounding_) return;

        Note note{start, beats};
        if (const std::size_t degree = kDegrees.find(sign.front()); degree != std::string_view::npos) {
            note.step = static_cast<int>(degree);
        } else if (std::isalpha(static_cast<unsigned char>(sign.front()))) {
            note.stroke = sign.front();
        } else {
            Fail("has the unknown sign '" + std::string(sign) + "'");
        }
        for (const char mark : sign.substr(1)) {
            if (mark == '\'') note.step += kStepsPerOctave;
            if (mark == ',') note.step -= kStepsPerOctave;
            if (mark == '^') note.ornament = Ornament::kSlide;
            if (mark == '~') note.ornament = Ornament::kShake;
        }
        line_.notes.push_back(note);
    }

    Line line_;
    bool sounding_ = false;
};

}  // namespace

Line ParseLine(std::string_view text, int beats_per_bar) { return LineParser().Parse(text, beats_per_bar); }

int SemitonesOfStep(int step) {
    constexpr std::array kScale = {0, 2, 4, 7, 9};
    // The % operator keeps the sign of a negative step, so the sum brings it back to 0..4. Step -1
    // has degree 4 in the octave below: -12 + 9 = -3 semitones.
    const int degree = (step % kStepsPerOctave + kStepsPerOctave) % kStepsPerOctave;
    return (step - degree) / kStepsPerOctave * 12 + kScale[degree];
}

}  // namespace tessaral::tools::sound
