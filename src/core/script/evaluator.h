// Evaluates the expressions and conditions of message scripts against the game's records.
//
// A script's numbers are never trusted as indexes: whatever is asked of an officer, city or force that has no record is
// 0, none or an empty text, and such an officer counts as dead.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/script/code_reader.h"
#include "core/script/variables.h"

namespace tessaral {

class ScriptEvaluator {
public:
    /// `ask` puts the question of a message to the player.
    ScriptEvaluator(CodeReader& code, ScriptVariables& variables, std::function<bool(int message)> ask)
        : code_(code), variables_(variables), ask_(std::move(ask)) {}

    ScriptWord ReadExpression() { return ReadValue().number; }
    /// An expression as it is printed: the text that it gives, or else its number.
    std::string ReadInlineText();
    bool ReadConditions();

private:
    struct Value {
        Value(int value = 0) : number(static_cast<ScriptWord>(value)) {}  // NOLINT(google-explicit-constructor)
        explicit Value(std::string name) : text(std::move(name)) {}

        ScriptWord number = 0;
        std::optional<std::string> text;
    };

    bool ReadCondition();
    Value ReadValue();
    Value ReadOperand();
    Value ReadLiteral(std::uint8_t first);
    Value ReadVariable(int code);
    std::optional<int> ReadSuffix();
    Value ReadOfficerSuffix(OfficerId officer);
    Value ReadCitySuffix(CityId city);
    Value ReadForceSuffix(ForceId force);
    int ReadFunction(int code);
    int ReadOfficerPairFunction(int code);
    int ReadCityPairFunction(int code);
    /// The code of a variable that a function takes.
    int ReadArgument();

    CodeReader& code_;
    ScriptVariables& variables_;
    std::function<bool(int message)> ask_;
    int nesting_ = 0;
};

}  // namespace tessaral
