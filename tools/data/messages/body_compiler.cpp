/*
 * Compiles the statements of a message into byte code and stores the result in the shared
 * sections. CompileMessage binds the parameters and starts one BlockCompiler, which walks the
 * statements in order. As it goes, code_ grows, scope_ records the names and the variables in use,
 * and extent_ records the room taken and whether a path still leads on. Inner blocks, shown texts
 * and called messages get compilers of their own that work on copies, and the caller decides what
 * to take back from them. Mistakes in the source end the compilation with a SourceError that
 * carries their location.
 */
#include "tools/data/messages/body_compiler.h"

#include <algorithm>
#include <cstdlib>

#include "tools/data/messages/expression_compiler.h"
#include "tools/data/messages/extent.h"

namespace tessaral::tools::messages {
namespace {

namespace bc = byte_code;
using Kind = Statement::Kind;

constexpr int kDeepestCall = 16;
// A tab is reckoned at its full width wherever in the line it falls, so the count never comes out
// too small.
constexpr int kTabColumns = 8;
constexpr int kWindowSlots = 3;
constexpr std::string_view kColourDigits = "0123456789ABCDEF";
/// Just below the scene picture on the tallest screen.
constexpr int kCaptionY = 264;

struct CommandForm {
    struct Argument {
        // The index among the arguments as written in the source, which may differ from the order
        // of the byte code.
        int source_place;
        Type type = Type::kNumber;
    };

    std::string_view name;
    bc::Command command;
    std::vector<Argument> arguments;  ///< In the order of the byte code.
    // The room for the text that the command shows. When it is empty, the statement must have no
    // block.
    std::optional<Room> text;
    // Marks written argument 0 as a window slot, which CompileCommand checks against kWindowSlots.
    bool starts_with_slot = false;
};

// The order of the arguments here is the order of output: "say at" is written with the officer
// first, but its places 1, 2, 0 put the officer last. "caption" shares its command with "notice
// at" and lists no argument, because CompileCommand supplies the number itself.
const CommandForm kCommandForms[] = {
    {"music", bc::kPlayMusic, {{0, Type::kMusic}}},
    {"music back", bc::kRestoreMusic},
    {"wait", bc::kWait, {{0}}},
    {"mark", bc::kSetEventBit, {{0, Type::kEvent}}},
    {"notice", bc::kTimedBox, {}, kBoxRoom},
    {"notice at", bc::kTimedBoxAt, {{0}}, kBoxRoom},
    {"caption", bc::kTimedBoxAt, {}, kBoxRoom},
    {"box", bc::kOkBox, {}, kBoxRoom},
    {"say", bc::kSpeech, {{0, Type::kOfficer}}, kSpeechRoom},
    {"say at", bc::kSpeechAt, {{1}, {2}, {0, Type::kOfficer}}, kSpeechRoom},
    {"open", bc::kOpenWindow, {{0}, {1, Type::kOfficer}}, {}, true},
    {"open at", bc::kOpenWindowAt, {{0}, {2}, {3}, {1, Type::kOfficer}}, {}, true},
    {"tell", bc::kWindowText, {{0}}, kSpeechRoom, true},
    {"clear", bc::kClearWindow, {{0}}, {}, true},
    {"close", bc::kCloseWindow, {{0}}, {}, true},
    {"picture", bc::kOpenPicture, {{0, Type::kPicture}}},
    {"close picture", bc::kClosePicture},
    {"item", bc::kOpenItem, {{0, Type::kItem}}},
    {"close item", bc::kCloseItem},
};

const CommandForm& FindCommandForm(const Statement& statement) {
    for (const CommandForm& form : kCommandForms) {
        if (form.name != statement.text) continue;
        // The second test is true when block and text disagree: a text is missing where the form
        // wants one, or given where it does not.
        if (statement.expressions.size() != form.arguments.size() ||
            statement.blocks.empty() == form.text.has_value()) {
            throw SourceError(statement.where, Quoted(form.name) + " takes " + std::to_string(form.arguments.size()) +
                                                   " argument(s) and " + (form.text ? "a" : "no") + " text");
        }
        return form;
    }
    throw SourceError(statement.where, "unknown statement " + Quoted(statement.text));
}

// Works on a copy, so the definition stays as written for later calls. Only a body that is one
// plain text is wrapped; as soon as it has other statements, its line breaks stay as they are.
Block BodyOf(const MessageDefinition& message) {
    Block body = message.body;
    if (message.kind.wraps && body.size() == 1 && body.front().kind == Kind::kText) {
        body.front().text = WrapLines(body.front().text, message.kind.room.columns);
    }
    return body;
}

/// What every block of one message shares.
struct Context {
    const Catalogue& catalogue;
    Sections& sections;
    // Held by value, unlike the two references, so each chain of calls counts its own depth.
    int call_depth = 0;
};

/// Compiles one block. Each inner block has a compiler of its own, which starts from this one's scope and extent.
class BlockCompiler {
public:
    BlockCompiler(Context context, Scope scope, Extent extent, bool gives_text)
        : context_(context), scope_(std::move(scope)), extent_(std::move(extent)), gives_text_(gives_text) {}

    Code Compile(const Block& block) {
        for (const Statement& statement : block) {
            // Asked before each statement, so anything that follows a result or a goto in the same
            // block is refused.
            if (!extent_.IsReachable()) throw SourceError(statement.where, "no path reaches this statement");
            CompileStatement(statement);
        }
        return code_;
    }

    // Call only after Compile, since it reads the state in which the last statement left the
    // extent.
    void CheckResultOnEveryPath(Location where) const {
        if (extent_.IsReachable()) throw SourceError(where, "a path through the script sets no result");
    }

private:
    void CompileStatement(const Statement& statement) {
        CheckPlace(statement);
        switch (statement.kind) {
            case Kind::kText:
                extent_.AddText(statement.text, statement.where);
                code_.AddText(statement.text);
                break;
            case Kind::kInline: return CompileInline(statement);
            case Kind::kChance: return CompileChance(statement);
            case Kind::kIf: return CompileIf(statement);
            case Kind::kRequire: return CompileRequirement(statement.expressions.front());
            case Kind::kResult:
                // A result becomes a return, and no path goes on behind it; CheckResultOnEveryPath
                // relies on EndPaths being called here.
                code_.Add(Return(Expressions().Compile(statement.expressions.front(), Type::kNumber).code));
                extent_.EndPaths();
                break;
            case Kind::kLet: return CompileLet(statement);
            case Kind::kSet: return CompileSet(statement);
            case Kind::kCall: return CompileCall(statement.expressions.front(), bc::kCall);
            case Kind::kGoto: return CompileCall(statement.expressions.front(), bc::kJump);
            case Kind::kCommand: return CompileCommand(statement);
        }
    }

    /// Showing a text restarts the output, so a message either gives a text or shows things.
    void CheckPlace(const Statement& statement) const {
        const Kind kind = statement.kind;
        // These three may stand in both kinds of message. What an `if` contains is checked by the
        // compilers of its blocks.
        if (kind == Kind::kIf || kind == Kind::kLet || kind == Kind::kSet) return;
        const bool is_text = kind == Kind::kText || kind == Kind::kInline || kind == Kind::kChance;
        if (is_text == gives_text_) return;
        throw SourceError(statement.where, is_text ? "expected a statement: a script shows text with say, notice or box"
                                                   : "only a script or scene may have this statement");
    }

    // Hands on copies of the scope and extent as they are now, with no code, so two branches made
    // in a row start from the same state.
    BlockCompiler Inner() const { return {context_, scope_, extent_, gives_text_}; }

    ExpressionCompiler Expressions() {
        // The callback compiles the question of an `ask` as a text of its own. It holds `this`, so
        // the expression compiler must not outlive this block compiler.
        return {context_.catalogue, scope_, code_, [this](const Expression& ask, const Scope& scope) {
                    if (gives_text_) throw SourceError(ask.where, "only a script or scene may ask");
                    return CompileShownText(ask.question, kBoxRoom, scope, ask.where);
                }};
    }

    // Starts with a fresh extent for the given room and in text mode, so the text is measured by
    // itself and the caller's extent stays as it was. The scope is a parameter because callers may
    // have more variables in use than scope_ knows.
    AuxiliaryId CompileShownText(const Block& text, Room room, const Scope& scope, Location where) const {
        return context_.sections.AddAuxiliary(BlockCompiler(context_, scope, Extent(room), true).Compile(text), where);
    }

    static Code Return(const Code& value) { return Code{bc::kStatement, bc::kReturn}.AddExpression(value); }

    // Tries the readings of a name in a fixed order: an escape, then a message to call, unless the
    // name is a declared person, and last a value to print.
    void CompileInline(const Statement& statement) {
        const Expression& expression = statement.expressions.front();
        if (CompileEscape(expression)) return;
        const bool is_declared_name =
            expression.kind == Expression::Kind::kName && context_.catalogue.FindName(expression.name, Type::kPerson);
        if (!is_declared_name && context_.catalogue.FindMessage(expression.name))
            return CompileCall(expression, bc::kCall);

        ExpressionCompiler expressions = Expressions();
        const Value value = expressions.Compile(expression);
        // A value known only when the text is shown becomes a printf conversion; it is the only
        // form that can take padding.
        if (value.form == Value::Form::kLater) return CompileConversion(value, statement);
        if (!statement.text.empty())
            throw SourceError(statement.where, "only a number or text parameter can be padded");
        const Value printed = expressions.ForPrinting(value, statement.where);
        extent_.Add(printed.width, printed.width, statement.where);
        code_.AddExpression(printed.code);
    }

    bool CompileEscape(const Expression& expression) {
        // Names in scope win: a parameter called "tab" prints its value and is no escape.
        if (scope_.names.contains(expression.name)) return false;
        std::string escape;
        if (expression.name == "tab") {
            escape = {bc::kTab};
        } else if (expression.name == "pause") {
            escape = {bc::kContextEscape, bc::kWaitLetter};
        } else if (expression.name == "colour" && expression.operands.size() == 1) {
            const Value colour = Expressions().Compile(expression.operands.front(), Type::kNumber);
            // The digit is written into the text at compile time, so the colour must be a
            // constant: 10 gives 'A'.
            if (colour.form != Value::Form::kLiteral || colour.number >= std::ssize(kColourDigits)) {
                throw SourceError(expression.where, "a colour is a constant from 0 to 15");
            }
            escape = {bc::kEscape, bc::kColourLetter, kColourDigits[colour.number]};
        } else {
            return false;
        }
        // Only the tab takes up columns, but every escape takes up bytes.
        extent_.Add(expression.name == "tab" ? kTabColumns : 0, static_cast<int>(escape.size()), expression.where);
        code_.AddText(escape);
        return true;
    }

    // The statement's text is the padding: "-8" on a text gives "%-8s". The width counted is the
    // larger of the padding and the value's own, so a value of up to 12 columns counts as 12.
    // Without padding, atoi yields 0 and the value's width decides.
    void CompileConversion(const Value& value, const Statement& statement) {
        const std::string conversion = "%" + statement.text + (value.type == Type::kNumberValue ? "d" : "s");
        const int columns = std::max(value.width, std::abs(std::atoi(statement.text.c_str())));
        // The number is the place that BindParameters gave the value among those filled in later.
        extent_.CountValue(value.number, statement.where);
        // The room in bytes must hold both the conversion as stored and the text that replaces it:
        // "%-8s" has 4 characters but may grow to 8.
        extent_.Add(columns, std::max(columns, static_cast<int>(conversion.size())), statement.where);
        code_.AddText(conversion);
    }

    /// A message that skips a random number of its alternatives, each of which ends in an end marker.
    void CompileChance(const Statement& statement) {
        Code table{bc::kStatement, bc::kSkip, bc::kVariable, bc::kRandom};
        table.AddExpression(Code::Literal(static_cast<int>(statement.blocks.size())));
        Extent widest = extent_;
        // Ending the paths of this copy keeps it from counting as a way past the alternatives;
        // only the merged ones then decide what follows.
        widest.EndPaths();
        for (const Block& alternative : statement.blocks) {
            // The address tells the first alternative from the others, so markers fall between
            // them: three alternatives get two here.
            if (&alternative != &statement.blocks.front()) table.AddMarker(bc::kEnd);
            // Each alternative is measured from the same starting point, because only one of them
            // runs.
            BlockCompiler inner = Inner();
            table.Add(inner.Compile(alternative));
            widest.Merge(inner.extent_);
        }
        extent_ = widest;
        code_.Add({bc::kStatement, bc::kCall}).AddReference(context_.sections.AddAuxiliary(table, statement.where));
    }

    // Both branches start from the same scope and extent. Afterwards the extents are merged, since
    // what follows may come after either, but the scopes are dropped: a variable made in a branch
    // is unknown outside it.
    void CompileIf(const Statement& statement) {
        const Code condition = Expressions().CompileCondition(statement.expressions.front());
        BlockCompiler then = Inner();
        BlockCompiler otherwise = Inner();
        const Code then_code = then.Compile(statement.blocks[0]);
        code_.AddIf(condition, then_code, otherwise.Compile(statement.blocks[1]));
        extent_ = then.extent_;
        extent_.Merge(otherwise.extent_);
    }

    // Splits an "and" into separate tests, each of which returns 0 at once when its part fails, so
    // later parts are reached only if the earlier ones hold. The paths are not ended here, because
    // the script goes on when the requirement is met.
    void CompileRequirement(const Expression& condition) {
        if (condition.name == "and") {
            for (const Expression& part : condition.operands) CompileRequirement(part);
        } else {
            code_.AddIf(Expressions().CompileCondition(condition, true), Return(Code::Literal(0)), {});
        }
    }

    void CompileLet(const Statement& statement) {
        // Compiled before the name is bound, so `let x` may use an earlier x in its own
        // expression; from then on the name means the new variable.
        const Value value = Expressions().Compile(statement.expressions.front());
        // A value that is filled in only when the text is shown has nothing to store at this
        // point.
        if (value.type == Type::kName || value.type == Type::kNone || value.form == Value::Form::kLater) {
            throw SourceError(statement.where, "a variable cannot hold " + Describe(value.type));
        }
        const int variable = scope_.Allocate(value.type, statement.where);
        code_.AddAssignment(variable, value.code);
        scope_.names[statement.text] = Value::Variable(value.type, variable);
    }

    void CompileSet(const Statement& statement) {
        const auto found = scope_.names.find(statement.text);
        // A name may also stand for something other than a variable, and that cannot be assigned
        // to.
        if (found == scope_.names.end() || found->second.form != Value::Form::kVariable) {
            throw SourceError(statement.where, Quoted(statement.text) + " is not a variable");
        }
        const Value& variable = found->second;
        // Compiled for the variable's own type. An inner block's copy of the scope keeps the
        // variable's number, so setting it there changes the outer variable too.
        code_.AddAssignment(variable.number, Expressions().Compile(statement.expressions.front(), variable.type).code);
    }

    /// All messages share the interpreter's variables, so the callee is compiled anew for those of this call.
    void CompileCall(const Expression& call, bc::Statement transfer) {
        const MessageDefinition& callee = FindCallee(call);
        Context deeper = context_;
        ++deeper.call_depth;
        // The arguments are bound before the transfer is added, so any code they need stands ahead
        // of it.
        BlockCompiler inner(deeper, BindArguments(call, callee), extent_, gives_text_);
        const AuxiliaryId copy = context_.sections.AddAuxiliary(inner.Compile(BodyOf(callee)), call.where);
        code_.Add({bc::kStatement, transfer}).AddReference(copy);
        // A jump does not come back, so the callee has to set the result in the caller's place.
        if (transfer == bc::kJump) inner.CheckResultOnEveryPath(call.where);
        // After a jump the callee's ended paths hold for the caller, and a called text has used up
        // room in the same message. A script that is merely called leaves the extent alone,
        // because a result inside it ends only the callee.
        if (transfer == bc::kJump || gives_text_) extent_ = inner.extent_;
    }

    const MessageDefinition& FindCallee(const Expression& call) const {
        const MessageDefinition* callee = context_.catalogue.FindMessage(call.name);
        const std::string name = Quoted(call.name);
        if (!callee) throw SourceError(call.where, "unknown name " + name);
        // A text may call only texts, and a script or scene only its own kind; otherwise the
        // callee's statements would fail in CheckPlace, far from the call at fault.
        if (callee->kind.GivesText() != gives_text_) {
            throw SourceError(call.where, name + (gives_text_ ? " gives no text" : " is no script or scene"));
        }
        if (call.operands.size() != callee->parameters.size()) {
            throw SourceError(call.where,
                              name + " takes " + std::to_string(callee->parameters.size()) + " argument(s)");
        }
        // Each call compiles its callee again, so a message that calls itself would never finish.
        // Depths 0 to 16 pass, and one level deeper stops.
        if (context_.call_depth > kDeepestCall) throw SourceError(call.where, name + " calls itself");
        return *callee;
    }

    Scope BindArguments(const Expression& call, const MessageDefinition& callee) {
        ExpressionCompiler expressions = Expressions();
        std::map<std::string, Value> names;
        for (std::size_t place = 0; place < call.operands.size(); ++place) {
            const Parameter& parameter = callee.parameters[place];
            const Value argument = expressions.Compile(call.operands[place], parameter.type);
            const bool is_later = argument.form == Value::Form::kLater;
            // A later value is passed on as it is, since it can be read only when the text is
            // shown. Others are put in a variable, where the callee finds them under the
            // parameter's name.
            names[parameter.name] = is_later ? argument : expressions.InVariable(argument, call.where);
        }
        // The callee sees its parameters and none of the caller's names, but it inherits the
        // variables in use, so its own do not overwrite those the caller still needs.
        return {names, {}, expressions.CurrentScope().used};
    }

    void CompileCommand(const Statement& statement) {
        const CommandForm& form = FindCommandForm(statement);
        ExpressionCompiler expressions = Expressions();
        Code arguments;
        // Compiled first but added last: the byte code has the command, then the reference to the
        // text, then the arguments.
        for (const CommandForm::Argument& argument : form.arguments) {
            const Value value = expressions.Compile(statement.expressions[argument.source_place], argument.type);
            const bool is_slot = form.starts_with_slot && argument.source_place == 0;
            // Only a constant slot can be compared here; a computed one is known when the script
            // runs.
            if (is_slot && value.form == Value::Form::kLiteral && value.number >= kWindowSlots) {
                throw SourceError(statement.where, "window slots run from 0 to 2");
            }
            arguments.AddExpression(value.code);
        }
        // Completes the single argument that "notice at" would have taken from the source.
        if (form.name == "caption") arguments.AddExpression(Code::Literal(kCaptionY));

        code_.Add({bc::kStatement, bc::kCommand, form.command});
        if (form.text) {
            // The text runs before the arguments are read, so it must leave their spare variables alone.
            code_.AddReference(
                CompileShownText(statement.blocks.front(), *form.text, expressions.CurrentScope(), statement.where));
        }
        code_.Add(arguments);
    }

    Context context_;
    Scope scope_;
    Extent extent_;
    // Fixed for a whole message and passed on to inner blocks and callees; it decides which
    // statements CheckPlace lets through.
    bool gives_text_;
    Code code_;
};

// Officers and cities get variables in the order of the parameters. In a text, the rest become
// later values with a count of their own: for an officer, a number and another number, the numbers
// have places 0 and 1.
Scope BindParameters(const MessageDefinition& message) {
    Scope scope;
    int values = 0;
    for (const Parameter& parameter : message.parameters) {
        if (parameter.type == Type::kOfficer || parameter.type == Type::kCity) {
            scope.names[parameter.name] =
                Value::Variable(parameter.type, scope.Allocate(parameter.type, message.where));
        } else if (message.kind.GivesText()) {
            scope.names[parameter.name] = {parameter.type, Value::Form::kLater, {}, parameter.width, values++};
        } else {
            throw SourceError(message.where, "a script takes only officers and cities");
        }
    }
    return scope;
}

}  // namespace

// The message must have a number, which is its place in the sections.
void CompileMessage(const MessageDefinition& message, const Catalogue& catalogue, Sections& sections) {
    const bool gives_text = message.kind.GivesText();
    BlockCompiler compiler({catalogue, sections}, BindParameters(message), Extent(message.kind.room), gives_text);
    sections.AddMessage(*message.number, compiler.Compile(BodyOf(message)), message.where);
    // Follows the compilation, because only then does the extent show whether some path is still
    // open. A text needs no result.
    if (!gives_text) compiler.CheckResultOnEveryPath(message.where);
}

}  // namespace tessaral::tools::messages
