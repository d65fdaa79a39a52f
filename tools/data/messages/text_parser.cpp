/*
 * Turns the text of a message body into statements: runs of Big5 text, inline expressions, chances
 * and ifs. `ReadAlternatives` splits at the bars and `ReadSequence` reads what lies between them,
 * calling `ReadAlternatives` again for each bracketed part. They move one shared scanner, and a
 * sequence leaves the bar or bracket that ends it to its caller. Characters outside the font are
 * errors here.
 */
#include "tools/data/messages/text_parser.h"

#include <algorithm>
#include <bit>

#include "framework/text/big5.h"
#include "tools/data/messages/scanner.h"

namespace tessaral::tools::messages {
namespace {

constexpr std::string_view kBlanks = " \n";

// `char` may be signed, and without the cast a byte from 0x80 up would then be negative and pass
// for ASCII.
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

bool IsInFont(std::string_view big5) {
    if (big5.size() == 1) return big5[0] >= ' ' && big5[0] <= '~';
    // The bytes A4 and 40 give 0xA440, which is accepted; 0xC6A1 falls between the second and the
    // third range and is refused.
    const int code = static_cast<unsigned char>(big5[0]) << 8 | static_cast<unsigned char>(big5[1]);
    const bool shares_a_symbols_glyph = code == 0xC94A || code == 0xDDFC;
    return (code >= 0xA140 && code <= 0xA3BF) || (code >= 0xA440 && code <= 0xC67E) ||
           (code >= 0xC940 && code <= 0xF9D5 && !shares_a_symbols_glyph);
}

class TextParser {
public:
    TextParser(std::string_view text, Location where) : scanner_(text, where) {}

    Block Parse() {
        // The first alternative may have a bar too. An unmatched `]` ends the reading early and is
        // caught by `ExpectEnd` below.
        scanner_.Accept("|");
        Block block = ReadAlternatives();
        scanner_.ExpectEnd();
        return block;
    }

private:
    /// Those with a condition become a chain of ifs, whose last else chooses among the others.
    Block ReadAlternatives() {
        Statement chance{Statement::Kind::kChance, scanner_.Where()};
        std::vector<Statement> guarded;
        do {
            if (AtCondition()) {
                Statement choice{Statement::Kind::kIf, scanner_.Where(), "", {scanner_.ReadExpression()}};
                scanner_.Expect("?");
                choice.blocks.push_back(ReadSequence());
                guarded.push_back(std::move(choice));
            } else {
                chance.blocks.push_back(ReadSequence());
            }
        } while (scanner_.Accept("|"));

        Block rest;
        // A sole alternative without a condition needs no chance; if there is none at all, the
        // last else stays empty.
        if (chance.blocks.size() == 1) rest = chance.blocks.front();
        if (chance.blocks.size() > 1) rest = {chance};
        // Built from the last condition to the first, so that the first is tested first: `a ? x |
        // b ? y | z` becomes if a then x, else if b then y, else z.
        for (auto choice = guarded.rbegin(); choice != guarded.rend(); ++choice) {
            choice->blocks.push_back(std::move(rest));
            rest = {*choice};
        }
        return rest;
    }

    bool AtCondition() {
        if (scanner_.AtEnd()) return false;
        const std::string_view rest = scanner_.Rest();
        // A condition is ASCII and lies on one line, with its `?` before any other special sign. A
        // text that begins `Why?` counts as one too; `Why\?` does not, as the backslash comes
        // first.
        const std::size_t stop = rest.find_first_of("?|[]{\\\n");
        return stop != std::string_view::npos && rest[stop] == '?' &&
               std::all_of(rest.begin(), rest.begin() + stop, IsAscii);
    }

    bool AtEndOfAlternative() const {
        Scanner ahead = scanner_;
        return ahead.AtEnd() || ahead.Accept("|") || ahead.Accept("]");
    }

    Block ReadSequence() {
        Block block;
        scanner_.Advance(scanner_.Rest().find_first_not_of(kBlanks));
        while (!AtEndOfAlternative()) {
            const Location where = scanner_.Where();
            const char next = scanner_.Rest().front();
            if (next == '{') {
                block.push_back(ReadInline());
            } else if (next == '[') {
                scanner_.Expect("[");
                for (Statement& statement : ReadAlternatives()) block.push_back(std::move(statement));
                scanner_.Expect("]");
            } else if (next == '/' || next == '\n') {
                // A slash at the end of a source line, like an empty source line, adds no break of its own.
                if (next == '/') scanner_.Advance(1);
                // Only line breaks are swallowed, so two slashes still make an empty line.
                scanner_.Advance(scanner_.Rest().find_first_not_of('\n'));
                Append(block, "\n", where);
            } else {
                Append(block, ReadCharacter(), where);
            }
        }
        return block;
    }

    Statement ReadInline() {
        scanner_.Expect("{");
        Statement statement{Statement::Kind::kInline, scanner_.Where()};
        if (scanner_.Accept("colour")) {
            statement.expressions = {{Expression::Kind::kCall, statement.where, "colour", {scanner_.ReadExpression()}}};
        } else {
            statement.expressions = {scanner_.ReadExpression()};
        }
        if (scanner_.Accept(":")) {
            // `:8` is stored as `8` and `:-8` as `-8`; without a width the text stays empty.
            if (scanner_.Accept("-")) statement.text = "-";
            statement.text += std::to_string(scanner_.ReadNumber());
        }
        scanner_.Expect("}");
        return statement;
    }

    std::string ReadCharacter() {
        if (scanner_.Rest().starts_with('\\')) scanner_.Advance(1);
        if (scanner_.Rest().empty()) scanner_.FailExpecting("a character after the backslash");
        // The leading one bits of a UTF-8 lead byte give the length of the character: 0xE4 has
        // three, so 3 bytes. ASCII has none, so the minimum of 1 applies.
        const int size = std::max(1, std::countl_one(static_cast<unsigned char>(scanner_.Rest().front())));
        const std::string_view character = scanner_.Rest().substr(0, size);
        const std::optional<std::string> big5 = ToBig5(character);
        if (!big5) throw SourceError(scanner_.Where(), Quoted(character) + " is not in code page 950");
        if (!IsInFont(*big5)) throw SourceError(scanner_.Where(), Quoted(character) + " is not in the font");
        if (*big5 == "%") throw SourceError(scanner_.Where(), "write ％, or declare a number or text parameter");
        scanner_.Advance(size);
        return *big5;
    }

    static void Append(Block& block, std::string_view big5, Location where) {
        // Neighbouring characters share one statement, which keeps the location of the first.
        if (block.empty() || block.back().kind != Statement::Kind::kText)
            block.push_back({Statement::Kind::kText, where});
        block.back().text += big5;
    }

    Scanner scanner_;
};

}  // namespace

Block ParseText(std::string_view text, Location where) { return TextParser(text, where).Parse(); }

}  // namespace tessaral::tools::messages
