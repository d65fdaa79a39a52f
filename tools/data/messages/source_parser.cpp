/*
 * Reads a source file by recursive descent over its lines. A line and the deeper ones below it
 * form a group: one definition at the outside, one statement within a body. Functions that take a
 * `Lines&` remove what they have read from the caller's list, while a `Scanner` moves through the
 * words of one line or of several joined ones. Runs of lines that are not statements go to
 * `ParseText`. A `SourceError` ends just the definition in which it occurs.
 */
#include "tools/data/messages/source_parser.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "tools/data/messages/scanner.h"
#include "tools/data/messages/text_parser.h"

namespace tessaral::tools::messages {
namespace {

using Use = MessageKind::Use;

constexpr int kDefaultNumberWidth = 5;
constexpr int kDefaultTextWidth = 8;

const MessageKind kKinds[] = {
    {"speech", Use::kText, kSpeechRoom},
    {"advice", Use::kText, {3, 27}},
    {"box", Use::kText, kBoxRoom},
    {"title", Use::kText, {1, 74}},
    {"pad", Use::kText, {2, 22}},
    {"biography", Use::kText, {4, 36}, true},
    {"treasure", Use::kText, {3, 26}, true},
    {"formation", Use::kText, {7, 16}, true},
    {"text", Use::kText},
    {"phrase", Use::kPhrase},
    {"script", Use::kScript},
    {"scene", Use::kScene},
};

const std::map<std::string_view, Type> kNameTypes = {
    {"person", Type::kPerson}, {"officer", Type::kOfficer}, {"city", Type::kCity},   {"item", Type::kItem},
    {"music", Type::kMusic},   {"picture", Type::kPicture}, {"event", Type::kEvent}, {"number", Type::kNumber},
};

const std::map<std::string_view, Statement::Kind> kOneExpressionStatements = {
    {"require", Statement::Kind::kRequire},
    {"result", Statement::Kind::kResult},
    {"call", Statement::Kind::kCall},
    {"goto", Statement::Kind::kGoto},
};

const std::set<std::string_view> kCommandWords = {"mark", "say",  "notice", "box",   "picture", "caption", "item",
                                                  "open", "tell", "clear",  "close", "music",   "wait"};
// `elif` and `else` are listed so that a stray one reaches `ReadStatement` and is reported there,
// rather than being read as text.
const std::set<std::string_view> kFlowWords = {"if", "elif", "else", "let", "set"};

/// A source line without its indentation and comment.
struct Line {
    std::string_view text;
    Location where;
    std::size_t indent = 0;
};
using Lines = std::span<const Line>;

// `end` lies one past the last character to keep, so blanks before a comment or the line's end
// fall away. A backslash keeps the character after it, even a blank or `#`: of `a\# b  # c` there
// remains `a\# b`. Leading blanks stay, for `SplitLines` measures them.
std::string_view WithoutComment(std::string_view line) {
    std::size_t end = 0;
    for (std::size_t at = 0; at < line.size() && line[at] != '#'; ++at) {
        if (line[at] == '\\') {
            end = ++at + 1;
        } else if (line[at] != ' ' && line[at] != '\t' && line[at] != '\r') {
            end = at + 1;
        }
    }
    return line.substr(0, end);
}

std::vector<Line> SplitLines(std::string_view file, std::string_view text) {
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t size = std::min(text.find('\n'), text.size() - 1) + 1;
        const std::string_view line = WithoutComment(text.substr(0, text.find('\n')));
        const std::size_t indent = line.find_first_not_of(" \t");
        // Empty lines are dropped but still counted, which lets `ReadText` put their breaks back.
        // A tab counts as one step of indentation, like a space.
        if (!line.empty()) lines.push_back({line.substr(indent), {file, number}, indent});
        text.remove_prefix(size);
    }
    return lines;
}

/// Takes the first line off the list, with those after it that are indented further.
Lines TakeGroup(Lines& lines) {
    // The list must not be empty. Only the first line's indentation is compared, so with indents
    // 2, 6, 4, 2 the group is the first three lines.
    std::size_t size = 1;
    while (size < lines.size() && lines[size].indent > lines.front().indent) ++size;
    const Lines group = lines.first(size);
    lines = lines.subspan(size);
    return group;
}

std::string_view FirstWord(const Line& line) { return Scanner(line.text, line.where).PeekWord(); }

/// A text may begin with a keyword too, if it is the condition of an alternative.
bool IsStatement(const Line& line) {
    const std::string_view word = FirstWord(line);
    const bool is_keyword =
        kFlowWords.contains(word) || kCommandWords.contains(word) || kOneExpressionStatements.contains(word);
    return is_keyword && !line.text.substr(word.size()).starts_with('.');
}

/// The text that starts at the scanner's place and goes on through the further lines.
Block ReadText(Scanner start, Lines further) {
    std::string text(start.Rest());
    int line_number = start.Where().line;
    for (const Line& line : further) {
        text.append(line.where.line - line_number, '\n').append(line.text);
        line_number = line.where.line;
    }
    return ParseText(text, start.Where());
}

Block ReadBlock(Lines lines);

/// What follows a colon, on its line and below it.
Block ReadBody(Scanner& scanner, Lines below) {
    scanner.Expect(":");
    if (scanner.AtEnd()) return ReadBlock(below);
    // The rest of the header line gets indentation 0, and the lines below are deeper than that. If
    // it begins a statement, `TakeGroup` therefore gives that statement all of them.
    std::vector<Line> lines = {{scanner.Rest(), scanner.Where()}};
    lines.insert(lines.end(), below.begin(), below.end());
    return ReadBlock(lines);
}

void ExpectEnd(Scanner& scanner, Lines below) {
    scanner.ExpectEnd();
    if (!below.empty()) throw SourceError(below.front().where, "this line is indented too far");
}

/// A long expression goes on in the lines below.
Expression ReadLongExpression(const Scanner& start, Lines below) {
    std::string text(start.Rest());
    for (const Line& line : below) text.append("\n").append(line.text);
    Scanner scanner(text, start.Where());
    Expression expression = scanner.ReadExpression();
    scanner.ExpectEnd();
    return expression;
}

/// What follows the word `ask`.
Expression ReadQuestion(Scanner& scanner, Lines below) {
    Expression ask{Expression::Kind::kAsk, scanner.Where()};
    // `ask:` leaves the operands empty; `ask x otherwise y:` stores x, then y.
    if (!scanner.Accept(":")) {
        ask.operands.push_back(scanner.ReadExpression());
        scanner.Expect("otherwise");
        ask.operands.push_back(scanner.ReadExpression());
        scanner.Expect(":");
    }
    ask.question = ReadText(scanner, below);
    return ask;
}

/// Reads from just after `if` or `elif`, and takes the rest of the chain from `following`.
Statement ReadIf(Scanner& scanner, Lines below, Lines& following) {
    Statement statement{Statement::Kind::kIf, scanner.Where()};
    if (scanner.Accept("ask")) {
        // The question has to fit on the rest of this line, so no further lines are passed for it;
        // those below are the first block of the `if`.
        statement.expressions = {ReadQuestion(scanner, {})};
        statement.blocks.push_back(ReadBlock(below));
    } else {
        statement.expressions = {scanner.ReadExpression()};
        statement.blocks.push_back(ReadBody(scanner, below));
    }
    Block otherwise;
    // `following` begins with the first line that is not deeper than the `if`, so only a word
    // directly after its group continues the chain.
    if (const std::string_view word = following.empty() ? "" : FirstWord(following.front());
        word == "elif" || word == "else") {
        const Lines group = TakeGroup(following);
        Scanner next(group.front().text, group.front().where);
        next.Expect(word);
        // An `elif` becomes an `if` alone in the else block, and the recursion takes any further
        // links: `if a`, `elif b`, `else` gives an `if a` whose second block holds an `if b` with
        // both its blocks.
        otherwise =
            word == "else" ? ReadBody(next, group.subspan(1)) : Block{ReadIf(next, group.subspan(1), following)};
    }
    // Pushed even when empty, so that an `if` has two blocks in either case.
    statement.blocks.push_back(std::move(otherwise));
    return statement;
}

Statement ReadCommand(const std::string& word, Scanner& scanner, Lines below) {
    Statement command{Statement::Kind::kCommand, scanner.Where(), word};
    // `close picture`, `close item` and `music back` become commands of two words; without this
    // the second word would be read as an argument.
    if (const std::string_view second = scanner.PeekWord();
        (word == "close" && (second == "picture" || second == "item")) || (word == "music" && second == "back")) {
        command.text += " " + scanner.ReadWord();
    }
    if (!scanner.AtEnd() && !scanner.Rest().starts_with(':') && scanner.PeekWord() != "at") {
        command.expressions = scanner.ReadExpressions();
    }
    // Coordinates go behind the other arguments, and the text records that they are there: one
    // argument and two coordinates give `say at` with three expressions.
    if (scanner.Accept("at")) {
        command.text += " at";
        for (Expression& coordinate : scanner.ReadExpressions()) command.expressions.push_back(std::move(coordinate));
    }
    if (scanner.Accept(":")) {
        command.blocks.push_back(ReadText(scanner, below));
    } else {
        ExpectEnd(scanner, below);
    }
    return command;
}

Statement ReadStatement(Lines& lines) {
    const Lines group = TakeGroup(lines);
    const Lines below = group.subspan(1);
    Scanner scanner(group.front().text, group.front().where);
    const std::string word = scanner.ReadWord();
    // `TakeGroup` has already removed this group, so `lines` begins where an `elif` or `else`
    // would stand.
    if (word == "if") return ReadIf(scanner, below, lines);
    if (kCommandWords.contains(word)) return ReadCommand(word, scanner, below);
    if (const auto found = kOneExpressionStatements.find(word); found != kOneExpressionStatements.end()) {
        return {found->second, scanner.Where(), "", {ReadLongExpression(scanner, below)}};
    }
    // `IsStatement` lets in the listed keywords only, so what fails here is an `elif` or `else`.
    if (word != "let" && word != "set") throw SourceError(scanner.Where(), Quoted(word) + " without an 'if'");

    Statement assignment{word == "let" ? Statement::Kind::kLet : Statement::Kind::kSet, scanner.Where(),
                         scanner.ReadWord()};
    scanner.Expect("=");
    assignment.expressions = {scanner.Accept("ask") ? ReadQuestion(scanner, below)
                                                    : ReadLongExpression(scanner, below)};
    return assignment;
}

Block ReadBlock(Lines lines) {
    Block block;
    while (!lines.empty()) {
        if (IsStatement(lines.front())) {
            block.push_back(ReadStatement(lines));
            continue;
        }
        // The whole run is parsed at once, so alternatives may spread over several lines, whatever
        // their indentation. Its first line is no statement, so the run is never empty and the
        // loop moves on.
        const Lines text(lines.begin(), std::find_if(lines.begin(), lines.end(), IsStatement));
        for (Statement& piece : ReadText({text.front().text, text.front().where}, text.subspan(1))) {
            block.push_back(std::move(piece));
        }
        lines = lines.subspan(text.size());
    }
    return block;
}

MessageKind ReadKind(Scanner& scanner) {
    // A size given outright also serves as the name: `2x40` yields a kind of that name with 2
    // lines and 40 columns.
    if (scanner.AtNumber()) {
        Room room{scanner.ReadNumber()};
        if (!scanner.Rest().starts_with('x')) scanner.FailExpecting("a room such as 2x40");
        scanner.Advance(1);
        room.columns = scanner.ReadNumber();
        return {std::to_string(room.lines) + "x" + std::to_string(room.columns), Use::kText, room};
    }
    for (const MessageKind& kind : kKinds) {
        if (scanner.Accept(kind.name)) return kind;
    }
    scanner.FailExpecting("a kind of message (speech, box, title, ...)");
}

// A word that is no type is itself the name of an officer, and a type without a name lends its own
// word. `number:3 gold` gives `gold` with width 3, `text` alone a parameter `text` with width 8,
// and `ruler` an officer `ruler`.
Parameter ReadParameter(Scanner& scanner) {
    Parameter parameter{scanner.ReadWord()};
    if (parameter.name == "city") {
        parameter.type = Type::kCity;
    } else if (parameter.name == "number" || parameter.name == "text") {
        const bool is_number = parameter.name == "number";
        parameter.type = is_number ? Type::kNumberValue : Type::kTextValue;
        parameter.width = is_number ? kDefaultNumberWidth : kDefaultTextWidth;
        if (scanner.Accept(":")) parameter.width = scanner.ReadNumber();
    } else if (parameter.name != "officer") {
        return parameter;
    }
    if (!scanner.PeekWord().empty()) parameter.name = scanner.ReadWord();
    return parameter;
}

std::vector<Parameter> ReadParameters(Scanner& scanner) {
    std::vector<Parameter> parameters;
    if (!scanner.Accept("(") || scanner.Accept(")")) return parameters;
    std::set<std::string> names;
    do {
        const std::string& name = parameters.emplace_back(ReadParameter(scanner)).name;
        // `_` may stand for several parameters; other names must differ.
        if (name != "_" && !names.insert(name).second) {
            throw SourceError(scanner.Where(), "two parameters are called " + Quoted(name));
        }
    } while (scanner.Accept(","));
    scanner.Expect(")");
    return parameters;
}

MessageDefinition ReadMessage(Scanner& scanner, Lines below) {
    MessageDefinition message{scanner.Where()};
    if (scanner.AtNumber()) message.number = scanner.ReadNumber();
    // The words for the kinds begin in lower case, so a capital marks a name.
    if (const std::string_view word = scanner.PeekWord(); !word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
        message.name = scanner.ReadWord();
    }
    message.kind = ReadKind(scanner);
    const bool is_piece = message.kind.use == Use::kPhrase || message.kind.use == Use::kScene;
    // Phrases and scenes need a name and refuse a number; the other kinds need a number and may
    // have a name too.
    if (is_piece ? message.number || message.name.empty() : !message.number) {
        throw SourceError(message.where,
                          "a " + message.kind.name + (is_piece ? " has a name and no" : " needs a") + " number");
    }
    message.parameters = ReadParameters(scanner);
    message.body = ReadBody(scanner, below);
    return message;
}

Type ReadNameType(Scanner& scanner) {
    const auto found = kNameTypes.find(scanner.PeekWord());
    if (found == kNameTypes.end()) scanner.FailExpecting("a kind of name (person, city, item, ...)");
    scanner.ReadWord();
    return found->second;
}

Shorthand ReadShorthand(Scanner& scanner, Lines below) {
    // Braces evaluate from left to right, so the location is taken before the word is read.
    // `ReadDefinition` relies on the same order to read a type before the name that follows it.
    Shorthand shorthand{scanner.Where(), scanner.ReadWord()};
    if (scanner.Accept("(")) {
        do {
            shorthand.parameters.push_back(scanner.ReadWord());
        } while (scanner.Accept(","));
        scanner.Expect(")");
    }
    scanner.Expect("=");
    shorthand.meaning = ReadLongExpression(scanner, below);
    return shorthand;
}

// Each branch adds to `file` only after it has read everything, so a definition that fails leaves
// nothing behind.
void ReadDefinition(Lines group, ParsedFile& file) {
    const Lines below = group.subspan(1);
    const Location where = group.front().where;
    Scanner scanner(group.front().text, where);
    if (scanner.Accept("define")) {
        file.shorthands.push_back(ReadShorthand(scanner, below));
    } else if (scanner.Accept("import")) {
        Import import{where, ReadNameType(scanner), scanner.ReadWord()};
        if (scanner.AtEnd()) scanner.FailExpecting("a header");
        import.header = scanner.Rest();
        file.imports.push_back(import);
    } else if (scanner.Accept("range")) {
        RangeDefinition range{where, scanner.ReadWord()};
        scanner.Expect("=");
        range.first = scanner.ReadNumber();
        scanner.Expect("..");
        range.last = scanner.ReadNumber();
        ExpectEnd(scanner, below);
        file.ranges.push_back(range);
    } else if (kNameTypes.contains(scanner.PeekWord())) {
        NameDefinition name{where, ReadNameType(scanner), scanner.ReadWord()};
        scanner.Expect("=");
        name.value = scanner.ReadNumber();
        ExpectEnd(scanner, below);
        file.names.push_back(name);
    } else {
        file.messages.push_back(ReadMessage(scanner, below));
    }
}

}  // namespace

ParsedFile ParseSource(std::string_view file, std::string_view text, std::vector<std::string>& errors) {
    ParsedFile parsed;
    const std::vector<Line> all_lines = SplitLines(file, text);
    for (Lines lines = all_lines; !lines.empty();) {
        try {
            // `TakeGroup` shortens `lines` before the definition is read, so after an error the
            // loop goes on with the next one.
            ReadDefinition(TakeGroup(lines), parsed);
        } catch (const SourceError& error) {
            errors.emplace_back(error.what());
        }
    }
    return parsed;
}

}  // namespace tessaral::tools::messages
