// Reads words, numbers, signs and expressions from a piece of message source.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tools/data/messages/syntax.h"

namespace tessaral::tools::messages {

/// Everything but `Rest` and `Advance` first passes over blanks. What is expected and not found is a `SourceError`.
class Scanner {
public:
    Scanner(std::string_view text, Location where) : rest_(text), where_(where) {}

    Location Where() const { return where_; }
    std::string_view Rest() const { return rest_; }
    void Advance(std::size_t count);

    bool AtEnd();
    bool AtNumber();
    /// Empty when no word follows.
    std::string_view PeekWord();
    /// Takes the sign, or the whole word, if it is next.
    bool Accept(std::string_view token);
    void Expect(std::string_view token);
    void ExpectEnd();
    std::string ReadWord();
    int ReadNumber();
    Expression ReadExpression();
    /// One or more, with commas between.
    std::vector<Expression> ReadExpressions();

    [[noreturn]] void FailExpecting(const std::string& what) const;

private:
    void SkipBlanks();
    Expression ReadOperations(std::initializer_list<std::string_view> signs, Expression (Scanner::*read_operand)());
    Expression ReadConjunction();
    Expression ReadNegation();
    Expression ReadSum();
    Expression ReadProduct();
    Expression ReadPath();
    Expression ReadAtom();
    void ReadArguments(Expression& call);

    std::string_view rest_;
    Location where_;
};

}  // namespace tessaral::tools::messages
