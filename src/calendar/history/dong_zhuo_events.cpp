/*
 * Plays the scripts of the plot and of the league, and turns the number with which each ends into
 * changes of loyalty, reputation, alliances and cities. The plot runs its three steps, then the
 * tyrant's death, then a check that acts in one month only. The league is formed when its script
 * says so, and the move of the capital is tried after it in either case. The effects look the
 * persons up in the records once more, because a script's outcome alone does not prove that they
 * are still there.
 */
#include "calendar/history/dong_zhuo_events.h"

#include <algorithm>

#include "calendar/history/event_steps.h"
#include "calendar/presenter/narration.h"
#include "calendar/upheaval.h"
#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "core/world/cast.h"
#include "core/world/cities.h"
#include "framework/text/big5.h"
#include "messages/events/dong_zhuo.h"
#include "messages/events/names.h"

namespace tessaral {
namespace {

using cities::kChangan;
using cities::kLuoyang;

constexpr int kYearOfPlot = 192;
constexpr int kLastMonthOfPlot = 4;

// A floor for the length of an alliance, not a fixed term: a pair with 5 months left gets 12,
// while a pair with 20 keeps its 20.
constexpr int kLeagueMonths = 12;
constexpr int kNamesOnFirstLine = 6;
constexpr PersonId kLeagueFounders[] = {cast::kCaoCao, cast::kYuanShao};
constexpr PersonId kLeagueCandidates[] = {cast::kYuanShu, cast::kGongsunZan, cast::kMaTeng,   cast::kKongRong,
                                          cast::kTaoQian, cast::kHanFu,      cast::kKongZhou, cast::kLiuDai,
                                          cast::kSunJian, cast::kLiuBei};

enum PlotOutcome { kPlotGoesOn = 1, kCourtIsShaken, kPlottersWillRebel };

// Outcome 0 and kPlotGoesOn change nothing, and neither does any outcome while one of the four is
// out of play. A shaken court costs loyalty and reputation and also makes the plotters
// discontented; kPlottersWillRebel does only the latter.
void ApplyPlotStep(int outcome) {
    if (outcome != kCourtIsShaken && outcome != kPlottersWillRebel) return;
    if (!AreInPlay({cast::kDongZhuo, cast::kLuBu, cast::kWangYun, cast::kLiSu})) return;
    if (outcome == kCourtIsShaken) {
        AdjustForceLoyalty(GetPersonForce(cast::kDongZhuo), -15);
        AdjustReputation(cast::kDongZhuo, -100);
    }
    for (PersonId plotter : {cast::kLuBu, cast::kWangYun, cast::kLiSu}) {
        SetOfficerDiscontent(FindOfficerByPortrait(plotter));
    }
}

// The force is read before anyone is released or removed, since the captains are picked by
// comparing theirs with it. Planted agents stay where they are. Outcome 4 removes both Li Ru and
// Dong Min, while 1 leaves the two alone.
void ApplyTyrantsDeath(int outcome) {
    enum Outcome { kAlone = 1, kWithLiRu, kWithDongMin, kWithBoth };
    if (!AreInPlay({cast::kDongZhuo})) return;
    const ForceId force = GetPersonForce(cast::kDongZhuo);
    for (PersonId person : {cast::kLiJue, cast::kGuoSi, cast::kZhangJi, cast::kFanChou, cast::kJiaXu}) {
        const OfficerId captain = FindOfficerByPortrait(person);
        if (!IsNoForce(force) && GetOfficerForce(captain) == force && !IsPlantedAgent(captain)) {
            ReleaseOfficerInto(captain, cities::kWuwei);
        }
    }
    if (outcome == kWithLiRu || outcome == kWithBoth) RemovePersonIfPresent(cast::kLiRu);
    if (outcome == kWithDongMin || outcome == kWithBoth) RemovePersonIfPresent(cast::kDongMin);
    // Lives until the end of the function, so it spans the removal of Dong Zhuo but not the
    // releases and removals above.
    const ScriptedUpheaval upheaval;
    RemovePersonIfPresent(cast::kDongZhuo);
}

/// A plot that was begun and has come to nothing leaves the plotters no way back.
void RunAprilDiscontentCheck() {
    // Acts in April 192 alone, and not once the plot has ended. One begun step out of the three is
    // enough. Loyalty and reputation are left as they are, because the outcome passed on sets only
    // the plotters' discontent.
    if (GetYear() != kYearOfPlot || GetMonth() != kLastMonthOfPlot || TestEventBit(msg::event::kChainPlotEnded)) return;
    if (TestEventBit(msg::event::kChainPlotBanquet) || TestEventBit(msg::event::kChainPlotPavilion) ||
        TestEventBit(msg::event::kChainPlotOath)) {
        ApplyPlotStep(kPlottersWillRebel);
    }
}

// Founders bring in whatever force they serve, without being asked. A candidate counts only while
// he rules a force, and not when that force is allied with the enemy. The list holds each force
// once, so two founders under one lord make one member.
ForceList GatherLeague(ForceId enemy) {
    ForceList members;
    const auto enlist = [&](ForceId force) {
        const bool listed = std::find(members.begin(), members.end(), force) != members.end();
        if (!IsNoForce(force) && force != enemy && !listed) members.push_back(force);
    };
    for (PersonId founder : kLeagueFounders) enlist(GetPersonForce(founder));
    for (PersonId candidate : kLeagueCandidates) {
        const ForceId force = GetForceRuledBy(candidate);
        if (IsNoForce(force) || AreForcesAllied(force, enemy)) continue;
        // A lord led by a player is asked first, and an answer of 0 keeps him out. Other lords
        // join unasked.
        if (!IsPlayerForce(force) || RunMessageForResult(msg::kLeagueCallsLord, GetForceRuler(force)) != 0)
            enlist(force);
    }
    return members;
}

void AnnounceLeague(const ForceList& members) {
    std::string text = Format("反%s同盟  贊同者\n"_big5, GetOfficerName(FindOfficerByPortrait(cast::kDongZhuo)));
    for (int listed = 0; ForceId member : members) {
        text += GetForceName(member) + ' ';
        if (++listed == kNamesOnFirstLine) text += '\n';
    }
    GetEventPresenter().ShowNotice(text, std::nullopt, kNoticeUnits);
}

void FormLeague() {
    const ForceId enemy = GetPersonForce(cast::kDongZhuo);
    if (IsNoForce(enemy)) return;
    const ForceList members = GatherLeague(enemy);
    // The second index starts behind the first, so each pair is allied once: four members make six
    // alliances.
    for (auto first = members.begin(); first != members.end(); ++first) {
        for (auto second = first + 1; second != members.end(); ++second) {
            SetAlliance(*first, *second, std::max(kLeagueMonths, GetAllianceMonths(*first, *second)));
            SetForceMainEnemy(*first, enemy);
        }
    }
    AnnounceLeague(members);
}

// The ruler's war skill sets the share of the spoils that is carried off: war 90 gives 90 - 10 + 1
// = 81 percent. The spoils grow with the square root of the population, so a city of 40000 counts
// as 200.
void SackLuoyang(ForceId force) {
    constexpr int kRuinedPercent = 80;
    const int size = IntSqrt(GetCityPopulation(kLuoyang));
    const int thoroughness = SubFloorZero(GetOfficerWar(GetForceRuler(force)), 10) + 1;
    // Gold and provisions are reckoned before the city is ruined below; afterwards they would be
    // taken from the reduced commerce and development.
    AddForceGold(force, PercentOf(MulDiv(size, GetCityCommerce(kLuoyang), 6), thoroughness));
    AddForceProvisions(force, PercentOf(MulDiv(size, GetCityDevelopment(kLuoyang), 4), thoroughness));
    for (CityAttribute attribute : {CityAttribute::kDevelopment, CityAttribute::kFloodControl, CityAttribute::kCommerce,
                                    CityAttribute::kDefence}) {
        // The percentage is what is lost, not what remains: an attribute of 500 loses 400 and
        // keeps 100.
        SubCityAttribute(kLuoyang, attribute, PercentOf(GetCityAttribute(kLuoyang, attribute), kRuinedPercent));
    }
    SubCityPopulation(kLuoyang, GetCityPopulation(kLuoyang) / 2);
    SubCityLoyalty(kLuoyang, GetCityLoyalty(kLuoyang) / 2);
}

// Needs Luoyang in the force's hands and Changan either its own or unowned; otherwise nothing at
// all changes. Luoyang is given up last, after officers, spoils and reserve have been taken out of
// it.
void MoveCourtToChangan(ForceId force) {
    if (GetCityOwner(kLuoyang) != force || !IsCityOpenTo(kChangan, force)) return;
    for (OfficerId officer : CollectCityOfficers(OfficerFilter::kServing, kLuoyang)) {
        MoveWithoutChangingSides(officer, kChangan);
    }
    AdjustForceLoyalty(force, -10);
    AdjustPersonLoyalty(cast::kLiRu, 10);
    AdjustReputation(force, -100);
    SackLuoyang(force);

    SubCityLoyalty(kChangan, 30);
    AddCityPopulation(kChangan, 2000);
    // The reserve is added to Changan before it is cleared in Luoyang; the other way round, 0
    // would be moved.
    AddCityReserve(kChangan, GetCityReserve(kLuoyang));
    SetCityReserve(kLuoyang, 0);
    TransferCity(kLuoyang, kNoForce);
    GetGameObserver().OnCityChangedHands(kLuoyang);
}

// Outcome 0 changes nothing. Staying pleases Wang Yun and displeases Li Ru by 10 each, and a
// person who serves nobody is passed over.
void RunCapitalMove() {
    enum Outcome { kMoved = 1, kStayed };
    const int outcome = RunMessageForResult(msg::kCapitalIsMoved);
    const ForceId force = GetPersonForce(cast::kDongZhuo);
    if (IsNoForce(force)) return;
    if (outcome == kMoved) MoveCourtToChangan(force);
    if (outcome == kStayed) {
        AdjustPersonLoyalty(cast::kWangYun, 10);
        AdjustPersonLoyalty(cast::kLiRu, -10);
        AdjustReputation(force, 50);
    }
}

}  // namespace

// The April check comes last, so that it tests the event bits as this month's scripts have left
// them.
void RunChainPlotEvents() {
    for (Message<> step : {msg::kPlotBanquet, msg::kPlotPavilion, msg::kPlotOath})
        ApplyPlotStep(RunMessageForResult(step));
    if (const int outcome = RunMessageForResult(msg::kTyrantIsSlain); outcome != 0) ApplyTyrantsDeath(outcome);
    RunAprilDiscontentCheck();
}

void RunLeagueEvents() {
    if (RunMessageForResult(msg::kLeagueIsCalled) != 0) {
        FormLeague();
        RunMessageForResult(msg::kLeagueSwearsOath);
    }
    RunCapitalMove();
}

}  // namespace tessaral
