/*
 * Answers the questions of a battle from a queue and keeps a UTF-8 record of what was asked and
 * said. Nearly every question goes through Take, which notes it, removes one answer and checks its
 * kind. Where a list is offered, PlaceOf then turns the answer into its position there. Answers
 * are used strictly in order, so one question too many or too few shifts all that follow.
 */
#include "tests/support/battle/scripted_presenter.h"

#include <algorithm>
#include <stdexcept>

#include "core/records/officer.h"
#include "framework/text/big5.h"

namespace tessaral {
namespace {

// Gives the position from zero: the second of three entries is 1. An answer that is not on offer
// throws, so a test cannot choose what a player could not.
template <typename Entry>
int PlaceOf(std::span<const Entry> menu, const Entry& wanted) {
    const auto found = std::find(menu.begin(), menu.end(), wanted);
    if (found == menu.end()) throw std::logic_error("the menu does not offer the scripted answer");
    return static_cast<int>(found - menu.begin());
}

}  // namespace

void ScriptedPresenter::Answer(const std::vector<BattleAnswer>& answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

bool ScriptedPresenter::Saw(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [text](const std::string& line) { return line.find(text) != line.npos; });
}

void ScriptedPresenter::Note(std::string_view text) { lines.push_back(ToUtf8(text)); }

// The question is noted first because the error texts quote it from the last line. A cancel fits
// every kind of question and comes back as nothing; any other answer must hold the wanted type.
template <typename Wanted>
std::optional<Wanted> ScriptedPresenter::Take(std::string_view question) {
    Note(question);
    if (answers_.empty()) throw std::logic_error("no answer left for: " + lines.back());
    // Copied, because the next line destroys the queue's own element.
    const BattleAnswer answer = answers_.front();
    answers_.pop_front();
    if (std::holds_alternative<Cancel>(answer)) return std::nullopt;
    if (!std::holds_alternative<Wanted>(answer))
        throw std::logic_error("the wrong kind of answer for: " + lines.back());
    return std::get<Wanted>(answer);
}

std::optional<int> ScriptedPresenter::PickFromListMenu(std::span<const std::string_view> rows) {
    const std::optional<Row> row = Take<Row>("list menu");
    if (!row) return std::nullopt;
    // The rows are in Big5 and the script in UTF-8, so the wanted text is converted before
    // comparing. Text that cannot be converted throws.
    return PlaceOf<std::string_view>(rows, ToBig5(row->text).value());
}

IconOrCell ScriptedPresenter::WaitForIconMenuChoice(std::span<const BattleIcon> icons) {
    // Looks at the next answer without removing it, since this question accepts either a cell or
    // an icon. An empty script goes on to the icon menu, where Take reports it.
    if (HasAnswersLeft() && std::holds_alternative<Cell>(answers_.front())) return {.cell = PickMapCell("unit menu")};
    return {.icon = PickFromIconMenu(icons, Cancelling::kAllowed)};
}

std::optional<int> ScriptedPresenter::PickFromIconMenu(std::span<const BattleIcon> icons, Cancelling) {
    const std::optional<BattleIcon> icon = Take<BattleIcon>("icon menu");
    if (!icon) return std::nullopt;
    return PlaceOf(icons, *icon);
}

std::optional<Cell> ScriptedPresenter::PickMapCell(std::string_view prompt) { return Take<Cell>(prompt); }
std::optional<Facing> ScriptedPresenter::PickDirection(OfficerId) { return Take<Facing>("direction"); }
// A cancel counts as no, because an empty optional never equals kYes.
bool ScriptedPresenter::AskYesNo(std::string_view question) { return Take<YesNo>(question) == kYes; }

OfficerId ScriptedPresenter::SelectOfficer(std::string_view title, std::span<const OfficerId> officers, Cancelling) {
    const std::optional<OfficerId> officer = Take<OfficerId>(title);
    return officer ? officers[PlaceOf(officers, *officer)] : kNoOfficer;
}

CityId ScriptedPresenter::SelectCity(std::string_view title, std::span<const CityId> cities) {
    const std::optional<CityId> city = Take<CityId>(title);
    return city ? cities[PlaceOf(cities, *city)] : kNoCity;
}

// A cancel leaves the formation as it was.
void ScriptedPresenter::ChooseFormation(OfficerId officer) {
    if (const std::optional<Formation> formation = Take<Formation>("formation"))
        SetOfficerFormation(officer, *formation);
}

// A cancel gives an empty garrison. The scripted list is returned without comparing it with the
// army.
OfficerList ScriptedPresenter::SelectGarrison(std::string_view title, std::span<const OfficerId>) {
    return Take<OfficerList>(title).value_or(OfficerList{});
}

// Asks until a fate is accepted, and each refusal uses up another answer: if the first is refused
// and the second accepted, the script needs two. A cancel is not possible here, as value() throws
// on it.
CaptiveFate ScriptedPresenter::AskCaptiveFate(OfficerId, CaptiveChoices,
                                              const std::function<CaptiveReply(CaptiveFate)>& reply_to) {
    for (;;) {
        const CaptiveFate fate = Take<CaptiveFate>("captive").value();
        const CaptiveReply reply = reply_to(fate);
        Note(reply.text);
        if (reply.accepted) return fate;
    }
}

}  // namespace tessaral
