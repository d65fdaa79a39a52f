/*
 * Finds new officers in two ways: by searching an own city, or by inviting a free officer at home
 * or a vassal from a foreign city. CommandSearchRecruitGroup gathers the bases, the cities with a
 * fit personnel officer, and both commands keep to targets those bases can serve. A dialog
 * collects the choices and shows the adviser's forecast, made with tests that must leave the
 * records alone. On confirmation the effect is applied first, and its result then decides the
 * scene and the words.
 */
#include "strategy/commands/recruiting.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/governors.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "core/state/preferences.h"
#include "messages/commands/recruiting.h"
#include "messages/commands/shared.h"
#include "strategy/commands/command_dialog.h"
#include "strategy/commands/refusal.h"
#include "strategy/rules/advice.h"
#include "strategy/rules/recruiting.h"
#include "strategy/rules/tasks.h"
#include "ui/dialogs/number_pad.h"
#include "ui/dialogs/speech_window.h"
#include "ui/scenes/animation_player.h"
#include "ui/screen/screen_layout.h"
#include "ui/tables/city_selection.h"

namespace tessaral {
namespace {

constexpr int kMaxBribe = 1000;

bool IsOwnCity(CityId city) { return GetCityOwner(city) == CurrentForce(); }

/// `bases` are the own cities with a rested personnel officer. At home he needs a way through his own land; abroad he
/// travels in disguise.
CityList ListBasesFor(CityId target, CityList bases) {
    // `bases` is a copy, so the caller's list stays whole for the next target. For a foreign
    // target nothing is erased.
    if (IsOwnCity(target)) std::erase_if(bases, [=](CityId base) { return !IsConnectedOwnCity(base, target); });
    return bases;
}

// The rule of ListBasesFor applied to one officer: from anywhere to a foreign city, but to an own
// city only over connected land. With nobody chosen yet it gives false, so KeepOrReplace leads on
// to the officer field.
bool CanBeSentTo(OfficerId officer, CityId target) {
    return !IsNoOfficer(officer) && (!IsOwnCity(target) || IsConnectedOwnCity(GetOfficerCity(officer), target));
}

/// An officer who was chosen for another city stays, if he can get to this one too.
FieldInput KeepOrReplace(OfficerId officer, CityId target) {
    return CanBeSentTo(officer, target) ? FieldInput::kEntered : FieldInput::kLeadsOn;
}

// The caller limits `cities` to places from which the target can be reached. Tired officers are
// shown with a mark, though the bases were gathered without that option.
OfficerId SelectPersonnelOfficer(const CityList& cities, Message<> title, TableFlag flags) {
    return SelectOfficer(ListOfficersForTask(cities, {kRecruitVigour, Duty::kPersonnel, TiredOfficers::kMarked}),
                         {FormatMessage(title), kOfficerTaskColumns, OfficerColumn::kPolitics, flags});
}

// Searching

ConditionsPanel DescribeSearch(CityId city, OfficerId searcher) {
    const OfficerId adviser = GetUsableAdvisor(CurrentForce());
    const bool hopeful =
        JudgeWithAdvisor(adviser, city.number() + searcher.number(), !IsNoOfficer(SearchCityChance(city, searcher)));
    return {.speaker = adviser,
            .comment =
                FormatAdviserComment(hopeful ? msg::kSearchWillSucceed : msg::kSearchWillFail, city, adviser, searcher),
            .values = {GetCityName(city), GetOfficerName(searcher)}};
}

void RunSearch(CityId city, OfficerId searcher) {
    // Must come before SearchCity, which tells how the search ended but not whom it found, and
    // which may change the very officer being asked about.
    const OfficerId found = SearchCityChance(city, searcher);
    // Stands for the search that finds nobody; the two other results replace it.
    Message<3, 1> report = msg::kFoundNobody;
    switch (SearchCity(city, searcher)) {
        case SearchResult::kNobody: PlayCommandAnimation(Scene::kSearchInVain, {searcher}); break;
        case SearchResult::kFound:
            PlayCommandAnimation(PickScene(Scene::kSearchFoundAtHut, Scene::kSearchFoundOnRoad), {searcher, found});
            report = msg::kFoundOfficer;
            break;
        case SearchResult::kJoined:
            PlayCommandAnimation(PickScene(Scene::kSearchJoinedAtHut, Scene::kSearchJoinedOnRoad), {searcher, found});
            report = msg::kFoundOfficerJoined;
            break;
    }
    ShowOfficerSpeech(searcher, FormatMessage(report, city, searcher, GetOfficerRuler(searcher), found));
}

bool CommandSearchCity(const CityList& bases) {
    // A city appears if at least one base has a way to it through the force's own land.
    const CityList cities = CollectForceCitiesKeyed(CityFilter::kOwn, CurrentForce(),
                                                    [&](CityId city) { return !ListBasesFor(city, bases).empty(); });
    CityId city;
    OfficerId searcher;
    CommandDialog dialog(BackSteps::kToPreviousField);
    dialog.AddField(kTargetCityLabel, [&] {
        const CityId chosen =
            SelectCityFromTable(cities, {.title = FormatMessage(msg::kChooseSearchCity), .flags = dialog.TableFlags()});
        // Choosing another city keeps the searcher if he can get there too; otherwise the dialog
        // leads on to the officer field.
        return Enter(city, chosen, KeepOrReplace(searcher, chosen));
    });
    dialog.AddField(kActingOfficerLabel, [&] {
        return Enter(searcher, SelectPersonnelOfficer(CollectCities(CityFilter::kConnected, city), msg::kChooseSearcher,
                                                      dialog.TableFlags()));
    });
    dialog.RevertOnCancel(city);
    if (!dialog.Run([&] { return DescribeSearch(city, searcher); })) return false;

    RunSearch(city, searcher);
    return true;
}

// Recruiting

struct Recruitment {
    CityId city;
    OfficerId target;
    OfficerId recruiter;
    // Stays 0 for a free officer or the force's own agent, and is shown as "無" on the panel.
    int gold = 0;
};

// Who owns the city decides the kind of recruiting: free officers at home, another ruler's vassals
// abroad. The tests, the bribe and the effect below make the same split.
OfficerList ListRecruitTargets(CityId city) {
    return CollectCityOfficers(IsOwnCity(city) ? OfficerFilter::kFree : OfficerFilter::kVassals, city);
}

FieldInput EnterRecruitTarget(Recruitment& plan, TableFlag flags) {
    OfficerTableRequest request{FormatMessage(msg::kChooseRecruit), kOfficerLoyaltyColumns, OfficerColumn::kLoyalty,
                                flags};
    // Free officers are compared by ability, not loyalty. The gold is cleared because a sum
    // offered abroad may still be in the plan: 500 entered for a foreign vassal must not follow
    // the player back to an own city.
    if (IsOwnCity(plan.city)) {
        request.columns = kOfficerAbilityColumns;
        request.sort = OfficerColumn::kWar;
        plan.gold = 0;
    }
    return Enter(plan.target, SelectOfficer(ListRecruitTargets(plan.city), request),
                 KeepOrReplace(plan.recruiter, plan.city));
}

/// A free officer asks for nothing, and neither does the force's own agent.
std::optional<int> AskBribe(const Recruitment& plan) {
    // Zero is an answer, unlike an empty result, which means that the player cancelled the number
    // pad.
    if (IsOwnCity(plan.city) || IsPlantedAgentOf(plan.target, CurrentForce())) return 0;
    // The offer is capped by the treasury as well as by the fixed limit: a force with 640 gold can
    // offer 640, one with 5000 only 1000.
    return AskNumber({.maximum = std::min(kMaxBribe, GetForceGold(CurrentForce())),
                      .initial = plan.gold,
                      .title = FormatMessage(msg::kHowMuchToOffer)});
}

ConditionsPanel DescribeRecruitment(const Recruitment& plan) {
    const OfficerId adviser = GetUsableAdvisor(CurrentForce());
    // Must choose between the two tests just as Recruit chooses between the two effects, or the
    // adviser would be judging a different attempt.
    const bool succeeds = IsOwnCity(plan.city) ? RecruitFreeTest(plan.recruiter, plan.target)
                                               : RecruitEnemyOfficerTest(plan.recruiter, plan.target, plan.gold);
    const bool hopeful =
        JudgeWithAdvisor(adviser, plan.city.number() + plan.recruiter.number() + plan.target.number(), succeeds);
    return {.speaker = adviser,
            .comment = FormatAdviserComment(hopeful ? msg::kRecruitWillSucceed : msg::kRecruitWillFail, plan.city,
                                            adviser, plan.recruiter, plan.target),
            .values = {GetCityName(plan.city), GetOfficerName(plan.target), GetOfficerName(plan.recruiter),
                       plan.gold == 0 ? std::string("無"_big5) : std::to_string(plan.gold)}};
}

/// The two of them talking over their scene, each in his own window, which stays up until the talk is over.
class RecruitingTalk {
public:
    // Opens with the invitation already spoken: the looks are set before the first frame, the
    // recruiter's window shows his line, then the target's window appears empty. The recruiter
    // counts as last speaker, so the first reply wipes his invitation.
    RecruitingTalk(Scene scene, const Recruitment& plan, OfficerId ruler)
        : player_(scene, SkipMode::kToNextEvent), recruiter_(plan.recruiter), target_(plan.target), ruler_(ruler) {
        player_.SetActorLookByOfficer(0, target_);
        player_.SetActorLookByOfficer(1, recruiter_);
        player_.ShowFrame();
        upper_.emplace(recruiter_, GetUpperSpeechAnchor());
        upper_->SetText(FormatLine(recruiter_, msg::kRecruiterInvites));
        lower_.emplace(target_, GetLowerSpeechAnchor(), PortraitSide::kRight);
        WaitMessageSpeed(kSpeechUnits);
        last_speaker_ = &*upper_;
    }

    void TargetSays(Message<3> line) { Say(*lower_, target_, line); }
    // Like TargetSays, this needs its window, so it must not be called after Finish.
    void RecruiterSays(Message<3> line) { Say(*upper_, recruiter_, line); }

    /// Hidden in the reverse order of showing.
    void Finish() {
        lower_.reset();
        upper_.reset();
        player_.RunToEnd();
    }

private:
    std::string FormatLine(OfficerId speaker, Message<3> line) const {
        // The arguments are speaker, listener and ruler, so one text can serve either side: the
        // recruiter who changes sides accepts with the same line as a target who joins.
        return FormatMessage(line, speaker, speaker == recruiter_ ? target_ : recruiter_, ruler_);
    }

    /// Only the speaker's balloon is up: the last line is wiped once the scene has moved on.
    void Say(SpeechWindow& window, OfficerId speaker, Message<3> line) {
        player_.Run();
        // Cleared before the new line is written, which also covers one person speaking twice in a
        // row, as the target does when he refuses and then makes his own offer.
        last_speaker_->ClearText();
        window.Say(FormatLine(speaker, line));
        last_speaker_ = &window;
    }

    // Declared before the windows, so that they are destroyed before it, lower then upper, even if
    // Finish was not called.
    AnimationPlayer player_;
    OfficerId recruiter_;
    OfficerId target_;
    OfficerId ruler_;
    std::optional<SpeechWindow> upper_;
    std::optional<SpeechWindow> lower_;
    // Points into upper_ or lower_ and owns nothing. Finish leaves it dangling, and a copy of the
    // talk would point at the windows of the original.
    SpeechWindow* last_speaker_ = nullptr;
};

Scene ChooseRecruitScene(RecruitResult result, bool was_free) {
    if (HasJoined(result)) {
        return was_free ? Scene::kRecruitAccepted : PickScene(Scene::kRecruitAccepted, Scene::kRecruitAcceptedGift);
    }
    if (result == RecruitResult::kRefused) return Scene::kRecruitRefused;
    // Whatever is neither joined, refused nor tempted ends in the scene of the recruiter being won
    // over, so a new result value would land here too.
    return result == RecruitResult::kRecruiterTempted ? Scene::kRecruiterStandsFirm : Scene::kRecruiterWonOver;
}

RecruitResult Recruit(const Recruitment& plan) {
    if (!IsOwnCity(plan.city)) return RecruitEnemyOfficer(plan.recruiter, plan.target, plan.gold);
    // The plain yes or no is turned into a RecruitResult, so a free officer can only join or
    // refuse; he does not try to win over the recruiter.
    return RecruitFreeOfficer(plan.recruiter, plan.target) ? RecruitResult::kJoined : RecruitResult::kRefused;
}

void RunRecruitment(const Recruitment& plan) {
    // Read before Recruit runs, so that it describes the target as he was when invited.
    const bool was_free = IsOwnCity(plan.city);
    const RecruitResult result = Recruit(plan);

    // The ruler is taken from the current force and not from the recruiter, who may already have
    // changed sides by now.
    RecruitingTalk talk(ChooseRecruitScene(result, was_free), plan, GetForceRuler(CurrentForce()));
    talk.TargetSays(HasJoined(result) ? msg::kInvitationAccepted : msg::kInvitationRefused);
    if (result == RecruitResult::kRecruiterTempted) {
        talk.TargetSays(msg::kCounterInvitation);
        talk.RecruiterSays(msg::kCounterInvitationRefused);
    } else if (result == RecruitResult::kRecruiterDefected) {
        talk.TargetSays(msg::kCounterInvitation);
        talk.RecruiterSays(msg::kInvitationAccepted);
    }
    talk.Finish();
    // The officer who joined was the governor of that city, so it gets a new one, once the talk
    // has left the screen.
    if (result == RecruitResult::kGovernorJoined) ChooseCityGovernor(plan.city);
}

bool CommandRecruitOfficer(const CityList& bases) {
    // A city must pass both tests: a base that can send someone, and somebody there to invite. At
    // home those are free officers, abroad vassals.
    const CityList cities = CollectForceCitiesKeyed(
        CityFilter::kOwn | CityFilter::kForeign, CurrentForce(),
        [&](CityId city) { return !ListBasesFor(city, bases).empty() && !ListRecruitTargets(city).empty(); });
    if (cities.empty()) return Refuse(msg::kNobodyToRecruit);

    Recruitment plan;
    CommandDialog dialog(BackSteps::kToPreviousField);
    dialog.AddField(kTargetCityLabel, [&] {
        const CityTableRequest request{.title = FormatMessage(msg::kChooseRecruitCity), .flags = dialog.TableFlags()};
        // Leads on whatever the choice, because the target officer belongs to the city and must be
        // picked again.
        return Enter(plan.city, SelectCityFromTable(cities, request), FieldInput::kLeadsOn);
    });
    dialog.AddField(kTargetOfficerLabel, [&] { return EnterRecruitTarget(plan, dialog.TableFlags()); });
    dialog.AddField(kActingOfficerLabel, [&] {
        return Enter(plan.recruiter, SelectPersonnelOfficer(ListBasesFor(plan.city, bases), msg::kChooseRecruiter,
                                                            dialog.TableFlags()));
    });
    dialog.AddField(kGoldLabel, [&] { return Enter(plan.gold, AskBribe(plan)); });
    dialog.RevertOnCancel(plan);
    if (!dialog.Run([&] { return DescribeRecruitment(plan); })) return false;

    RunRecruitment(plan);
    return true;
}

}  // namespace

bool CommandSearchRecruitGroup(int item) {
    if (!CheckCommandsLeft(CurrentForce())) return false;
    // Both commands send a personnel officer with the same vigour, so one list of bases serves for
    // the refusal and for either command.
    const CityList bases = ListCitiesForTask(CurrentForce(), {kRecruitVigour, Duty::kPersonnel});
    if (bases.empty()) return Refuse(msg::kNoOfficerFit);
    // Anything but 0 is taken as recruiting.
    return item == 0 ? CommandSearchCity(bases) : CommandRecruitOfficer(bases);
}

}  // namespace tessaral
