/*
 * Rolls for death from old age among the officers of each city and settles what the dead leave
 * behind. A death first tries its own scripted story, and failing that the officer may teach his
 * formations to a relative. Only then does ApplyNaturalDeath announce him, return his soldiers,
 * take him out of play and fill his governorship. The legacy has to come before the removal,
 * because it reads the dying man's force, items and formations.
 */
#include "calendar/officers/deaths.h"

#include <algorithm>

#include "calendar/history/event_steps.h"
#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/formations.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/governors.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "core/world/cast.h"
#include "core/world/cities.h"
#include "framework/base/random.h"
#include "messages/calendar/officers.h"
#include "messages/events/shu.h"
#include "messages/events/wu.h"

namespace tessaral {
namespace {

constexpr int kChanceOfNoLegacy = 30;

// Two deaths are stories of their own.

void AfterZhugeLiang(OfficerId dying, int /*outcome*/) {
    for (PersonId person : {cast::kJiangWan, cast::kFeiYi, cast::kJiangWei}) {
        const OfficerId successor = FindOfficerByPortrait(person);
        if (!IsNoOfficer(successor)) AddOfficerLoyalty(successor, kMaxLoyalty);
    }
    const OfficerId pupil = FindOfficerByPortrait(cast::kJiangWei);
    // The book changes hands while its owner is still in play, since he is removed only after the
    // story.
    if (!IsNoOfficer(pupil) && DoesOfficerOwnItem(dying, item::kTwentyFourChapters))
        GiveItem(item::kTwentyFourChapters, pupil);
}

void AfterZhangHong(OfficerId /*dying*/, int outcome) {
    constexpr int kAdviceTaken = 1;
    // Another nonzero outcome still counts as a story told, but it brings none of these rewards.
    if (outcome != kAdviceTaken) return;
    AddCityLoyalty(cities::kJianye, 10);
    // The city gains its loyalty even when neither man is in play. The lord may also be without a
    // force, and then there is no reputation to raise.
    if (const OfficerId lord = FindOfficerByPortrait(cast::kSunQuan); !IsNoOfficer(lord)) {
        MoveWithoutChangingSides(lord, cities::kJianye);
        if (!IsNoForce(GetOfficerForce(lord))) AddForceReputation(GetOfficerForce(lord), 50);
    }
    if (const OfficerId minister = FindOfficerByPortrait(cast::kZhangZhao); !IsNoOfficer(minister)) {
        MoveWithoutChangingSides(minister, cities::kJianye);
        AddOfficerLoyalty(minister, 10);
    }
}

// Ties a person to his death scene. The script's result is handed to apply, which is called only
// when that result is not zero.
struct SpecialDeath {
    PersonId person;
    Message<1> script;
    void (*apply)(OfficerId dying, int outcome);
};

constexpr SpecialDeath kSpecialDeaths[] = {
    {cast::kZhugeLiang, msg::kZhugeLiangsLastWords, AfterZhugeLiang},
    {cast::kZhangHong, msg::kZhangHongsLastLetter, AfterZhangHong},
};

// A result of 0 means that the story did not take place. The caller then falls back on the
// ordinary legacy of formations, as it does for an officer without a script.
bool RunSpecialDeathScript(OfficerId officer) {
    for (const SpecialDeath& death : kSpecialDeaths) {
        if (GetOfficerPortrait(officer) != death.person) continue;
        const int outcome = RunMessageForResult(death.script, officer);
        if (outcome != 0) death.apply(officer, outcome);
        return outcome != 0;
    }
    return false;
}

// A father may hand down his formations.

int ScoreFormationHeir(OfficerId heir, OfficerId dying) {
    // Kinship is stored as the portrait of the relative, so it is compared with the dying man's
    // portrait and not with his officer id.
    if (GetOfficerRelative(heir) != GetOfficerPortrait(dying)) return 0;
    // Zero rules out an heir who has nothing to learn from him. The added 1 keeps a kinsman with
    // an average ability of 0 apart from that.
    return IsNoFormation(PickRandomFormation(heir, dying, false)) ? 0 : GetOfficerAverageAbilityOf(heir) + 1;
}

void ShowSickbed(OfficerId dying, OfficerId heir) {
    Speaker elder(dying, SpeechPlace::kUpper);
    Speaker younger(heir, SpeechPlace::kLower);
    younger.Say(msg::kHeirAtSickbed, dying);
    elder.Say(msg::kElderKnowsHisTime);
    younger.Say(msg::kHeirProtests, heir, dying);
    elder.Say(msg::kElderLooksBack, dying);
    elder.Say(msg::kElderWillTeach, dying);
    younger.Say(msg::kHeirWillLearn);
}

void ShowLastWords(OfficerId dying, OfficerId heir) {
    Speaker elder(dying, SpeechPlace::kUpper);
    Speaker younger(heir, SpeechPlace::kLower);
    elder.Say(msg::kElderHasTaught, dying);
    younger.Say(msg::kHeirHasLearned);
    elder.Say(msg::kElderAtPeace, dying);
}

void RunFormationLegacyDialogue(OfficerId dying, OfficerId heir) {
    Tell(msg::kElderSendsForHeir, dying, heir);
    ShowSickbed(dying, heir);
    Tell(msg::kElderTeachesAllNight, dying, heir);
    ShowLastWords(dying, heir);
    Tell(msg::kElderClosesHisEyes, dying);
    TellGoodNews(msg::kFormationsInherited, heir);
}

void PassOnFormations(OfficerId dying) {
    // Rulers, planted agents and those not in service leave no formations, and 30 percent of the
    // others don't either.
    if (IsPlantedAgent(dying) || !IsOfficerServing(dying) || IsOfficerRuler(dying) || ChancePercent(kChanceOfNoLegacy))
        return;
    const OfficerId heir = PickHighest(CollectForceOfficers(OfficerFilter::kServing, GetOfficerForce(dying)),
                                       [&](OfficerId officer) { return ScoreFormationHeir(officer, dying); });
    if (IsNoOfficer(heir)) return;
    // The dialogue is only for show. An heir in a computer force learns the formations just the
    // same.
    if (IsOfficerOfPlayerForce(dying)) RunFormationLegacyDialogue(dying, heir);
    LearnOfficerFormationsFrom(heir, dying);
}

// The death itself.

void AnnounceVassalDeath(OfficerId officer) {
    const CityId city = GetOfficerCity(officer);
    const OfficerId ruler = GetOfficerRuler(officer);
    const ForceId holder = GetOfficerHoldingForce(officer);
    // A player's agent is reported to his true master, and the general news is then left out.
    // Should he die in the service of a player, the notice of that force's loss appears as well.
    const bool players_agent = IsPlantedAgent(officer) && IsPlayerForce(holder);
    if (IsOfficerOfPlayerForce(officer)) {
        Proclaim(SoundEffect::kFailure, IsOfficerInTraining(officer) ? msg::kOurTraineeDies : msg::kOurOfficerDies,
                 city, ruler, officer);
    } else if (!players_agent) {
        Tell(msg::kOfficerDies, ruler, officer);
    }
    if (players_agent) Proclaim(SoundEffect::kFailure, msg::kOurAgentDies, city, GetForceRuler(holder), officer);
}

void ReplaceDeadGovernor(CityId city) {
    // There may be nobody left in the city to take the post.
    const OfficerId governor = ChooseCityGovernor(city);
    if (!IsNoOfficer(governor) && IsOfficerOfPlayerForce(governor)) Tell(msg::kGovernorSucceeds, city, governor);
}

void ApplyNaturalDeath(OfficerId officer) {
    // Those outside any service go without news, and none of the steps for soldiers or governors
    // apply to them.
    if (IsOfficerFree(officer) || IsOfficerUndiscovered(officer)) return RemoveOfficerFromPlay(officer);
    const bool vassal = !IsOfficerRuler(officer);
    const bool governor = vassal && IsOfficerGovernor(officer);
    // City and governorship must be noted before the removal below. A trainee's soldiers go to the
    // seat of his force instead of his own city.
    const CityId city = IsOfficerInTraining(officer) ? GetForceSeat(GetOfficerForce(officer)) : GetOfficerCity(officer);

    if (vassal) AnnounceVassalDeath(officer);
    ReturnSoldiersToReserve(officer, city, GetOfficerSoldiers(officer));
    RemoveOfficerFromPlay(officer);
    if (governor) ReplaceDeadGovernor(city);
}

bool RollNaturalDeath(OfficerId officer) {
    // A lifespan of 4 puts old age at 35 + 24 = 59. Up to that age the chance is 0, and at 65 it
    // is 3 * 6 = 18 percent.
    const int old_age = 35 + 6 * GetOfficerLifespan(officer);
    return ChancePercent(3 * std::max(GetOfficerAge(officer) - old_age, 0));
}

void RunDeathsInList(CityId city, OfficerFilter list) {
    // The list is drawn up before the first death in it, while a death can change both the place
    // and the status of those who follow. That is why both are tested again before the roll.
    for (OfficerId officer : CollectCityOfficers(list, city)) {
        // An earlier death may have moved him.
        if (GetOfficerCity(officer) != city || !PassesOfficerFilter(officer, list) || !RollNaturalDeath(officer))
            continue;
        if (!RunSpecialDeathScript(officer)) PassOnFormations(officer);
        ApplyNaturalDeath(officer);
    }
}

}  // namespace

void RunNaturalDeaths() {
    using enum OfficerFilter;
    for (CityId city : AllCities()) {
        for (OfficerFilter list : {kTrainees, kFree, kUndiscovered, kServing}) RunDeathsInList(city, list);
    }
}

}  // namespace tessaral
