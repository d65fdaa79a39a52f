/*
 * Reads message source by recursive descent, consuming a view from the front while counting lines
 * for error messages. Expression methods form a ladder from the loosest binding, `or`, down to
 * single atoms, each level reading its operands through the next. Operators, functions and
 * attributes all become call nodes with their operands in order, so later stages have one shape to
 * handle.
 */
#include "tools/data/messages/scanner.h"

#include <algorithm>

#include "framework/text/format.h"

namespace tessaral::tools::messages {
namespace {

constexpr int kLargestNumber = 0xFFFF;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

}  // namespace

// Everything consumed must pass through here to keep the line count right. A count beyond the end
// takes what is left.
void Scanner::Advance(std::size_t count) {
    const std::string_view passed = rest_.substr(0, count);
    where_.line += static_cast<int>(std::count(passed.begin(), passed.end(), '\n'));
    rest_.remove_prefix(passed.size());
}

// When only blanks remain, the search yields `npos` and `Advance` takes them all. Tabs do not
// count as blanks.
void Scanner::SkipBlanks() { Advance(rest_.find_first_not_of(" \n")); }

bool Scanner::AtEnd() {
    SkipBlanks();
    return rest_.empty();
}

bool Scanner::AtNumber() { return !AtEnd() && IsDigit(rest_.front()); }

std::string_view Scanner::PeekWord() {
    if (AtEnd() || !IsLetter(rest_.front())) return {};
    return {rest_.begin(),
            std::find_if(rest_.begin(), rest_.end(), [](char c) { return !IsLetter(c) && !IsDigit(c); })};
}

bool Scanner::Accept(std::string_view token) {
    SkipBlanks();
    // A word must match whole, so "or" is not found in "order". A sign matches as a mere prefix,
    // so "<" would also be taken from "<=". The token must not be empty.
    const bool found = IsLetter(token.front()) ? PeekWord() == token : rest_.starts_with(token);
    if (found) Advance(token.size());
    return found;
}

void Scanner::Expect(std::string_view token) {
    if (!Accept(token)) FailExpecting(Quoted(token));
}

void Scanner::ExpectEnd() {
    if (!AtEnd()) FailExpecting("the end of the line");
}

void Scanner::FailExpecting(const std::string& what) const {
    // Quotes only the rest of the current line, and nothing if that is empty.
    const std::string_view line = rest_.substr(0, rest_.find('\n'));
    throw SourceError(where_, "expected " + what + (line.empty() ? "" : " at " + Quoted(line)));
}

std::string Scanner::ReadWord() {
    const std::string_view word = PeekWord();
    if (word.empty()) FailExpecting("a name");
    Advance(word.size());
    return std::string(word);
}

int Scanner::ReadNumber() {
    if (!AtNumber()) FailExpecting("a number");
    int number = 0;
    for (; !rest_.empty() && IsDigit(rest_.front()); Advance(1)) {
        number = number * 10 + (rest_.front() - '0');
        // Checked after every digit, so the value never passes 655359 and cannot overflow an
        // `int`, however many digits follow.
        if (number > kLargestNumber) throw SourceError(where_, "a number is at most 65535");
    }
    return number;
}

std::vector<Expression> Scanner::ReadExpressions() {
    std::vector<Expression> expressions;
    do {
        expressions.push_back(ReadExpression());
    } while (Accept(","));
    return expressions;
}

// Groups from the left: 8 - 3 - 2 becomes (8 - 3) - 2, as each result is the left operand of the
// next sign.
Expression Scanner::ReadOperations(std::initializer_list<std::string_view> signs,
                                   Expression (Scanner::*read_operand)()) {
    Expression left = (this->*read_operand)();
    while (true) {
        // `Accept` consumes the sign it finds, and the first match wins, so a longer sign must be
        // listed before one that begins it.
        const auto* sign = std::find_if(signs.begin(), signs.end(), [this](auto token) { return Accept(token); });
        if (sign == signs.end()) return left;
        left = {Expression::Kind::kCall, where_, std::string(*sign), {left, (this->*read_operand)()}};
    }
}

Expression Scanner::ReadExpression() { return ReadOperations({"or"}, &Scanner::ReadConjunction); }

Expression Scanner::ReadConjunction() { return ReadOperations({"and"}, &Scanner::ReadNegation); }

Expression Scanner::ReadNegation() {
    // Calls itself, so `not` can be repeated. It binds looser than a comparison: `not a == b`
    // negates the whole comparison.
    if (Accept("not")) return {Expression::Kind::kCall, where_, "not", {ReadNegation()}};
    return ReadOperations({"==", "!=", "<=", ">=", "<", ">"}, &Scanner::ReadSum);
}

Expression Scanner::ReadSum() { return ReadOperations({"+", "-"}, &Scanner::ReadProduct); }

Expression Scanner::ReadProduct() { return ReadOperations({"*", "/", "%"}, &Scanner::ReadPath); }

Expression Scanner::ReadPath() {
    Expression path = ReadAtom();
    while (Accept(".")) {
        // What stands before the dot becomes the first operand, with any arguments after it:
        // `a.b(c)` reads as `b(a, c)`, and `a.b.c` as `c(b(a))`.
        path = {Expression::Kind::kCall, where_, ReadWord(), {path}};
        if (Accept("(")) ReadArguments(path);
    }
    return path;
}

Expression Scanner::ReadAtom() {
    if (AtNumber()) return {.kind = Expression::Kind::kNumber, .where = where_, .number = ReadNumber()};
    if (Accept("(")) {
        Expression inner = ReadExpression();
        Expect(")");
        // Parentheses leave no node of their own; the grouping lives on in the shape of the tree.
        return inner;
    }
    Expression atom{Expression::Kind::kName, where_, ReadWord()};
    if (Accept("(")) {
        // Parentheses alone make the difference: `f` is a name, `f()` a call without operands.
        atom.kind = Expression::Kind::kCall;
        ReadArguments(atom);
    }
    return atom;
}

void Scanner::ReadArguments(Expression& call) {
    // The opening parenthesis is already taken. Arguments are appended, so an operand put there by
    // `ReadPath` stays first.
    if (Accept(")")) return;
    for (Expression& argument : ReadExpressions()) call.operands.push_back(std::move(argument));
    Expect(")");
}

}  // namespace tessaral::tools::messages
