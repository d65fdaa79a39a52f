/*
 * Renders a score to stereo samples with the players of an ensemble. The constructor reads the
 * form first, because the number of beats in all sections together with the length in seconds sets
 * the tempo. Render then mixes the tunes and accompaniments into one buffer, adds the hall, brings
 * the result to its loudness and fades the edges. One noise generator runs through the whole
 * piece, so the order in which notes are played affects the result.
 */
#include "tools/data/sound/piece.h"

#include <algorithm>
#include <sstream>

#include "tools/data/sound/notation.h"
#include "tools/data/sound/source.h"

namespace tessaral::tools::sound {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr double kMiddleC = 261.626;
/// Beats after the last bar in which the closing notes die away.
constexpr int kRingOutBeats = 1;

Line ReadLine(const toml::node& node, int beats_per_bar) {
    try {
        // A node that isn't a string yields an empty text, which the parser rejects as an empty
        // bar.
        return ParseLine(node.value_or(std::string_view()), beats_per_bar);
    } catch (const std::invalid_argument& error) {
        FailAt(node.source(), error.what());
    }
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// One entry of the piece's form: a tune, who plays it and who accompanies.
struct Section {
    // Points into the score's table, which must outlive the section.
    const toml::table* source;
    Line tune;
    std::vector<int> roots;  ///< One step a bar.
    int first_beat;
};

class Performance {
public:
    Performance(const toml::table& ensemble, const toml::table& score) : ensemble_(ensemble), score_(score) {
        for (const toml::node& entry : As<toml::array>(Required(score, "form"))) AddSection(As<toml::table>(entry));
        const int seconds = RequiredValue<int>(score, "seconds");
        // The ring-out counts as playing time: 6 bars in 20 seconds make 24 + 1 beats of 0.8
        // seconds.
        beat_seconds_ = static_cast<double>(seconds) / (beats_ + kRingOutBeats);
        tonic_ = ReadTonic();
        mix_.left.resize(SampleCount(seconds));
        mix_.right = mix_.left;
    }

    // Gives the mix away, so it can be called only once.
    Stereo Render() {
        for (const Section& section : sections_) {
            for (const std::string& lead : Words((*section.source)["lead"].value_or(""))) PlayTune(section, lead);
            for (const std::string& figure : Words((*section.source)["with"].value_or(""))) Accompany(section, figure);
        }
        const double hall = score_["hall"].value_or(0.5);
        AddHall(mix_.left, hall, 0);
        // The different spread gives the right channel other echo times than the left.
        AddHall(mix_.right, hall, 29);
        Master({&mix_.left, &mix_.right}, kMusicLoudness);
        // Fading comes last, since the gain and the hall would otherwise act on edges already
        // faded. The fade-out covers just the ring-out beat.
        for (Samples* channel : {&mix_.left, &mix_.right}) FadeEdges(*channel, 0.004, beat_seconds_ * kRingOutBeats);
        return std::move(mix_);
    }

private:
    double ReadTonic() const {
        constexpr std::string_view kKeys = "C D EF G A B";
        const std::string key = RequiredValue<std::string>(score_, "key");
        // The position of a letter is its distance from C in semitones: G stands at 7. The blanks
        // are the black keys, so a blank is refused as a key, as is a longer text such as "EF".
        const std::size_t semitones = key.size() == 1 && key != " " ? kKeys.find(key) : std::string_view::npos;
        if (semitones == std::string_view::npos) FailAt(Required(score_, "key").source(), "the key is a letter A to G");
        return Transposed(kMiddleC, static_cast<double>(semitones));
    }

    const toml::table& Lookup(const toml::table& file, std::string_view group, const std::string& name,
                              const Section& user) const {
        const toml::table* found = file[group][name].as_table();
        // The error points to the entry of the form that uses the name, not to the table that
        // lacks it.
        if (found == nullptr) FailAt(user.source->source(), "there is no " + std::string(group) + " '" + name + "'");
        return *found;
    }

    void AddSection(const toml::table& entry) {
        // The beats counted so far are where this section begins.
        Section section{&entry, {}, {}, beats_};
        const toml::table& tune = Lookup(score_, "tune", RequiredValue<std::string>(entry, "tune"), section);
        section.tune = ReadLine(Required(tune, "notes"), kBeatsPerBar);
        // The roots are read as a single bar with one beat for each bar of the tune. Under a tune
        // of four bars, "1 5 6 1" gives the steps 0, 3, 4 and 0.
        for (const Note& root : ReadLine(Required(tune, "roots"), section.tune.bars).notes) {
            section.roots.push_back(root.step);
        }
        // Rests and holds add no note and groups may add several, so the count is checked here;
        // Accompany looks up a root by its bar.
        if (std::ssize(section.roots) != section.tune.bars) FailAt(tune.source(), "every bar needs one root");
        beats_ += section.tune.bars * kBeatsPerBar;
        sections_.push_back(std::move(section));
    }

    void PlayTune(const Section& section, const std::string& lead) {
        const toml::table& player = Lookup(ensemble_, "lead", lead, section);
        for (const Note& note : section.tune.notes) Sound(section, player, note);
    }

    /// Repeats a figure through the section, moving it along the scale to each bar's root.
    void Accompany(const Section& section, const std::string& name) {
        const toml::table& player = Lookup(ensemble_, "figure", name, section);
        const Line figure = ReadLine(Required(player, "notes"), kBeatsPerBar);
        // The start of the piece's last bar, counted from this section's start. In a piece of 24
        // beats, a section from beat 16 gets 24 - 4 - 16 = 4; for an earlier section it lies at or
        // beyond its end.
        const int last_downbeat = beats_ - kBeatsPerBar - section.first_beat;
        for (int first_bar = 0; first_bar < section.tune.bars; first_bar += figure.bars) {
            // Works on a copy, so that the next repeat starts from the unmoved figure.
            for (Note note : figure.notes) {
                note.start += first_bar * kBeatsPerBar;
                const int bar = static_cast<int>(note.start) / kBeatsPerBar;
                // The accompaniment strikes the piece's last bar and leaves the rest of it to the melody.
                if (bar >= section.tune.bars || note.start > last_downbeat) break;
                if (note.start == last_downbeat) note.beats = kBeatsPerBar;
                // Steps simply add up: step 2 over root 3 becomes step 5, the tonic an octave
                // higher.
                note.step += section.roots[bar];
                Sound(section, player, note);
            }
        }
    }

    void Sound(const Section& section, const toml::table& player, const Note& note) {
        const toml::table& voice =
            note.stroke != 0 ? Lookup(ensemble_, "stroke", std::string(1, note.stroke), section) : player;
        const int semitones = SemitonesOfStep(note.step) + 12 * player["octave"].value_or(0);
        const Tone tone{Transposed(tonic_, semitones), note.beats * beat_seconds_, note.ornament};
        const Samples sound = PlayNamed(voice, RequiredValue<std::string>(voice, "instrument"), tone, noise_);

        // No player is a machine: downbeats lean, and every note is a little off in time and weight.
        const double accent = std::fmod(note.start, 2) == 0 ? 1 : 0.86;
        double level = player["level"].value_or(1.0) * accent * (1 + 0.07 * noise_.Next());
        if (note.stroke != 0) level *= voice["level"].value_or(1.0);
        // The delay runs from 0 to 8 milliseconds and is never negative, so the first note can't
        // start before the buffer.
        const double late = 0.004 * (1 + noise_.Next());
        const std::size_t start = SampleCount((section.first_beat + note.start) * beat_seconds_ + late);
        // Maps a pan of -1..1 to a quarter turn. The squares of cosine and sine add up to one, so
        // the power stays the same across the stage; a pan of 0 gives both sides about 0.71.
        const double angle = (voice["pan"].value_or(0.0) + 1) * std::numbers::pi / 4;
        MixInto(mix_.left, sound, start, level * std::cos(angle));
        MixInto(mix_.right, sound, start, level * std::sin(angle));
    }

    const toml::table& ensemble_;
    const toml::table& score_;
    std::vector<Section> sections_;
    // Grows while the form is read; afterwards it is the length of the piece without the ring-out.
    int beats_ = 0;
    double beat_seconds_ = 0;
    double tonic_ = 0;
    Noise noise_{1};
    Stereo mix_;
};

}  // namespace

Stereo RenderPiece(const std::string& ensemble_path, const std::string& score_path) {
    const toml::table ensemble = ReadSource(ensemble_path);
    const toml::table score = ReadSource(score_path);
    return Performance(ensemble, score).Render();
}

}  // namespace tessaral::tools::sound
