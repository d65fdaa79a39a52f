/*
 * Plays out four meetings between a trainee and the free officers of the city he is in. An event
 * returns false before it changes any officer if its month, its chance or its company is wanting,
 * so the caller can try another. Once it happens, gains go straight into the officer records,
 * whoever the ruler is. The Show functions just narrate, and run for a watched trainee alone. A
 * stranger won over passes through Recommend last, when the scene has been shown.
 */
#include "calendar/training/encounters.h"

#include <algorithm>

#include "calendar/presenter/narration.h"
#include "calendar/training/trainee.h"
#include "core/records/formations.h"
#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"
#include "core/rules/turn_random.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/calendar/officers.h"
#include "messages/calendar/training.h"

namespace tessaral {
namespace {

// These three are percentages that an event does not happen, so a larger number makes it rarer.
constexpr int kChanceOfNoTeacher = 40;
constexpr int kChanceOfNoAcquaintance = 30;
constexpr int kChanceOfNoBandits = 60;
// This limit is inclusive and the next is not: a friend may stand at 20, but at 25 respect is
// already barred.
constexpr int kMostDistanceOfFriend = 20;
constexpr int kDistanceBarringRespect = 25;
constexpr int kMostCalmOfBandit = 3;
constexpr int kMostPoliticsOfBandit = 30;
constexpr int kLeastHonourToRepent = 5;

// Returns the player's answer and leaves the recruiting to Recommend. The applicant hears the
// verdict before he is enrolled.
bool AskRecruit(const Trainee& trainee, OfficerId stranger, Message<3> request) {
    Tell(msg::kRecruitArrives, stranger, trainee.officer, trainee.ruler);
    Speaker applicant(stranger);
    applicant.SayBriefly(request, stranger, trainee.officer, trainee.ruler);
    const bool hired = Ask(msg::kAskHireRecruit, trainee.ruler);
    applicant.Say(hired ? msg::kApplicantHired : msg::kApplicantTurnedDown, stranger, trainee.ruler);
    return hired;
}

/// A computer ruler takes whomever he is sent.
void Recommend(const Trainee& trainee, OfficerId stranger, Message<3> request) {
    // The order of the two tests matters: for an unwatched trainee AskRecruit is never reached,
    // and no question appears. A stranger whom the player turns down is not recruited and stays as
    // he was.
    if (!trainee.watched || AskRecruit(trainee, stranger, request)) trainee.Recruit(stranger);
}

bool CouldRespect(OfficerId a, OfficerId b) { return GetCompatibilityDistance(a, b) < kDistanceBarringRespect; }

// The teacher

OfficerId PickTeacher(const Trainee& trainee) {
    // The key puts special persons first, then intelligence, then age. A special person of
    // intelligence 80 aged 60 scores 28060, and an ordinary man of 95 aged 40 scores 9540. Age
    // decides only between equal minds, as long as it stays below 100.
    return PickHighest(CollectCityOfficers(OfficerFilter::kFree, trainee.city), [&](OfficerId teacher) {
        const int intelligence = GetOfficerIntelligence(teacher);
        // A key of 0 rules a man out. Equal intelligence is not enough, so a teacher is always
        // cleverer than his pupil.
        if (IsPlantedAgent(teacher) || intelligence <= GetOfficerIntelligence(trainee.officer)) return 0;
        return (IsSpecialPerson(teacher) ? 20000 : 0) + intelligence * 100 + GetOfficerAge(teacher);
    });
}

// The pupil's last words cover both gains at once: either one enlightens him. MeetTeacher names
// the gains afterwards.
void ShowLesson(const Trainee& trainee, OfficerId teacher, bool learned, bool wiser) {
    const OfficerId officer = trainee.officer;
    Tell(msg::kTraineeVisitsTeacher, trainee.city, officer, teacher);
    Speaker pupil(officer, SpeechPlace::kLower);
    pupil.Say(msg::kPupilAsks, officer, teacher);
    Speaker master(teacher, SpeechPlace::kUpper);
    master.Say(msg::kTeacherLectures, teacher, officer);
    if (learned) master.Say(msg::kTeacherShowsFormation, officer, teacher);
    pupil.Say(learned || wiser ? msg::kPupilEnlightened : msg::kPupilPuzzled, officer, teacher);
}

// The acquaintance

void ShowFriendship(const Trainee& trainee, OfficerId stranger) {
    // The stranger agrees here before the ruler has been asked, so a player may still turn him
    // down in Recommend.
    const OfficerId officer = trainee.officer;
    Tell(msg::kTraineeMeetsFriend, trainee.city, stranger, officer);
    Speaker traveller(officer, SpeechPlace::kUpper);
    Speaker companion(stranger, SpeechPlace::kLower);
    traveller.Say(msg::kFriendGreeted, officer, stranger);
    companion.Say(msg::kFriendHasNoMaster, stranger, officer);
    traveller.Say(msg::kFriendPitied, officer, stranger);
    traveller.Say(msg::kFriendInvited, officer, stranger, trainee.ruler);
    companion.Say(msg::kFriendAgrees, stranger, officer, trainee.ruler);
}

// The bout

enum class Bout { kClearLoss, kCloseLoss, kWin, kClearWin };

// The opponent speaks the verdict, the notice concerns the trainee, and the fame is a base to
// which RewardBout adds a share of the fame gap.
struct BoutResult {
    Message<2> verdict;
    Message<1> notice;
    int fame;
};

// Indexed by ToNumber(bout), so the rows must stay in the order of Bout.
constexpr BoutResult kBoutResults[] = {
    {msg::kBoutClearLoss, msg::kTrainingHumbling, 0},
    {msg::kBoutCloseLoss, msg::kTrainingWinsName, 100},
    {msg::kBoutWin, msg::kTrainingWinsName, 200},
    {msg::kBoutClearWin, msg::kTrainingWinsRenown, 400},
};

int DrawBoutScore(OfficerId officer) {
    // With war 80 and valour 4 the score runs from 80 to 114. The 15 leaves some luck even to a
    // man without valour.
    return GetOfficerWar(officer) + RandomBelow(5 * GetOfficerValour(officer) + 15);
}

Bout FightBout(OfficerId officer, OfficerId opponent) {
    // The trainee's score is drawn in a statement of its own because C++ does not fix the order in
    // which the two sides of a subtraction are evaluated. In one expression, either man might get
    // the first draw.
    const int score = DrawBoutScore(officer);
    const int lead = score - DrawBoutScore(opponent);
    // A lead of 0 to 25 is a win and 26 or more a clear one; -1 to -15 is a close loss and -16 or
    // less a clear one. A tie goes to the trainee.
    if (lead >= 0) return lead > 25 ? Bout::kClearWin : Bout::kWin;
    return lead < -15 ? Bout::kClearLoss : Bout::kCloseLoss;
}

/// True when he has grown stronger, which only beating his better can do.
bool RewardBout(const Trainee& trainee, OfficerId opponent, Bout bout) {
    const OfficerId officer = trainee.officer;
    // Taken once, before his fame rises, and used for both rewards. It is 0 when the opponent is
    // no more famous than he.
    const int fame_gap = SubFloorZero(GetOfficerFame(opponent), GetOfficerFame(officer));
    // The outcome's number scales the reward, from 0 for a clear loss to 3 for a clear win. With a
    // fame gap of 2000, a plain win gives 200 + 800 + 200 = 1200 experience and 100 + 200 = 300
    // fame.
    AddOfficerExperience(officer, fame_gap / 10 + 400 * ToNumber(bout) + 200);
    if (bout != Bout::kClearLoss) AddOfficerFame(officer, fame_gap / 20 + kBoutResults[ToNumber(bout)].fame);

    // Base war counts here, while the bout itself was fought with GetOfficerWar. A man of 80 can
    // rise to 81 by beating one of 85, but gains nothing from another of 80, and at 99 nothing
    // from anyone. A plain win needs luck as well.
    const bool stronger = GetOfficerBaseWar(officer) < std::min(kMostTrainedAbility, GetOfficerBaseWar(opponent)) &&
                          (bout == Bout::kClearWin || (bout == Bout::kWin && trainee.Chance(50)));
    if (stronger) AddOfficerWar(officer, 1);
    return stronger;
}

// Called after the bout is settled and rewarded; it tells the result and decides nothing.
void ShowBout(const Trainee& trainee, OfficerId opponent, Bout bout, bool won_over) {
    const OfficerId officer = trainee.officer;
    const BoutResult& result = kBoutResults[ToNumber(bout)];
    Tell(msg::kTraineeSeeksBout, trainee.city, opponent, officer);
    Speaker challenger(officer, SpeechPlace::kLower);
    challenger.Say(msg::kBoutAsked, officer, opponent);
    Speaker champion(opponent, SpeechPlace::kUpper);
    champion.Say(msg::kBoutGranted, opponent, officer);
    challenger.Say(msg::kBoutBegins, officer, opponent);
    champion.Say(msg::kBoutRages, opponent, officer);
    champion.Say(result.verdict, opponent, officer);
    // A close loss is told as a success, in step with RewardBout, which grants fame for it too.
    TellOutcome(bout != Bout::kClearLoss, result.notice, officer);
    if (!won_over) return;
    champion.Say(msg::kBeatenManOffers, opponent, officer);
    challenger.Say(msg::kBeatenManSentHome, officer, opponent);
}

// The bandits

void ShowBanditPlea(const Trainee& trainee, OfficerId chief) {
    Tell(msg::kTraineeFindsBandits, trainee.city, trainee.officer);
    Speaker villager(kGenericCommoner1, SpeechPlace::kLower);
    // The conversion gives both arms of the conditional one type. The chief is passed along even
    // when there is none.
    villager.Say(IsNoOfficer(chief) ? Message<2>(msg::kBanditsPlea) : msg::kBanditChiefPlea, trainee.officer, chief);
    Speaker(trainee.officer, SpeechPlace::kUpper).Say(msg::kBanditsAnswer);
}

void ShowChiefRepenting(const Trainee& trainee, OfficerId chief) {
    Speaker bandit(chief, SpeechPlace::kLower);
    bandit.Say(msg::kBanditChiefYields, chief, trainee.officer);
    Speaker(trainee.officer, SpeechPlace::kUpper).Say(msg::kBanditChiefSpared, trainee.officer, chief);
}

// The chief may be none. In that case won_over must be false, since ShowChiefRepenting lets him
// speak.
void ShowBanditFight(const Trainee& trainee, OfficerId chief, bool success, bool won_over) {
    const OfficerId officer = trainee.officer;
    ShowBanditPlea(trainee, chief);
    TellOutcome(success, success ? msg::kBanditDenRouted : msg::kBanditsPrevail, officer);
    if (won_over) ShowChiefRepenting(trainee, chief);
    TellOutcome(success, success ? msg::kTrainingWinsName : msg::kTrainingHumbling, officer);
    Speaker villager(kGenericCommoner1, SpeechPlace::kLower);
    villager.Say(success ? msg::kBanditsThanks : msg::kBanditsConsolation, officer);
    if (success) Speaker(officer, SpeechPlace::kUpper).Say(msg::kHeroMovesOn);
}

// All three must hold. Calm 2, war 70, intelligence 40 and politics 25 make a chief; politics 31
// would not. MeetStranger has already left out agents and special persons.
bool CouldLeadBandits(OfficerId officer) {
    return GetOfficerCalm(officer) <= kMostCalmOfBandit && GetOfficerWar(officer) >= GetOfficerIntelligence(officer) &&
           GetOfficerPolitics(officer) <= kMostPoliticsOfBandit;
}

}  // namespace

bool MeetTeacher(const Trainee& trainee) {
    const OfficerId officer = trainee.officer;
    // A trainee at the limit of intelligence or experience meets no teacher, even if there is a
    // formation he could still learn.
    if (trainee.Chance(kChanceOfNoTeacher) || GetOfficerBaseIntelligence(officer) >= kMostTrainedAbility ||
        GetOfficerExperience(officer) >= kMaxExperience) {
        return false;
    }
    const OfficerId teacher = PickTeacher(trainee);
    if (IsNoOfficer(teacher)) return false;
    const Formation lesson = PickRandomFormation(officer, teacher, true);
    // Without a formation to teach there is no lesson, and so no experience or intelligence
    // either.
    if (IsNoFormation(lesson)) return false;

    // The teacher counts double: a pupil of 60 with a teacher of 90 has (60 + 180) / 3 = 80
    // percent. It is worked out before the lesson can raise the pupil's intelligence.
    const int understanding = (GetOfficerIntelligence(officer) + 2 * GetOfficerIntelligence(teacher)) / 3;
    const bool learned = TurnChancePercent(understanding, officer, teacher);
    const bool wiser = IsSpecialPerson(teacher) || trainee.Chance(25);
    if (learned) SetOfficerKnownFormation(officer, lesson);
    if (wiser) AddOfficerIntelligence(officer, 1);
    // The 1000 to 1199 points come whether or not he learned anything.
    trainee.GainExperience(1000, 200);
    if (trainee.watched) {
        ShowLesson(trainee, teacher, learned, wiser);
        if (learned) TellGoodNews(msg::kFormationLearned, officer, GetFormationFullName(lesson));
        if (wiser) TellGoodNews(msg::kAbilityGained, officer, "智力"_big5);
        Tell(msg::kTrainingFruitful, officer);
    }
    return true;
}

bool MakeAcquaintance(const Trainee& trainee) {
    // Tied to the first event month, so this cannot happen in the second.
    if (trainee.months_left != kMonthsLeftAtFirstEvent || trainee.Chance(kChanceOfNoAcquaintance)) return false;
    const OfficerId stranger =
        PickHighest(CollectCityOfficers(OfficerFilter::kFree, trainee.city), [&](OfficerId candidate) {
            // The closest man wins: distance 5 gives 995 and distance 20 gives 980. Anyone who
            // shuns the trainee's force is left out, as he would be asked to join it.
            const int distance = GetCompatibilityDistance(trainee.officer, candidate);
            const bool congenial = IsOrdinaryStranger(candidate) && distance <= kMostDistanceOfFriend &&
                                   GetOfficerShunnedForce(candidate) != GetOfficerForce(trainee.officer);
            return congenial ? 1000 - distance : 0;
        });
    if (IsNoOfficer(stranger)) return false;

    if (trainee.watched) ShowFriendship(trainee, stranger);
    // Earned by the meeting itself, so a ruler who refuses the friend does not take it away.
    trainee.GainExperience(750, 250);
    Recommend(trainee, stranger, msg::kFriendApplies);
    return true;
}

bool Spar(const Trainee& trainee) {
    const OfficerId officer = trainee.officer;
    const int war = GetOfficerWar(officer);
    // The stronger he is, the likelier a bout: war 90 gives 90 * 2 / 3 + 1 = 61 percent.
    // Multiplying first keeps the division from losing more than a fraction.
    if (trainee.months_left != kMonthsLeftAtSecondEvent || !trainee.Chance(war * 2 / 3 + 1)) return false;
    const OfficerId opponent =
        trainee.MeetStranger([&](OfficerId stranger) { return GetOfficerWar(stranger) >= war - 10; });
    if (IsNoOfficer(opponent)) return false;

    // The bout is decided before RewardBout, which may raise the war that the scores are drawn
    // from.
    const Bout bout = FightBout(officer, opponent);
    const bool stronger = RewardBout(trainee, opponent, bout);
    const bool won_over = bout == Bout::kClearWin && CouldRespect(officer, opponent);
    if (trainee.watched) {
        ShowBout(trainee, opponent, bout, won_over);
        if (stronger) TellGoodNews(msg::kAbilityGained, officer, "武力"_big5);
    }
    if (won_over) Recommend(trainee, opponent, msg::kBeatenManApplies);
    return true;
}

bool FightBandits(const Trainee& trainee) {
    if (trainee.Chance(kChanceOfNoBandits)) return false;
    const OfficerId officer = trainee.officer;
    const OfficerId chief = trainee.MeetStranger(CouldLeadBandits);
    // Bandits without a chief pose a threat of 20 to 119; a chief adds his war, so one of 70 makes
    // it 90 to 189.
    const int threat = (IsNoOfficer(chief) ? 0 : GetOfficerWar(chief)) + TurnRandomBelow(100, chief, kNoOfficer) + 20;
    // The trainee must exceed the threat, so a tie is lost. With war 80 and valour 5 he musters 80
    // to 129.
    const bool success = threat < GetOfficerWar(officer) + trainee.Draw(10 * GetOfficerValour(officer));
    if (success) {
        trainee.GainExperience(1250, 250);
        AddOfficerFame(officer, 400 + trainee.Draw(100));
    } else {
        // Defeat still teaches him 200 to 299 points, but brings no fame.
        trainee.GainExperience(200, 100);
    }

    // The test for a chief stands before those that look up his compatibility and honour, so they
    // are never asked about no officer.
    const bool won_over = success && !IsNoOfficer(chief) && CouldRespect(officer, chief) &&
                          GetOfficerHonour(chief) >= kLeastHonourToRepent;
    if (trainee.watched) ShowBanditFight(trainee, chief, success, won_over);
    if (won_over) Recommend(trainee, chief, msg::kBeatenManApplies);
    return true;
}

}  // namespace tessaral
