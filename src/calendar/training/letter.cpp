/*
 * Writes and shows the letter that a trainee sends home, and lets its bearer ask for a post. The
 * bearer is settled first, because the letter may mention him. WriteLetter then gathers
 * observations from the city's records, in a fixed order and up to a limit, and wraps them between
 * an opening and an ending. The bearer is heard once the letter has been shown.
 */
#include "calendar/training/letter.h"

#include <algorithm>

#include "calendar/presenter/narration.h"
#include "calendar/training/trainee.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"
#include "framework/base/random.h"
#include "framework/text/text_layout.h"
#include "messages/calendar/officers.h"
#include "messages/calendar/training.h"

namespace tessaral {
namespace {

constexpr int kBearerChance = 20;
constexpr std::size_t kMostObservations = 2;
constexpr int kLetterColumns = 60;
constexpr int kLoyaltyBeyondDoubt = 80;
// Inclusive: at 50 the people are still reported as sullen, at 51 no longer.
constexpr int kMostLoyaltyOfSullenCity = 50;
constexpr int kLeastNotableAbility = 85;

using Lines = std::vector<std::string>;
using Observation = std::optional<std::string>;

OfficerId PickOfficial(const Trainee& trainee, const OfficerKey& key) {
    // Looks among the officers who serve in the city. A key of 0 rules an officer out, so the
    // callers give every candidate at least 1.
    return PickHighest(CollectCityOfficers(OfficerFilter::kVassals, trainee.city), key);
}

Observation ObserveAgent(const Trainee& trainee) {
    const OfficerId agent = PickOfficial(trainee, [&](OfficerId officer) {
        // Agents planted by the trainee's own force are left out, so the letter does not name them
        // as foreign ones.
        const bool foreign = IsPlantedAgent(officer) && !IsPlantedAgentOf(officer, GetOfficerForce(trainee.officer));
        // The highest of random keys is a random pick among the candidates. The 1 keeps a draw of
        // 0 from counting as a refusal.
        return foreign ? RandomBelow(kOfficerCount) + 1 : 0;
    });
    if (IsNoOfficer(agent)) return std::nullopt;
    // The ruler named is that of the agent's holding force, where the other observations use
    // GetOfficerRuler.
    return FormatMessage(msg::kLetterOnAgent, trainee.officer, agent, GetForceRuler(GetOfficerHoldingForce(agent)));
}

Observation ObserveHermit(const Trainee& trainee) {
    const OfficerId hermit = PickOfficial(
        trainee, [](OfficerId officer) { return IsSpecialPerson(officer) ? RandomBelow(kOfficerCount) + 1 : 0; });
    if (IsNoOfficer(hermit)) return std::nullopt;
    return FormatMessage(msg::kLetterOnHermit, trainee.officer, hermit, GetOfficerRuler(hermit));
}

Observation ObserveWaverer(const Trainee& trainee) {
    const OfficerId waverer = PickOfficial(trainee, [](OfficerId officer) {
        const int loyalty = GetOfficerLoyalty(officer);
        // The least loyal man scores highest, so loyalty 40 comes before 60. From 80 upwards
        // nobody counts as wavering.
        return IsOrdinaryStranger(officer) && loyalty < kLoyaltyBeyondDoubt ? kMaxLoyalty - loyalty : 0;
    });
    if (IsNoOfficer(waverer)) return std::nullopt;
    return FormatMessage(msg::kLetterOnWaverer, trainee.officer, waverer, GetOfficerRuler(waverer));
}

Observation ObservePeople(const Trainee& trainee) {
    if (GetCityLoyalty(trainee.city) > kMostLoyaltyOfSullenCity) return std::nullopt;
    return FormatMessage(msg::kLetterOnPeople, trainee.city, trainee.officer, trainee.ruler);
}

Observation ObserveCity(const Trainee& trainee) {
    return FormatMessage(msg::kLetterOnCity, trainee.city, trainee.officer);
}

Observation ObserveTalent(const Trainee& trainee) {
    const OfficerId talent = PickOfficial(trainee, [](OfficerId officer) {
        // One ability or charm of 85 makes a man notable, but the average decides among the
        // notable. A man with 84 in everything is passed over.
        const bool notable = std::max(GetOfficerBestAbility(officer), GetOfficerCharm(officer)) >= kLeastNotableAbility;
        return IsOrdinaryStranger(officer) && notable ? GetOfficerAverageAbilityOf(officer) : 0;
    });
    if (IsNoOfficer(talent)) return std::nullopt;
    return FormatMessage(msg::kLetterOnTalent, trainee.officer, talent);
}

/// The most telling first. A plain description of the city is always to be had.
Lines CollectCityObservations(const Trainee& trainee) {
    Lines lines;
    // ObserveCity always yields a line, so ObserveTalent is reached only when the four before it
    // found nothing. If just one of them did, the city's description is the second line and ends
    // the loop.
    for (const auto observe :
         {ObserveAgent, ObserveHermit, ObserveWaverer, ObservePeople, ObserveCity, ObserveTalent}) {
        if (const Observation line = observe(trainee)) lines.push_back(*line);
        if (lines.size() == kMostObservations) break;
    }
    return lines;
}

std::string WriteLetter(const Trainee& trainee, OfficerId bearer) {
    const OfficerId officer = trainee.officer;
    std::string letter = FormatMessage(msg::kLetterOpening, trainee.city, officer);
    Lines lines = CollectCityObservations(trainee);
    // A letter falls short of the full number only when the city's description is all there is.
    // The bearer is mentioned in a full letter alone.
    if (lines.size() == kMostObservations) {
        lines.push_back(FormatMessage(msg::kLetterClosing, officer, trainee.ruler));
        if (!IsNoOfficer(bearer)) lines.push_back(FormatMessage(msg::kLetterOnBearer, officer, bearer));
    } else {
        lines.push_back(
            FormatMessage(IsCityUnowned(trainee.city) ? Message<2>(msg::kLetterOnEmptyCity) : msg::kLetterOnDullCity,
                          officer, trainee.ruler));
    }
    // The lines are joined before wrapping, so each observation starts on a new line and is then
    // broken at the column limit.
    for (const std::string& line : lines) letter += '\n' + line;
    return WrapText(letter, kLetterColumns).text;
}

void HearBearer(const Trainee& trainee, OfficerId bearer) {
    Speaker applicant(bearer);
    applicant.SayBriefly(msg::kApplicantAsks, bearer, trainee.ruler);
    // A refusal ends here, before Recruit, and the bearer remains a free officer.
    if (!Ask(msg::kAskHireApplicant, trainee.ruler))
        return applicant.Say(msg::kApplicantTurnedDown, bearer, trainee.ruler);
    trainee.Recruit(bearer);
    applicant.Say(msg::kBearerHired, bearer, trainee.officer);
}

}  // namespace

void ReportForeignCity(const Trainee& trainee) {
    // MeetStranger already leaves out agents and special persons, so the test accepts everyone
    // else. Even when the chance succeeds, a city without such a man sends the letter without a
    // bearer.
    const OfficerId bearer =
        trainee.Chance(kBearerChance) ? trainee.MeetStranger([](OfficerId) { return true; }) : kNoOfficer;
    if (IsNoOfficer(bearer)) {
        Tell(msg::kLetterArrives, trainee.ruler, trainee.officer);
    } else {
        Tell(msg::kLetterBearerArrives, trainee.ruler, bearer);
        Speak(bearer, msg::kLetterHandedOver, trainee.officer, trainee.ruler);
    }
    // Shown before HearBearer, so the player has read the letter when the question of hiring
    // comes.
    GetEventPresenter().ShowOkBox(WriteLetter(trainee, bearer), std::nullopt);
    if (!IsNoOfficer(bearer)) HearBearer(trainee, bearer);
}

}  // namespace tessaral
