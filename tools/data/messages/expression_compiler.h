// Compiles the expressions of one statement.
//
// The byte code works strictly from left to right and passes functions only variables. Whatever does not fit is worked
// out beforehand into spare variables, by assignments that go to the statement's code ahead of the expression itself.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "tools/data/messages/catalogue.h"
#include "tools/data/messages/scope.h"

namespace tessaral::tools::messages {

class ExpressionCompiler {
public:
    using QuestionCompiler = std::function<AuxiliaryId(const Expression& ask, const Scope& scope)>;

    ExpressionCompiler(const Catalogue& catalogue, Scope scope, Code& code, QuestionCompiler compile_question)
        : catalogue_(catalogue),
          scope_(std::move(scope)),
          code_(code),
          compile_question_(std::move(compile_question)) {}

    Value Compile(const Expression& expression);
    /// Fails unless the expression is of the type.
    Value Compile(const Expression& expression, Type type);
    /// The condition list of an if.
    Code CompileCondition(const Expression& expression, bool negated = false);
    /// A value as it is printed: an officer, city or force becomes a name.
    Value ForPrinting(const Value& value, Location where);
    Value InVariable(const Value& value, Location where);

    /// The scope given, with the spare variables that are now taken.
    const Scope& CurrentScope() const { return scope_; }

private:
    struct Condition {
        Code code;
        bool is_list = false;
    };

    Expression Expand(const Expression& expression, int depth = 0) const;
    Value Evaluate(const Expression& expression, Type wanted = Type::kOfficer);
    Value EvaluateAs(const Expression& expression, Type type);
    Value Convert(Value value, Type type, Location where) const;
    Value EvaluateName(const Expression& name, Type wanted);
    Value EvaluateArithmetic(const Expression& operation);
    Value EvaluateBuiltin(const Expression& call);
    Value EvaluateQuestion(const Expression& ask);
    Value Apply(const Builtin& builtin, const std::vector<Value>& arguments, Location where);
    Value Follow(const Value& value, std::string_view attribute, Location where);
    Value Reach(const Value& value, Type type, Location where);
    Value AsFlag(const Code& condition, Location where);
    Condition Test(const Expression& expression, bool negated);
    Code Compare(const Expression& comparison, bool negated);

    const Catalogue& catalogue_;
    Scope scope_;
    Code& code_;
    QuestionCompiler compile_question_;
};

}  // namespace tessaral::tools::messages
