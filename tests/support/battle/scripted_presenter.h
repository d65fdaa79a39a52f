// Stands in for the battle screen while it lives: writes down what is said, and answers from a script.
//
//     player.Answer({Cell{3, 4}, BattleIcon::kCharge, kYes});
//
// A question that the script does not expect throws, which fails the test.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "battle/presenter/presenter.h"

namespace tessaral {

struct Cancel {};
/// A row of a list menu, by its text in UTF-8.
struct Row {
    std::string text;
};
enum class YesNo { kNo, kYes };

constexpr Cancel kCancel;
constexpr YesNo kYes = YesNo::kYes;
constexpr YesNo kNo = YesNo::kNo;

using BattleAnswer =
    std::variant<Cancel, YesNo, Row, BattleIcon, Cell, Facing, OfficerId, CityId, Formation, OfficerList, CaptiveFate>;

class ScriptedPresenter : public BattleDisplay, public BattleInput, public BattleDialogs {
public:
    ScriptedPresenter() { InstallBattlePresenter({this, this, this}); }
    ~ScriptedPresenter() override { InstallBattlePresenter({}); }

    void Answer(const std::vector<BattleAnswer>& answers);
    bool HasAnswersLeft() const { return !answers_.empty(); }
    /// Whether some speech, message or question so far held this UTF-8 text.
    bool Saw(std::string_view text) const;

    /// Every speech, message and question, in UTF-8.
    std::vector<std::string> lines;
    std::vector<GroupEffect> effects;
    bool interrupts = false;

    void OfficerSays(OfficerId, std::string_view text) override { Note(text); }
    void ShowBattleMessage(std::string_view text, int) override { Note(text); }
    void PlayGroupEffect(GroupEffect effect, std::span<const OfficerId>) override { effects.push_back(effect); }

    std::optional<int> PickFromListMenu(std::span<const std::string_view> rows) override;
    IconOrCell WaitForIconMenuChoice(std::span<const BattleIcon> icons) override;
    std::optional<int> PickFromIconMenu(std::span<const BattleIcon> icons, Cancelling) override;
    std::optional<Cell> PickMapCell(std::string_view prompt) override;
    std::optional<Facing> PickDirection(OfficerId) override;
    bool WasInterruptRequested() override { return interrupts; }

    void ShowTimedMessage(std::string_view text, int) override { Note(text); }
    void AnnounceBattleOutcome(std::string_view text, bool) override { Note(text); }
    bool AskYesNo(std::string_view question) override;
    OfficerId SelectOfficer(std::string_view title, std::span<const OfficerId>, Cancelling) override;
    CityId SelectCity(std::string_view title, std::span<const CityId>) override;
    void ChooseFormation(OfficerId officer) override;
    OfficerList SelectGarrison(std::string_view title, std::span<const OfficerId>) override;
    CaptiveFate AskCaptiveFate(OfficerId, CaptiveChoices,
                               const std::function<CaptiveReply(CaptiveFate)>& reply_to) override;

private:
    void Note(std::string_view text);
    /// Nothing for a cancel.
    template <typename Wanted>
    std::optional<Wanted> Take(std::string_view question);

    std::deque<BattleAnswer> answers_;
};

}  // namespace tessaral
