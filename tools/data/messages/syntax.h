// Message sources as the parsers leave them. The language is described in docs/data/messages.md.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaral::tools::messages {

struct Location {
    std::string_view file;
    int line = 0;

    std::string ToText() const { return std::string(file) + ":" + std::to_string(line); }
};

class SourceError : public std::runtime_error {
public:
    SourceError(Location where, const std::string& reason) : runtime_error(where.ToText() + ": error: " + reason) {}
};

inline std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

enum class Type {
    kNumber,
    kOfficer,
    kCity,
    kForce,
    kItem,
    kMusic,
    kPicture,
    kEvent,
    kPerson,       ///< Only of declared names: in an expression a person is the officer who plays him.
    kName,         ///< A text that a script can only print.
    kNone,         ///< The word `none`.
    kNumberValue,  ///< This and the next are parameters that the formatter fills in after the script has run.
    kTextValue,
};

struct Statement;
using Block = std::vector<Statement>;

struct Expression {
    enum class Kind {
        kNumber,
        kName,
        kCall,  ///< Operators are calls too, named by their sign or word.
        kAsk,   ///< Without operands, or with the one who decides and the computer's answer.
    };

    Kind kind = Kind::kNumber;
    Location where;
    std::string name;
    std::vector<Expression> operands;
    int number = 0;
    Block question;
};

struct Statement {
    enum class Kind {
        kText,     ///< `text` in Big5
        kInline,   ///< one expression, and in `text` the width that it is padded to
        kChance,   ///< one of `blocks`
        kIf,       ///< a condition and two blocks
        kRequire,  ///< a condition
        kResult,   ///< one expression
        kLet,      ///< the variable `text` and one expression
        kSet,      ///< the same
        kCall,     ///< one expression, which names a message and its arguments
        kGoto,     ///< the same
        kCommand,  ///< the command `text` ("say at"), its arguments, and a block if it shows a text
    };

    Kind kind = Kind::kText;
    Location where;
    std::string text;
    std::vector<Expression> expressions;
    std::vector<Block> blocks;
};

/// The space of the window that a text is for. Zero sets no limit.
struct Room {
    int lines = 0;
    int columns = 0;
};

inline constexpr Room kSpeechRoom{3, 31};
inline constexpr Room kBoxRoom{0, 76};

struct MessageKind {
    enum class Use { kText, kPhrase, kScript, kScene };

    std::string name;
    Use use = Use::kText;
    Room room;
    bool wraps = false;

    bool GivesText() const { return use == Use::kText || use == Use::kPhrase; }
};

struct Parameter {
    std::string name;
    Type type = Type::kOfficer;
    int width = 0;  ///< The most bytes that a value takes.
};

struct MessageDefinition {
    Location where;
    std::optional<int> number;
    std::string name;
    MessageKind kind;
    std::vector<Parameter> parameters;
    Block body;
};

struct NameDefinition {
    Location where;
    Type type = Type::kNumber;
    std::string name;
    int value = 0;
};

/// Takes the constants of one C++ type from a header as names.
struct Import {
    Location where;
    Type type = Type::kNumber;
    std::string cpp_type;
    std::string header;
};

struct Shorthand {
    Location where;
    std::string name;
    std::vector<std::string> parameters;
    Expression meaning;
};

struct RangeDefinition {
    Location where;
    std::string name;
    int first = 0;
    int last = 0;
};

struct ParsedFile {
    std::vector<MessageDefinition> messages;
    std::vector<NameDefinition> names;
    std::vector<Import> imports;
    std::vector<Shorthand> shorthands;
    std::vector<RangeDefinition> ranges;
};

}  // namespace tessaral::tools::messages
