/*
 * Joins each script to the function that applies its ending, in two tables that RunEpisodes walks
 * from top to bottom. A script that ends with 0 changes nothing; any other number goes to the
 * function of its row, if there is one. The functions test again that the persons they need are in
 * play or serve a force, and return without a change when they do not. The changes themselves are
 * made through the shared event steps and the record functions, so an earlier row's effect is
 * already in the records when a later script runs.
 */
#include "calendar/history/episodes.h"

#include <algorithm>
#include <span>

#include "calendar/history/event_steps.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/script/format_message.h"
#include "core/world/cast.h"
#include "core/world/cities.h"
#include "framework/base/random.h"
#include "messages/events/cao_cao.h"
#include "messages/events/late_han.h"
#include "messages/events/liu_bei.h"
#include "messages/events/shu.h"
#include "messages/events/wu.h"

namespace tessaral {
namespace {

using namespace cast;
using namespace cities;

/// The outcome of a script whose question was answered with yes.
constexpr int kAgreed = 1;
/// The reputation that most episodes win or lose.
constexpr int kRenown = 50;

// Gives no officer for a person who is not in play, which is why the functions below test the cast
// before they use it.
OfficerId Officer(PersonId person) { return FindOfficerByPortrait(person); }

/// The lord serves a force, and the others are in play.
bool IsCastReady(PersonId lord, std::initializer_list<PersonId> others = {}) {
    // The others need not serve the lord, or anybody: being in play is enough.
    return DoesPersonServe(lord) && AreInPlay(others);
}

// Fails, and leaves the loyalty alone, when the person is a ruler or the lord's city is not held
// by his own force. Adding the whole kMaxLoyalty reaches the top from any starting value.
bool JoinWholeheartedly(PersonId person, OfficerId lord) {
    if (!BringIntoServiceOf(Officer(person), lord)) return false;
    AddOfficerLoyalty(Officer(person), kMaxLoyalty);
    return true;
}

// Hostility is kept for each direction separately, so both have to be lowered.
void Reconcile(PersonId first, PersonId second, int hostility) {
    SubForceHostility(GetPersonForce(first), GetPersonForce(second), hostility);
    SubForceHostility(GetPersonForce(second), GetPersonForce(first), hostility);
}

// Liu Bei

void ApplyForgedLetter(int outcome) {
    enum Outcome { kTrickScorned = 1, kHeldBack, kLetGo };
    if (!AreInPlay({kCaoCao, kLiuBei, kXuShu})) return;
    if (outcome == kTrickScorned) {
        AdjustReputation(kCaoCao, 100);
    } else if (outcome == kHeldBack) {
        AdjustReputation(kCaoCao, -100);
        SubOfficerLoyalty(Officer(kXuShu), 15);
        AdjustReputation(kLiuBei, -100);
    } else if (outcome == kLetGo) {
        AdjustReputation(kCaoCao, -100);
        AdjustReputation(kLiuBei, 100);
        // He loses the 30 only if the move succeeds. The reputations above have changed by then
        // and stay changed even if he cannot be taken over.
        if (BringIntoServiceOf(Officer(kXuShu), Officer(kCaoCao))) SubOfficerLoyalty(Officer(kXuShu), 30);
    }
}

// Serves all three visits. Outcome 1 changes nothing, and giving up only raises the brothers'
// loyalty. The last two outcomes both bring Zhuge Liang in and differ in his loyalty and in Liu
// Bei's reputation.
void ApplyVisit(int outcome) {
    enum Outcome { kNotAtHome = 1, kGivenUp, kWon, kDraggedOut };
    constexpr int kGrudgingLoyalty = 75;
    if (!AreInPlay({kLiuBei, kGuanYu, kZhangFei, kZhugeLiang})) return;
    if (outcome == kGivenUp) {
        for (PersonId brother : {kGuanYu, kZhangFei}) AddOfficerLoyalty(Officer(brother), 10);
    }
    if (outcome != kWon && outcome != kDraggedOut) return;

    if (outcome == kWon) AdjustReputation(kLiuBei, 100);
    const OfficerId dragon = Officer(kZhugeLiang);
    // Status and advisor's post depend on this step: if he cannot join, he must not become the
    // advisor of a force he does not belong to.
    if (!BringIntoServiceOf(dragon, Officer(kLiuBei))) return;
    // Set rather than added, so that the result does not depend on the loyalty with which he was
    // hired.
    SetOfficerLoyalty(dragon, outcome == kWon ? kMaxLoyalty : kGrudgingLoyalty);
    SetOfficerStatus(dragon, OfficerStatus::kStrategist);
    SetForceAdvisor(GetPersonForce(kLiuBei), dragon);
}

void ApplyPangTong(int outcome) {
    if (outcome != kAgreed || !IsCastReady(kLiuBei, {kPangTong})) return;
    // The rank of strategist depends on his joining, but the reputation below is won either way.
    if (JoinWholeheartedly(kPangTong, Officer(kLiuBei)))
        SetOfficerStatus(Officer(kPangTong), OfficerStatus::kStrategist);
    AdjustReputation(kLiuBei, kRenown);
}

// The outcome has no name because any number but 0 has the same effect. The same holds for the
// other functions here with an unnamed parameter.
void ApplyKinsmen(int) {
    if (DoesPersonServe(kLiuBei) && DoesPersonServe(kLiuBiao)) Reconcile(kLiuBei, kLiuBiao, 100);
}

void ApplyTanStream(int) {
    if (!IsCastReady(kLiuBei, {kYiJi}) || !DoesPersonServe(kLiuBiao)) return;
    Reconcile(kLiuBei, kLiuBiao, 10);
    AdjustReputation(kLiuBei, kRenown);
    AdjustReputation(kLiuBiao, -kRenown);
    // Yi Ji gains 20 only if he serves Liu Bei's force. In any other case, also when he serves
    // nobody, he loses 10.
    if (GetPersonForce(kYiJi) == GetPersonForce(kLiuBei)) {
        AddOfficerLoyalty(Officer(kYiJi), 20);
    } else {
        SubOfficerLoyalty(Officer(kYiJi), 10);
    }
}

void ApplyMiZhu(int) {
    if (!AreInPlay({kMiZhu, kLiuBei})) return;
    // He keeps his side. If he serves a force that may not enter Liu Bei's city he stays where he
    // is, yet the loyalty and fame below are still given.
    MoveWithoutChangingSides(Officer(kMiZhu), GetOfficerCity(Officer(kLiuBei)));
    AddOfficerLoyalty(Officer(kMiZhu), kMaxLoyalty);
    AddOfficerFame(Officer(kMiZhu), 100);
}

// Shu

void ApplyGuanYuSoothed(int) {
    if (!AreInPlay({kGuanYu, kMaChao})) return;
    for (PersonId general : {kGuanYu, kMaChao}) AddOfficerLoyalty(Officer(general), kMaxLoyalty);
    AddOfficerFame(Officer(kGuanYu), 300);
    AddOfficerMorale(Officer(kGuanYu), kMaxMorale);
}

void ApplyMemorial(int outcome) {
    if (!IsCastReady(kLiuShan, {kZhugeLiang})) return;
    if (outcome != kAgreed) {
        AdjustPersonLoyalty(kZhugeLiang, -10);
        AdjustReputation(kLiuShan, -kRenown);
        return;
    }
    // The result is kept because the reputation is won even when Wudu belongs to another force,
    // while the drill below needs him on the spot.
    const bool arrived = MoveWithoutChangingSides(Officer(kZhugeLiang), kWudu);
    AdjustReputation(kLiuShan, kRenown);
    if (!arrived) return;
    // Gathered after the move, so that Zhuge Liang is among those who are drilled.
    for (OfficerId officer : CollectCityOfficers(OfficerFilter::kServing, kWudu)) {
        AddOfficerMorale(officer, kMaxMorale);
        AddOfficerTraining(officer, kMaxTraining);
    }
}

void ApplyRecall(int) {
    if (!IsCastReady(kLiuShan, {kJiangWei, kYanYu})) return;
    const OfficerId favourite = Officer(kYanYu);
    // A free officer can make this move too, so service is tested as well before he is made
    // governor.
    if (MoveWithoutChangingSides(favourite, kTianshui) && IsOfficerServing(favourite))
        MakeGovernor(kTianshui, favourite);
    MoveWithoutChangingSides(Officer(kJiangWei), kChengdu);
    AdjustPersonLoyalty(kJiangWei, -10);
    AdjustReputation(kLiuShan, -kRenown);
}

// Cao Cao

void ApplyTerraceOrdered(int outcome) {
    if (outcome == kAgreed && IsCastReady(kCaoCao)) SubForceGold(GetPersonForce(kCaoCao), 10000);
}

void ApplyTerraceFinished(int) {
    if (!IsCastReady(kCaoCao)) return;
    AddCityCommerce(kYecheng, 100);
    AddCityLoyalty(kYecheng, 20);
    AddCityPopulation(kYecheng, 500);
    AdjustReputation(kCaoCao, kRenown);
}

void ApplyRhapsody(int) {
    if (!IsCastReady(kCaoCao, {kCaoZhi})) return;
    AdjustForceCitySupport(GetPersonForce(kCaoCao), 10);
    AdjustForceLoyalty(GetPersonForce(kCaoCao), 10);
    AdjustPersonLoyalty(kLiRu, kMaxLoyalty);
    AdjustReputation(kCaoCao, kRenown);
}

void ApplyColonies(int outcome) {
    if (outcome != kAgreed || !IsCastReady(kCaoCao, {kZaoZhi})) return;
    SubForceGold(GetPersonForce(kCaoCao), 3000);
    AddCityFloodControl(kXuchang, 25);
    AddCityDevelopment(kXuchang, 200);
    AddCityLoyalty(kXuchang, 10);
    // The test above asks only that Zao Zhi is in play; if he serves nobody, this call passes him
    // over.
    AdjustPersonLoyalty(kZaoZhi, kMaxLoyalty);
    AdjustReputation(kCaoCao, kRenown);
}

// A yes removes Mi Heng: the lord's officers and the people of his city gain 10 loyalty, but his
// reputation falls by 50. Any other outcome but 0 keeps him, with full loyalty, and raises the
// reputation instead.
void ApplyMiHeng(int outcome) {
    if (!IsCastReady(kCaoCao, {kMiHeng})) return;
    if (outcome == kAgreed) {
        AdjustForceLoyalty(GetPersonForce(kCaoCao), 10);
        AddCityLoyalty(GetOfficerCity(Officer(kCaoCao)), 10);
        AdjustReputation(kCaoCao, -kRenown);
        RemovePersonIfPresent(kMiHeng);
    } else {
        AdjustPersonLoyalty(kMiHeng, kMaxLoyalty);
        AdjustReputation(kCaoCao, kRenown);
    }
}

// The fame goes to both men even when the champion cannot join, for instance because he rules a
// force himself.
void WinChampion(PersonId champion, PersonId finder) {
    if (!IsCastReady(kCaoCao, {champion, finder})) return;
    JoinWholeheartedly(champion, Officer(kCaoCao));
    for (PersonId person : {champion, finder}) AddOfficerFame(Officer(person), 200);
}

void ApplyZuoCi(int outcome) {
    enum Outcome { kGivesBook = 1, kGivesLongLife, kSickens };
    if (!IsCastReady(kCaoCao, {kZuoCi})) return;
    const OfficerId host = Officer(kCaoCao);
    if (outcome == kGivesBook) GiveItem(item::kBookOfConcealment, host);
    // One year more, but never beyond kMaxLifespan: a host already at the limit gains nothing.
    if (outcome == kGivesLongLife) SetOfficerLifespan(host, std::min(GetOfficerLifespan(host) + 1, kMaxLifespan));
    // The draw of 0 to 3 is shifted by 2, so the ailment is set to a value from 2 to 5.
    if (outcome == kSickens) SetOfficerAilment(host, RandomBelow(4) + 2);
}

// The south-east

void ApplyGranary(int outcome) {
    if (outcome != kAgreed || !IsCastReady(kSunCe)) return;
    AddForceProvisions(GetPersonForce(kSunCe), 30000);
    AdjustReputation(kSunCe, -3);
}

void ApplyStudies(int) {
    constexpr int kMostByStudy = 99;
    if (!IsCastReady(kSunQuan, {kLuMeng, kLuSu, kJiangQin})) return;
    // Study gives up to 5 points but does not lift him past 99: from 90 he goes to 95, from 97
    // only to 99. At 99 or above the function returns, and the loyalty and reputation are not
    // given either.
    const int room = kMostByStudy - GetOfficerBaseIntelligence(Officer(kLuMeng));
    if (room <= 0) return;
    AddOfficerIntelligence(Officer(kLuMeng), std::min(room, 5));
    for (PersonId person : {kLuMeng, kLuSu, kJiangQin}) AdjustPersonLoyalty(person, 10);
    AdjustReputation(kSunQuan, kRenown);
}

// Concerns whoever holds Jianye, not a named lord. Without an advisor nothing happens. The advisor
// pays 50 vigour for success and for failure alike, and nothing when it was not tried.
void ApplyHillTribes(int outcome) {
    enum Outcome { kCameDown = 1, kNotTried, kFailed };
    const ForceId owner = GetCityOwner(kJianye);
    const OfficerId advisor = GetForceAdvisor(owner);
    if (IsNoOfficer(advisor)) return;
    if (outcome == kCameDown) {
        AddCityPopulation(kJianye, 300);
        SubCityLoyalty(kJianye, 10);
        AddCityReserve(kJianye, 10000);
        AdjustReputation(owner, -kRenown);
    }
    if (outcome == kCameDown || outcome == kFailed) SubOfficerVigour(advisor, 50);
}

void ApplyGanNing(int) {
    if (IsCastReady(kSunQuan, {kGanNing})) JoinWholeheartedly(kGanNing, Officer(kSunQuan));
}

void ApplyWineAndMedicine(int) {
    if (!AreInPlay({kYangHu, kLuKang})) return;
    for (OfficerId general : {Officer(kYangHu), Officer(kLuKang)}) {
        AddOfficerMorale(general, kMaxMorale);
        AddOfficerFame(general, 300);
        // Counted once for each general, so a city in which both of them stay gains 40.
        AddCityLoyalty(GetOfficerCity(general), 20);
    }
}

// The end of the Han

void ApplyRedHare(int outcome) {
    if (outcome != kAgreed || !AreInPlay({kLuBu})) return;
    // His new lord is whoever owns the horse at this moment. It changes hands only after he has
    // joined; if he is a ruler he cannot join, and the owner keeps it.
    if (JoinWholeheartedly(kLuBu, GetItemOwner(item::kRedHare))) GiveItem(item::kRedHare, Officer(kLuBu));
}

void ApplyHoard(int) {
    const ForceId owner = GetCityOwner(kLuoyang);
    if (IsForceDestroyed(owner)) return;
    // Gives 2000, 3000 or 4000.
    AddForceGold(owner, RandomBelow(3) * 1000 + 2000);
    AdjustReputation(owner, kRenown);
}

void ApplyProphetsDeath(int) {
    // A Zhang Jiao who serves no force stays in play, whatever the script has told.
    if (DoesPersonServe(kZhangJiao)) RemovePersonIfPresent(kZhangJiao);
}

// One row of a table. Every script here takes one argument, which is kNoOfficer when the row names
// no treasure.
struct Episode {
    Message<1> script;
    /// Given any outcome but 0. Null for a tale that changes nothing.
    void (*apply)(int outcome) = nullptr;
    /// The script is told who owns this.
    ItemId treasure = kNoItem;
};

/// The later visit comes first, so that no month sees two.
constexpr Episode kStrategistEpisodes[] = {
    {msg::kForgedLetter, ApplyForgedLetter},
    {msg::kThirdVisit, ApplyVisit},
    {msg::kSecondVisit, ApplyVisit},
    {msg::kFirstVisit, ApplyVisit},
};

// Rows without a function only tell their tale. The two fights share WinChampion, and their
// lambdas supply the persons, since a row's function receives nothing but the outcome.
constexpr Episode kEpisodes[] = {
    {msg::kTerraceIsOrdered, ApplyTerraceOrdered},
    {msg::kTerraceIsFinished, ApplyTerraceFinished},
    {msg::kArcheryContest},
    {msg::kRhapsodyOnTerrace, ApplyRhapsody},
    {msg::kJiangWeiIsRecalled, ApplyRecall},
    {msg::kMemorialForTheCampaign, ApplyMemorial},
    {msg::kFarmingColonies, ApplyColonies},
    {msg::kLuSuPointsToGranary, ApplyGranary},
    {msg::kRedHareBuysLuBu, ApplyRedHare, item::kRedHare},
    {msg::kPangTongClearsTheDocket, ApplyPangTong},
    {msg::kLiuBiaoReceivesLiuBei, ApplyKinsmen},
    {msg::kLuMengTakesToBooks, ApplyStudies},
    {msg::kEunuchsHoard, ApplyHoard},
    {msg::kWineAndMedicine, ApplyWineAndMedicine},
    {msg::kTalkOfHeroes},
    {msg::kPoemInSevenPaces},
    {msg::kGuanYuWantsAMatch, ApplyGuanYuSoothed},
    {msg::kMiHengDrums, ApplyMiHeng},
    {msg::kHillTribesComeDown, ApplyHillTribes},
    {msg::kGanNingCrossesOver, ApplyGanNing},
    {msg::kMiZhuGivesFortune, ApplyMiZhu},
    {msg::kXuChuFightsDianWei, [](int) { WinChampion(kXuChu, kDianWei); }},
    {msg::kDianWeiChasesTiger, [](int) { WinChampion(kDianWei, kXiahouDun); }},
    {msg::kProphetDies, ApplyProphetsDeath},
    {msg::kLeapOverTanStream, ApplyTanStream},
    {msg::kZuoCiTeases, ApplyZuoCi},
};

void RunEpisodes(std::span<const Episode> episodes) {
    for (const Episode& episode : episodes) {
        // Looked up just before the script runs, so that a treasure given away by an earlier row
        // is seen with its new owner.
        const OfficerId owner = IsNoItem(episode.treasure) ? kNoOfficer : GetItemOwner(episode.treasure);
        const int outcome = RunMessageForResult(episode.script, owner);
        if (outcome != 0 && episode.apply != nullptr) episode.apply(outcome);
    }
}

}  // namespace

void RunStrategistEvents() { RunEpisodes(kStrategistEpisodes); }

void RunHistoricalEffects() { RunEpisodes(kEpisodes); }

}  // namespace tessaral
