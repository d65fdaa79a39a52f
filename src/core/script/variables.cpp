/*
 * Moves values between message parameters, script codes and the rows of script variables. A row
 * covers consecutive codes from its first one, and FindVariable turns a code into an element or
 * null. A code outside the row therefore reads as an empty value and writes nothing.
 */
#include "core/script/variables.h"

#include <algorithm>

#include "core/script/byte_code.h"

namespace tessaral {
namespace {

namespace bc = byte_code;

template <typename List, typename Row>
void CopyGiven(const List& given, Row& row) {
    // The shorter length wins: 2 officers replace the first 2 of 19 and leave the rest, while of
    // 25 only 19 are taken.
    std::copy_n(given.begin(), std::min(given.size(), row.size()), row.begin());
}

template <typename Row>
typename Row::value_type Get(const Row& row, int first, int code) {
    const auto* variable = FindVariable(row, first, code);
    return variable ? *variable : typename Row::value_type{};
}

template <typename Row>
void Set(Row& row, int first, int code, ScriptWord value) {
    if (auto* variable = FindVariable(row, first, code)) *variable = typename Row::value_type{value};
}

}  // namespace

void ScriptVariables::Take(const MessageParameters& parameters) {
    CopyGiven(parameters.officers, officers);
    CopyGiven(parameters.cities, cities);
    CopyGiven(parameters.forces, forces);
    CopyGiven(parameters.numbers, numbers);
    CopyGiven(parameters.texts, texts);
    CopyGiven(parameters.callbacks, callbacks);
}

void ScriptVariables::Assign(int code, ScriptWord value) {
    // Each row is offered the code and ignores it outside its own range, so the ranges must not
    // overlap.
    Set(officers, bc::kFirstOfficer, code, value);
    Set(cities, bc::kFirstCity, code, value);
    Set(forces, bc::kFirstForce, code, value);
    Set(locals, bc::kResult, code, value);
}

OfficerId ScriptVariables::Officer(int code) const { return Get(officers, bc::kFirstOfficer, code); }
CityId ScriptVariables::City(int code) const { return Get(cities, bc::kFirstCity, code); }
ForceId ScriptVariables::Force(int code) const { return Get(forces, bc::kFirstForce, code); }

}  // namespace tessaral
