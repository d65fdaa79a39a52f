#include "calendar/training/deeds.h"

#include "calendar/offers/treasures.h"
#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/records/formations.h"
#include "core/records/game_state.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/standing.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/calendar/training.h"

namespace tessaral {
namespace {

constexpr int kFirstMonthOfDrought = 2;
constexpr int kLastMonthOfDrought = 6;
constexpr int kTreasureExperience = 750;
constexpr int kTrainAloneChance = 20;
constexpr int kAbilityShuffleSwaps = 30;

struct Ability {
    std::string_view name;
    int (*get)(OfficerId);
    int (*add)(OfficerId, int);
};

constexpr Ability kWar{"武力"_big5, GetOfficerBaseWar, AddOfficerWar};
constexpr Ability kIntelligence{"智力"_big5, GetOfficerBaseIntelligence, AddOfficerIntelligence};
constexpr Ability kPolitics{"政治力"_big5, GetOfficerBasePolitics, AddOfficerPolitics};
constexpr Ability kCharm{"魅力"_big5, GetOfficerCharm, AddOfficerCharm};

bool CanImprove(const Trainee& trainee, const Ability& ability) {
    return ability.get(trainee.officer) < kMostTrainedAbility;
}

bool RollGain(const Trainee& trainee, const Ability& ability, int percent) {
    if (!CanImprove(trainee, ability) || !trainee.Chance(percent)) return false;
    ability.add(trainee.officer, 1);
    return true;
}

/// One without the art to help may still be moved to try.
bool RollCompassion(const Trainee& trainee, int ability) {
    return trainee.Chance(3 * GetOfficerHonour(trainee.officer) + ability / 2);
}

/// A villager turns to the trainee, who answers him.
struct Appeal {
    Appeal(const Trainee& trainee, Message<1> plea)
        : villager(kGenericCommoner1, SpeechPlace::kLower), hero(trainee.officer, SpeechPlace::kUpper) {
        villager.Say(plea, trainee.officer);
    }

    Speaker villager;
    Speaker hero;
};

void TellReliefOutcome(const Trainee& trainee, bool success, bool charm_gained) {
    if (charm_gained) TellGoodNews(msg::kAbilityGained, trainee.officer, kCharm.name);
    TellOutcome(success, success ? msg::kTrainingFruitful : msg::kTrainingHumbling, trainee.officer);
}

void ShowRainPrayer(const Trainee& trainee, bool skilled, bool success) {
    Tell(msg::kTraineeFindsDrought, trainee.city, trainee.officer);
    Appeal appeal(trainee, msg::kDroughtPlea);
    appeal.hero.Say(msg::kDroughtAnswer, trainee.officer);
    appeal.hero.Say(skilled ? msg::kRainRite : msg::kRainPlea);
    appeal.hero.Say(success ? msg::kRainFalls : msg::kRainStaysAway);
    appeal.villager.Say(success ? msg::kDroughtThanks : msg::kDroughtConsolation);
}

void ShowNursing(const Trainee& trainee, bool skilled) {
    Tell(msg::kTraineeFindsPlague, trainee.city, trainee.officer);
    Appeal appeal(trainee, msg::kSickTownPlea);
    appeal.hero.Say(msg::kPlagueAnswer, trainee.officer);
    appeal.hero.Say(skilled ? msg::kPlagueRemedy : msg::kPlagueNursing);
    appeal.villager.Say(msg::kPlagueThanks, trainee.officer);
}

void ShowHeirloom(const Trainee& trainee, ItemId item) {
    const OfficerId officer = trainee.officer;
    Tell(msg::kTraineeHelpsOldMan, trainee.city, officer);
    Appeal appeal(trainee, msg::kOldManThanks);
    appeal.hero.Say(msg::kTraineeMakesLightOfIt, officer);
    appeal.villager.Say(msg::kOldManOffersHeirloom, officer, GetItemName(item));
    appeal.hero.Say(msg::kTraineeDeclinesHeirloom, officer);
    appeal.villager.Say(msg::kOldManInsists, officer);
    appeal.hero.Say(msg::kTraineeTakesHeirloom, officer);
}

void ShowRiverFight(const Trainee& trainee, bool success, bool learned) {
    Tell(msg::kTraineeTakesFerry, trainee.city, trainee.officer);
    Appeal appeal(trainee, msg::kPiratesPlea);
    appeal.hero.Say(msg::kPiratesAnswer);
    appeal.hero.Say(success ? msg::kPiratesBeaten : msg::kPiratesEscape);
    if (learned) {
        appeal.hero.Say(msg::kNavalInsight);
        TellGoodNews(msg::kFormationLearned, trainee.officer, GetFormationFullName(Formation::kNaval));
    }
    appeal.villager.Say(success ? msg::kPiratesThanks : msg::kPiratesConsolation);
}

/// The ability that has grown; null when none has.
const Ability* TrainBody(const Trainee& trainee) {
    return RollGain(trainee, kWar, GetOfficerValour(trainee.officer) / 2 + 2) ? &kWar : nullptr;
}

const Ability* TrainMind(const Trainee& trainee) {
    if (!trainee.Chance(GetOfficerCalm(trainee.officer) / 2 + 2)) return nullptr;
    std::vector<const Ability*> abilities;
    for (const Ability* ability : {&kIntelligence, &kPolitics, &kCharm}) {
        if (CanImprove(trainee, *ability)) abilities.push_back(ability);
    }
    if (abilities.empty()) return nullptr;
    ShuffleWords(abilities, kAbilityShuffleSwaps);
    abilities.front()->add(trainee.officer, 1);
    return abilities.front();
}

void ShowRetreat(const Trainee& trainee, bool body, bool gained) {
    Tell(msg::kTraineeWithdraws, trainee.city, trainee.officer);
    Speaker hermit(trainee.officer);
    hermit.Say(msg::kRetreatBegins);
    hermit.Say(body ? msg::kRetreatDrills : msg::kRetreatStudies);
    hermit.Say(gained ? msg::kRetreatBreakthrough : msg::kRetreatEnds);
}

}  // namespace

bool RelieveFamine(const Trainee& trainee) {
    const OfficerId officer = trainee.officer;
    if (GetMonth() < kFirstMonthOfDrought || GetMonth() > kLastMonthOfDrought) return false;
    if (!HasCityPoorHarvest(trainee.city) || HasCityTyphoon(trainee.city) || HasCityFlood(trainee.city)) return false;
    const bool skilled =
        HasOfficerSkill(officer, Skill::kPrayForRain) || HasOfficerSkill(officer, Skill::kChangeWeather);
    if (!skilled && !RollCompassion(trainee, GetOfficerCharm(officer))) return false;

    const bool success = skilled || trainee.Draw(3) == 0;
    const bool charm_gained = success && RollGain(trainee, kCharm, 50);
    if (success) {
        trainee.GainExperience(1500, 500);
        ClearCityPoorHarvest(trainee.city);
    } else {
        trainee.GainExperience(500, 250);
    }
    if (trainee.watched) {
        ShowRainPrayer(trainee, skilled, success);
        TellReliefOutcome(trainee, success, charm_gained);
    }
    return true;
}

bool RelievePlague(const Trainee& trainee) {
    const OfficerId officer = trainee.officer;
    if (GetMonth() == 1 || !HasCityPlague(trainee.city)) return false;
    const bool skilled = HasOfficerSkill(officer, Skill::kHeal) || HasOfficerSkill(officer, Skill::kHermitCure) ||
                         OwnsSpecialBook(officer);
    if (!skilled && !RollCompassion(trainee, GetOfficerIntelligence(officer))) return false;

    const bool charm_gained = RollGain(trainee, kCharm, 50);
    ClearCityPlague(trainee.city);
    trainee.GainExperience(1500, 500);
    if (trainee.watched) {
        ShowNursing(trainee, skilled);
        TellReliefOutcome(trainee, true, charm_gained);
    }
    return true;
}

bool FindTreasure(const Trainee& trainee) {
    const OfficerId officer = trainee.officer;
    if (IsSpecialPerson(officer) || trainee.months_left != kMonthsLeftAtFirstEvent || GetOfficerItemSet(officer) != 0)
        return false;
    if (!trainee.Chance(GetOfficerCharm(officer) / 3 + 1)) return false;
    const ItemId item = PickUnownedTreasure(false);
    if (IsNoItem(item)) return false;

    GiveItem(item, officer);
    AddOfficerExperience(officer, kTreasureExperience);
    if (trainee.watched) ShowHeirloom(trainee, item);
    return true;
}

bool FightRiverPirates(const Trainee& trainee) {
    const OfficerId officer = trainee.officer;
    const int war = GetOfficerWar(officer);
    if (OfficerKnowsFormation(officer, Formation::kNaval) || !trainee.Chance(war * 2 / 3 + 1) ||
        !IsCityWaterside(trainee.city))
        return false;

    const bool success = 75 + trainee.Draw(25) < war + trainee.Draw(5 * GetOfficerValour(officer));
    const bool learned = success && trainee.Chance((3 * GetOfficerIntelligence(officer) + 2 * war) / 10);
    if (success) {
        trainee.GainExperience(1500, 250);
        AddOfficerFame(officer, 500 + trainee.Draw(100));
    } else {
        trainee.GainExperience(200, 100);
    }
    if (learned) SetOfficerKnownFormation(officer, Formation::kNaval);
    if (trainee.watched) {
        ShowRiverFight(trainee, success, learned);
        TellOutcome(success, success ? msg::kTrainingWinsName : msg::kTrainingHumbling, officer);
    }
    return true;
}

bool TrainAlone(const Trainee& trainee) {
    if (!trainee.Chance(kTrainAloneChance)) return false;
    trainee.GainExperience(1500, 250);
    const int daring = RandomBelow(7) + 7 * GetOfficerValour(trainee.officer) + 1;
    const int patience = RandomBelow(7) + 7 * GetOfficerCalm(trainee.officer) + 1;
    const bool body = trainee.Chance(RatioPercent(daring, patience));
    const Ability* gained = body ? TrainBody(trainee) : TrainMind(trainee);
    if (trainee.watched) {
        ShowRetreat(trainee, body, gained != nullptr);
        if (gained != nullptr) TellGoodNews(msg::kAbilityGained, trainee.officer, gained->name);
        Tell(msg::kTrainingFruitful, trainee.officer);
    }
    return true;
}

}  // namespace tessaral
