/*
 * Expressions are evaluated while they are being read: conditions are made of expressions,
 * expressions of operands, and an operand is a literal, a variable with its suffixes or a function
 * with its arguments. All of them move the same code reader, so every part must be read even when
 * its result no longer matters, or the rest of the script would be taken up at the wrong byte. A
 * result carries a number and sometimes a text; calculations and comparisons use the number,
 * printing prefers the text. Suffixes that lead to a city or force also store it in the script's
 * variables.
 */
#include "core/script/evaluator.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/invasion.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "framework/base/random.h"
#include "framework/text/format.h"

namespace tessaral {
namespace {

namespace bc = byte_code;

// With the first digit this allows six; after the prefix, which is no digit, it allows five.
constexpr int kDigitsAfterFirstByte = 5;
// Function arguments are expressions themselves, so code could nest without end. This bounds the
// use of the call stack.
constexpr int kDeepestNesting = 32;
constexpr int kHundred = 100;
constexpr int kThousand = 1000;

// Dividing by zero, or taking the remainder, leaves the left side: 7 / 0 and 7 % 0 are both 7. The
// right side is unsigned so that a large product wraps instead of overflowing a signed int.
ScriptWord Calculate(ScriptWord left, int sign, unsigned right) {
    switch (sign) {
        case '+': return static_cast<ScriptWord>(left + right);
        case '-': return static_cast<ScriptWord>(left - right);
        case '*': return static_cast<ScriptWord>(left * right);
        case '/': return right == 0 ? left : left / right;
        case '%': return right == 0 ? left : left % right;
        default: return left;
    }
}

bool Compare(ScriptWord left, int sign, ScriptWord right) {
    switch (sign) {
        case bc::kUnequal: return left != right;
        case bc::kLess: return left < right;
        case bc::kEqual: return left == right;
        case bc::kGreater: return left > right;
        case bc::kAtMost: return left <= right;
        case bc::kAtLeast: return left >= right;
        default: return false;
    }
}

ForceId ForceOf(OfficerId officer) { return officer.valid() ? GetOfficerForce(officer) : kNoForce; }

int AttributeOf(OfficerId officer, OfficerAttribute attribute) {
    if (officer.valid()) return GetOfficerAttribute(officer, attribute);
    // The status is the exception among the attributes, as 0 stands in for the others.
    return attribute == OfficerAttribute::kStatus ? ToNumber(OfficerStatus::kDead) : 0;
}

// Gold and provisions are given in whole hundreds, so 12345 gold reads as 123. The ruler and
// adviser suffixes are handled by ReadForceSuffix and do not come here.
int FigureOf(ForceId force, int suffix) {
    if (!force.valid()) return 0;
    switch (suffix) {
        case bc::kForceGold: return GetForceGold(force) / kHundred;
        case bc::kForceProvisions: return GetForceProvisions(force) / kHundred;
        case bc::kForcePrestige: return GetForcePrestige(force);
        case bc::kForceCityCount: return static_cast<int>(ListForceCityChain(force).size());
        default: return 0;
    }
}

// Hostility is passed on as a figure, the other two as 0 or 1. The main enemy is asked from the
// first force's side, so swapping the arguments can change the answer.
int RelationOf(ForceId first, ForceId second, int function) {
    if (!first.valid() || !second.valid()) return 0;
    if (function == bc::kMainEnemy) return GetForceMainEnemy(first) == second;
    return function == bc::kHostility ? GetForceHostility(first, second) : AreForcesAllied(first, second);
}

}  // namespace

std::string ScriptEvaluator::ReadInlineText() {
    const Value value = ReadValue();
    return value.text.value_or(std::to_string(value.number));
}

bool ScriptEvaluator::ReadConditions() {
    bool result = ReadCondition();
    // Both signs have the same rank: a | b & c means (a | b) & c, which is false when c is false,
    // even if a holds.
    while (code_.Accept(bc::kLogic)) {
        const int sign = code_.Read();
        // Read into a variable before it is combined, since a short-circuit would leave the bytes
        // of the condition unread.
        const bool next = ReadCondition();
        if (sign == '&') result = result && next;
        if (sign == '|') result = result || next;
    }
    return result;
}

bool ScriptEvaluator::ReadCondition() {
    const ScriptWord left = ReadExpression();
    // Without a comparison the expression is itself the condition, and any number but 0 holds.
    if (!code_.Accept(bc::kComparison)) return left != 0;
    const int sign = code_.Read();
    return Compare(left, sign, ReadExpression());
}

ScriptEvaluator::Value ScriptEvaluator::ReadValue() {
    // At the limit the value is 0 and nothing is read.
    if (nesting_ == kDeepestNesting) return {};
    ++nesting_;
    Value value = ReadOperand();
    while (code_.Accept(bc::kArithmetic)) {
        const int sign = code_.Read();
        // The right side is a single operand, not an expression, which gives the order from left
        // to right: 2 + 3 * 4 is 20. Only the number changes, so a text from the first operand is
        // still what gets printed.
        value.number = Calculate(value.number, sign, ReadOperand().number);
    }
    --nesting_;
    return value;
}

ScriptEvaluator::Value ScriptEvaluator::ReadOperand() {
    const std::uint8_t first = code_.Read();
    if (first == bc::kVariable) return ReadVariable(code_.Read());
    // A byte that starts no operand is used up and counts as 0.
    return first == bc::kLiteralPrefix || IsDigit(static_cast<char>(first)) ? ReadLiteral(first) : Value();
}

ScriptEvaluator::Value ScriptEvaluator::ReadLiteral(std::uint8_t first) {
    std::string digits;
    // A leading digit belongs to the number, while the prefix is dropped.
    if (first != bc::kLiteralPrefix) digits += static_cast<char>(first);
    for (int count = 0; count < kDigitsAfterFirstByte && IsDigit(static_cast<char>(code_.Peek())); ++count) {
        digits += static_cast<char>(code_.Read());
    }
    return TextToInt(digits);
}

// The code is tried against each group of variables in turn, and what belongs to none of them is
// taken as a function. Officers, cities and forces go on to read suffixes; the other groups do
// not.
ScriptEvaluator::Value ScriptEvaluator::ReadVariable(int code) {
    if (const auto* officer = FindVariable(variables_.officers, bc::kFirstOfficer, code))
        return ReadOfficerSuffix(*officer);
    if (const auto* city = FindVariable(variables_.cities, bc::kFirstCity, code)) return ReadCitySuffix(*city);
    if (const auto* force = FindVariable(variables_.forces, bc::kFirstForce, code)) return ReadForceSuffix(*force);
    // Handed on as text, so it is printed without passing through ScriptWord. Its number is 0 in a
    // calculation or comparison.
    if (const auto* number = FindVariable(variables_.numbers, bc::kFirstNumber, code))
        return Value(std::to_string(*number));
    if (const auto* text = FindVariable(variables_.texts, bc::kFirstTextVariable, code)) return Value(*text);
    // A callback that has not been set gives 0.
    if (const auto* call = FindVariable(variables_.callbacks, bc::kFirstCallback, code)) return *call ? (*call)() : 0;
    if (const auto* local = FindVariable(variables_.locals, bc::kResult, code)) return *local;
    return ReadFunction(code);
}

std::optional<int> ScriptEvaluator::ReadSuffix() {
    // A control byte, or the 0 at the end of the code, is left unread for the caller.
    return code_.Peek() >= bc::kFirstText ? std::optional<int>(code_.Read()) : std::nullopt;
}

ScriptEvaluator::Value ScriptEvaluator::ReadOfficerSuffix(OfficerId officer) {
    const std::optional<int> suffix = ReadSuffix();
    if (!suffix) return officer.number();
    switch (*suffix) {
        case bc::kOfficerCity:
            // The city is stored in the last city slot and passed on in one go, so further
            // suffixes apply to it and later code can still name it. Officer, city, owner, ruler,
            // name is thus one chain, which leaves its marks in both the city and the force slot.
            return ReadCitySuffix(variables_.cities.back() = officer.valid() ? GetOfficerCity(officer) : kNoCity);
        case bc::kOfficerForce: return ReadForceSuffix(variables_.forces.back() = ForceOf(officer));
        case bc::kName: return Value(GetOfficerName(officer));
        case bc::kSecondName: return Value(officer.valid() ? GetOfficerStyleName(officer) : "");
        // The attribute's number is the distance from the first suffix: 103 asks for attribute 3.
        default: return AttributeOf(officer, OfficerAttribute{*suffix - bc::kFirstAttribute});
    }
}

ScriptEvaluator::Value ScriptEvaluator::ReadCitySuffix(CityId city) {
    const std::optional<int> suffix = ReadSuffix();
    if (!suffix) return city.number();
    switch (*suffix) {
        case bc::kName:
        // Both name suffixes give a city's one name.
        case bc::kSecondName: return Value(city.valid() ? GetCityName(city) : "");
        case bc::kCityOwner:
            return ReadForceSuffix(variables_.forces.back() = city.valid() ? GetCityOwner(city) : kNoForce);
        default:
            return city.valid() ? GetCityAttribute(city, static_cast<CityAttribute>(*suffix - bc::kFirstAttribute)) : 0;
    }
}

ScriptEvaluator::Value ScriptEvaluator::ReadForceSuffix(ForceId force) {
    const std::optional<int> suffix = ReadSuffix();
    if (!suffix) return force.number();
    if (*suffix != bc::kForceRuler && *suffix != bc::kForceAdviser) return FigureOf(force, *suffix);

    const bool wants_ruler = *suffix == bc::kForceRuler;
    const OfficerId officer = !force.valid() ? kNoOfficer : wants_ruler ? GetForceRuler(force) : GetForceAdvisor(force);
    // A chain of suffixes can return to an officer only by way of a force, so counting here bounds
    // the whole circle of officer, city and force.
    if (nesting_ == kDeepestNesting) return {};
    ++nesting_;
    // The suffixes are read even for a missing adviser, or they would be printed as text.
    const Value value = ReadOfficerSuffix(officer);
    --nesting_;
    // A missing adviser answers with the scripts' own value for no officer, whatever suffix was
    // asked of him. For a ruler the suffix's result stands.
    return wants_ruler || !IsNoOfficer(officer) ? value : Value(bc::kNoOfficerValue);
}

// An argument takes two bytes, kVariable and the variable's code. The first is passed over and the
// second returned.
int ScriptEvaluator::ReadArgument() {
    code_.Read();
    return code_.Read();
}

// Each case must read exactly the arguments that its function has in the code. Yes and no come
// back as 1 and 0.
int ScriptEvaluator::ReadFunction(int code) {
    switch (code) {
        case bc::kScenario: return GetScenarioNumber();
        case bc::kYear: return GetYear();
        case bc::kSeason: return ToNumber(GetSeason());
        case bc::kMonth: return GetMonth();
        case bc::kChance: return ChancePercent(ReadExpression());
        case bc::kRandom: return RandomBelow(ReadExpression());
        case bc::kTurnRandom: {
            const int limit = ReadExpression();
            // The first officer variable is the key, so within a month the same officer and limit
            // give the same number again, unlike kRandom.
            return TurnRandomBelow(limit, variables_.officers.front(), kNoOfficer);
        }
        case bc::kAttackerHundreds: return InvasionAttackSoldiers() / kHundred;
        case bc::kDefenderHundreds: return InvasionDefenceEstimate() / kHundred;
        case bc::kPerson: return FindOfficerByPortrait(PersonId{ReadExpression()}).number();
        // The message number is a plain word in the code, not an expression.
        case bc::kAsk: return ask_(code_.ReadWord());
        case bc::kIsPlayer: return IsPlayerForce(variables_.Force(ReadArgument()));
        case bc::kEventBit: {
            const int bit = ReadExpression();
            // The range is checked first, so a number beyond the event bits gives 0 without a look
            // at them.
            return bit < kEventBitCount && TestEventBit(bit);
        }
        case bc::kForceThousands: {
            const ForceId force = ForceOf(variables_.Officer(ReadArgument()));
            // Whole thousands: 25900 soldiers give 25.
            return force.valid() ? GetForceTotalSoldiers(force) / kThousand : 0;
        }
        case bc::kOwnsItem: {
            const OfficerId officer = variables_.Officer(ReadArgument());
            // The item is read before the officer is checked, so a missing officer does not leave
            // its expression behind in the code.
            const ItemId item{ReadExpression()};
            return officer.valid() && item.valid() && DoesOfficerOwnItem(officer, item);
        }
        case bc::kIsAgent: {
            const OfficerId officer = variables_.Officer(ReadArgument());
            return officer.valid() && IsPlantedAgent(officer);
        }
        case bc::kDistance:
        case bc::kRelated:
        case bc::kSameRelative:
        case bc::kSameClan:
        case bc::kMainEnemy:
        case bc::kHostility:
        case bc::kAllied: return ReadOfficerPairFunction(code);
        case bc::kConnected:
        case bc::kAdjacent: return ReadCityPairFunction(code);
        default: return 0;
    }
}

int ScriptEvaluator::ReadOfficerPairFunction(int code) {
    const OfficerId first = variables_.Officer(ReadArgument());
    // Both arguments are read before either is checked, so that the reader stands behind them even
    // when the answer is 0.
    const OfficerId second = variables_.Officer(ReadArgument());
    if (!first.valid() || !second.valid()) return 0;
    switch (code) {
        case bc::kDistance: return GetCompatibilityDistance(first, second);
        case bc::kRelated: return AreOfficersRelated(first, second);
        case bc::kSameRelative: return HaveSameRelative(first, second);
        case bc::kSameClan: return AreOfficersSameClan(first, second);
        // What is left are the main enemy, hostility and alliance, which are asked of the
        // officers' forces.
        default: return RelationOf(ForceOf(first), ForceOf(second), code);
    }
}

int ScriptEvaluator::ReadCityPairFunction(int code) {
    const CityId first = variables_.City(ReadArgument());
    const CityId second = variables_.City(ReadArgument());
    if (!first.valid() || !second.valid()) return 0;
    // ReadFunction sends two codes here, so anything but kConnected is kAdjacent.
    return code == bc::kConnected ? IsConnectedOwnCity(first, second) : AreCitiesAdjacent(first, second);
}

}  // namespace tessaral
