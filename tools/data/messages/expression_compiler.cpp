/*
 * Turns expression trees into byte code. Shorthands are replaced first; the tree is then evaluated
 * from the leaves up into values that carry a type, a form and the code that yields them. Work
 * that must be done beforehand, such as filling a variable or setting a flag, is appended to
 * `code_` as statements, so the caller has to add the returned code after them. The form tells
 * whether more code can follow a value directly or whether it must go through a variable first.
 * Conditions take their own path, through Test.
 */
#include "tools/data/messages/expression_compiler.h"

#include <algorithm>

namespace tessaral::tools::messages {
namespace {

namespace bc = byte_code;
using Form = Value::Form;
using Kind = Expression::Kind;

// A deeper nesting is taken for a shorthand that uses itself, which would otherwise expand without
// end.
constexpr int kDeepestShorthand = 16;

// `fails` is true exactly when `holds` is not, so `not (a < b)` becomes a single "at least" and
// needs no code for the negation.
struct Comparator {
    std::string_view sign;
    bc::Comparison holds;
    bc::Comparison fails;
};

constexpr Comparator kComparators[] = {
    {"==", bc::kEqual, bc::kUnequal}, {"!=", bc::kUnequal, bc::kEqual},  {"<", bc::kLess, bc::kAtLeast},
    {">", bc::kGreater, bc::kAtMost}, {"<=", bc::kAtMost, bc::kGreater}, {">=", bc::kAtLeast, bc::kLess},
};

const Comparator* FindComparator(const Expression& expression) {
    for (const Comparator& comparator : kComparators) {
        if (expression.name == comparator.sign) return &comparator;
    }
    return nullptr;
}

bool IsLogic(const Expression& expression) { return expression.name == "and" || expression.name == "or"; }

// The first character decides, and it is also what goes into the byte code as the operator.
bool IsArithmetic(const Expression& expression) { return expression.name.find_first_of("+-*/%") == 0; }

bool IsRecord(Type type) { return type == Type::kOfficer || type == Type::kCity || type == Type::kForce; }

/// The types for which a plain number will do.
bool IsNumbered(Type type) {
    return type == Type::kItem || type == Type::kMusic || type == Type::kPicture || type == Type::kEvent;
}

Value NoneOf(Type type) {
    return Value::Literal(type, type == Type::kOfficer ? bc::kNoOfficerValue : bc::kNoPlaceValue);
}

Code Comparison(const Value& left, bc::Comparison comparison, const Value& right) {
    // The right side is added as a whole expression, so that text or a marker behind it is not
    // read as part of it.
    return Code(left.code).Add({bc::kComparison, comparison}).AddExpression(right.code);
}

/// The one made for the type of the first argument, or else any of the name.
const Builtin* FindBuiltin(std::string_view name, Type first_argument) {
    const Builtin* found = nullptr;
    for (const Builtin& builtin : Builtins()) {
        // If no row fits the type, the first of the name stays, and the conversion of the argument
        // then reports the mismatch.
        if (builtin.name == name && (!found || builtin.arguments.front() == first_argument)) found = &builtin;
    }
    return found;
}

void CheckArgumentCount(const Expression& call, std::size_t count) {
    // Parameters and argument types are later indexed by position, which relies on this check.
    if (call.operands.size() != count) {
        throw SourceError(call.where, Quoted(call.name) + " takes " + std::to_string(count) + " argument(s)");
    }
}

Expression Substitute(Expression meaning, const Shorthand& shorthand, const Expression& call) {
    const auto& names = shorthand.parameters;
    const auto parameter = std::find(names.begin(), names.end(), meaning.name);
    // An argument put in is not searched again. With the meaning `a + b`, the call `f(b, 1)` gives
    // `b + 1`, where `b` is the caller's.
    if (meaning.kind == Kind::kName && parameter != names.end()) return call.operands[parameter - names.begin()];
    // Errors in the meaning are thus reported where the shorthand is used.
    meaning.where = call.where;
    for (Expression& operand : meaning.operands) operand = Substitute(operand, shorthand, call);
    return meaning;
}

}  // namespace

Value ExpressionCompiler::Compile(const Expression& expression) { return Evaluate(Expand(expression)); }

Value ExpressionCompiler::Compile(const Expression& expression, Type type) {
    return EvaluateAs(Expand(expression), type);
}

Code ExpressionCompiler::CompileCondition(const Expression& expression, bool negated) {
    return Test(Expand(expression), negated).code;
}

Value ExpressionCompiler::ForPrinting(const Value& value, Location where) {
    // A force is printed as the name of its ruler. This recurses once, as a ruler is an officer.
    if (value.type == Type::kForce) return ForPrinting(Follow(value, "ruler", where), where);
    if (IsRecord(value.type)) return Follow(value, "name", where);
    if (value.type == Type::kName) return value;
    // Only what starts with a variable can stand among text.
    const Value number = Convert(value, Type::kNumber, where);
    return number.form == Form::kLiteral || number.form == Form::kSum ? InVariable(number, where) : number;
}

Value ExpressionCompiler::InVariable(const Value& value, Location where) {
    if (value.form == Form::kVariable) return value;
    const int variable = scope_.Allocate(value.type, where);
    // The assignment is emitted at once, so it runs before whatever the caller builds from the
    // variable. The width goes along, and the check of the text's length can still count on it.
    code_.AddAssignment(variable, value.code);
    return Value::Variable(value.type, variable, value.width);
}

Expression ExpressionCompiler::Expand(const Expression& expression, int depth) const {
    Expression expanded = expression;
    // Arguments are expanded before they are put in, at the depth of the call, so nesting calls as
    // arguments does not count as a shorthand using itself.
    for (Expression& operand : expanded.operands) operand = Expand(operand, depth);
    // A variable in scope hides a shorthand of the same name.
    const bool is_variable = expression.kind == Kind::kName && scope_.names.contains(expression.name);
    const Shorthand* shorthand = is_variable ? nullptr : catalogue_.FindShorthand(expression.name);
    if (!shorthand) return expanded;
    if (depth > kDeepestShorthand) throw SourceError(shorthand->where, Quoted(shorthand->name) + " uses itself");
    CheckArgumentCount(expanded, shorthand->parameters.size());
    // The result may contain further shorthands, so it is expanded again, one level deeper.
    return Expand(Substitute(shorthand->meaning, *shorthand, expanded), depth + 1);
}

Value ExpressionCompiler::Evaluate(const Expression& expression, Type wanted) {
    if (expression.kind == Kind::kNumber) return Value::Literal(Type::kNumber, expression.number);
    if (expression.kind == Kind::kName) return EvaluateName(expression, wanted);
    if (expression.kind == Kind::kAsk) return EvaluateQuestion(expression);
    if (IsArithmetic(expression)) return EvaluateArithmetic(expression);
    if (IsLogic(expression) || expression.name == "not" || FindComparator(expression)) {
        // A condition used as a value becomes a variable that holds 0 or 1.
        return AsFlag(Test(expression, false).code, expression.where);
    }
    return EvaluateBuiltin(expression);
}

Value ExpressionCompiler::EvaluateAs(const Expression& expression, Type type) {
    return Convert(Evaluate(expression, type), type, expression.where);
}

Value ExpressionCompiler::Convert(Value value, Type type, Location where) const {
    if (value.type == Type::kNone && IsRecord(type)) return NoneOf(type);
    // A city may be written as a number, but a computed number is refused. Items, music, pictures
    // and events take either, and officers take neither.
    const bool is_city_number = value.type == Type::kNumber && value.form == Form::kLiteral && type == Type::kCity;
    if (is_city_number || (value.type == Type::kNumber && IsNumbered(type))) value.type = type;
    if (value.type != type) throw SourceError(where, "expected " + Describe(type) + ", not " + Describe(value.type));
    return value;
}

Value ExpressionCompiler::EvaluateName(const Expression& name, Type wanted) {
    // Variables come before `none`, then defined names, and last the functions without arguments,
    // such as `year`. A definition of that name would hide the function.
    if (const auto found = scope_.names.find(name.name); found != scope_.names.end()) return found->second;
    if (name.name == "none") return {Type::kNone};
    const NameDefinition* definition = catalogue_.FindName(name.name, wanted);
    if (!definition) return EvaluateBuiltin(name);
    if (definition->type != Type::kPerson) return Value::Literal(definition->type, definition->value);

    // Who a person is gets looked up when the script runs. The first use stores the officer in a
    // variable, and later uses in this scope take it from there.
    if (!scope_.persons.contains(definition->value)) {
        const Value officer = Follow(Value::Literal(Type::kNumber, definition->value), "person", name.where);
        scope_.persons[definition->value] = InVariable(officer, name.where);
    }
    return scope_.persons[definition->value];
}

Value ExpressionCompiler::EvaluateArithmetic(const Expression& operation) {
    Value left = EvaluateAs(operation.operands[0], Type::kNumber);
    // Without the variable, `random(10) + 5` would be read as `random(10 + 5)`, because the
    // argument would take in the operator.
    if (left.form == Form::kGreedy) left = InVariable(left, operation.where);
    Value right = EvaluateAs(operation.operands[1], Type::kNumber);
    // Operators run from left to right, so a sum on the left can stay as it is, but `10 - (4 - 1)`
    // written flat would give 5, not 7. A greedy operand on the right would swallow the next
    // operator.
    if (right.form == Form::kGreedy || right.form == Form::kSum) right = InVariable(right, operation.where);
    return {Type::kNumber, Form::kSum, left.code.Add({bc::kArithmetic, operation.name[0]}).Add(right.code)};
}

Value ExpressionCompiler::EvaluateBuiltin(const Expression& call) {
    // The type is a first guess, enough to learn whether the name exists and how many arguments it
    // takes.
    const Builtin* builtin = FindBuiltin(call.name, Type::kOfficer);
    if (!builtin) throw SourceError(call.where, "unknown name " + Quoted(call.name));
    CheckArgumentCount(call, builtin->arguments.size());
    std::vector<Value> arguments;
    for (const Expression& operand : call.operands) {
        const Value argument = Evaluate(operand, builtin->arguments[arguments.size()]);
        // Now that the first argument is known, the row for its type replaces the guess: `loyalty`
        // of a city changes here from the officer's row to the city's.
        if (arguments.empty()) builtin = FindBuiltin(call.name, argument.type);
        arguments.push_back(Reach(argument, builtin->arguments[arguments.size()], operand.where));
    }
    return Apply(*builtin, arguments, call.where);
}

/// An officer stands for his city or force, and a city for its owner.
Value ExpressionCompiler::Reach(const Value& value, Type type, Location where) {
    if (value.type == Type::kOfficer && type == Type::kCity) return Follow(value, "city", where);
    // The force is read from the officer himself, not from the owner of the city where he is.
    if (value.type == Type::kOfficer && type == Type::kForce) return Follow(value, "force", where);
    if (value.type == Type::kCity && type == Type::kForce) return Follow(value, "owner", where);
    return Convert(value, type, where);
}

Value ExpressionCompiler::Follow(const Value& value, std::string_view attribute, Location where) {
    // The attribute must be in the table, as the result of the search is used unchecked.
    return Apply(*FindBuiltin(attribute, value.type), {value}, where);
}

Value ExpressionCompiler::Apply(const Builtin& builtin, const std::vector<Value>& arguments, Location where) {
    Value result{builtin.result, Form::kOperand, {}, builtin.width};
    if (builtin.encoding == Builtin::Encoding::kFunction) {
        result.code = {bc::kVariable, builtin.code};
        for (const Value& argument : arguments) {
            result.code.Add(IsRecord(argument.type) ? InVariable(argument, where).code : argument.code);
            // A variable ends by itself, but a number written inline can be continued by what
            // follows, so the whole call becomes greedy.
            if (!IsRecord(argument.type)) result.form = Form::kGreedy;
        }
    } else {
        const Value& owner = arguments.front();
        // A path is simply extended: the name of the ruler of an officer's force is his variable
        // followed by three suffixes. Other owners need a variable first.
        result.code = owner.form == Form::kPath ? owner.code : InVariable(owner, where).code;
        result.code.Add({builtin.code});
        if (builtin.encoding == Builtin::Encoding::kSuffix) result.form = Form::kPath;
    }
    return result;
}

Value ExpressionCompiler::EvaluateQuestion(const Expression& ask) {
    const auto question = [&] { return Code{bc::kVariable, bc::kAsk}.AddReference(compile_question_(ask, scope_)); };
    // Without operands there is no computer's choice to make, and the question is put whoever is
    // concerned.
    if (ask.operands.empty()) return {Type::kNumber, Form::kOperand, question()};

    const Value force = Reach(Evaluate(ask.operands[0]), Type::kForce, ask.where);
    const Value is_player = Follow(force, "is_player", ask.where);
    const int answer = scope_.Allocate(Type::kNumber, ask.where);
    Code computer;
    // The computer's decision is compiled into code of its own, so the statements it needs land in
    // the else block and do not run when a player is asked.
    ExpressionCompiler branch(catalogue_, scope_, computer, compile_question_);
    const Value decision = branch.AsFlag(branch.Test(ask.operands[1], false).code, ask.where);
    computer.AddAssignment(answer, decision.code);
    code_.AddIf(Code().AddExpression(is_player.code), Code().AddAssignment(answer, question()), computer);
    return Value::Variable(Type::kNumber, answer);
}

Value ExpressionCompiler::AsFlag(const Code& condition, Location where) {
    // The zero must come first, since the if below has no else branch and would leave the variable
    // unset.
    Value flag = InVariable(Value::Literal(Type::kNumber, 0), where);
    code_.AddIf(condition, Code().AddAssignment(flag.number, Code::Literal(1)), {});
    return flag;
}

ExpressionCompiler::Condition ExpressionCompiler::Test(const Expression& expression, bool negated) {
    if (expression.name == "not") return Test(expression.operands[0], !negated);
    if (FindComparator(expression)) return {Compare(expression, negated)};
    if (IsLogic(expression)) {
        // The negation is handed down to both sides, and the operator changes with it: `not (a and
        // b)` becomes `not a or not b`.
        Condition left = Test(expression.operands[0], negated);
        Condition right = Test(expression.operands[1], negated);
        // Conditions are joined from left to right without brackets, so a list can stand only on
        // the left. In `(a or b) and (c or d)`, the second list becomes a flag and the code reads
        // `a or b and flag`.
        if (right.is_list && !left.is_list) std::swap(left, right);
        if (right.is_list) right.code = AsFlag(right.code, expression.where).code;
        const bool needs_both = (expression.name == "and") != negated;
        return {left.code.Add({bc::kLogic, needs_both ? '&' : '|'}).Add(right.code), true};
    }
    const Value value = Evaluate(expression);
    // An officer, city or force on its own is true when it is not `none`.
    if (IsRecord(value.type)) return {Comparison(value, negated ? bc::kEqual : bc::kUnequal, NoneOf(value.type))};
    const Value number = Convert(value, Type::kNumber, expression.where);
    if (negated) return {Comparison(number, bc::kEqual, Value::Literal(Type::kNumber, 0))};
    return {Code().AddExpression(number.code)};
}

Code ExpressionCompiler::Compare(const Expression& comparison, bool negated) {
    const Value first = Evaluate(comparison.operands[0]);
    // The type of the left side settles which namesake is meant on the right.
    const Value second = Evaluate(comparison.operands[1], first.type);
    // With `none` on the left, the right side gives the type, and `none` becomes that type's empty
    // value. The left side otherwise decides: an item may be compared with a plain number on its
    // right, but not the other way round.
    Type type = first.type == Type::kNone ? second.type : first.type;
    if (!IsRecord(type) && !IsNumbered(type)) type = Type::kNumber;
    const Comparator& comparator = *FindComparator(comparison);
    return Comparison(Convert(first, type, comparison.where), negated ? comparator.fails : comparator.holds,
                      Convert(second, type, comparison.where));
}

}  // namespace tessaral::tools::messages
