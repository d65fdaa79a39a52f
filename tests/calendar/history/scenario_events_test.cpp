/*
 * Runs a table of storylines, each a scenario with an optional preparation and the events expected
 * from it. One test plays on until the events have happened, another lets players answer yes or no
 * throughout and looks for repeated questions. Both then read the recorded scene lines to check
 * speakers and pictures. The preparations use the same steps as the events, bringing about
 * conquests, debuts and deaths that history alone would not supply in time.
 */
#include <algorithm>

#include "core/rules/queries.h"
#include "core/script/format_message.h"
#include "messages/events/shu.h"
#include "messages/events/wu.h"
#include "tests/calendar/history/history_test.h"

namespace tessaral {
namespace {

using namespace cast;
using namespace cities;
using namespace msg::event;

/// Someone on the scenario's standby list comes of age and joins the lord.
void Debut(PersonId person, PersonId lord) {
    // People on standby exist only in the scenario's file, so the record is copied into a free
    // slot and entered in a city's hidden list before the lord can take him into service.
    const std::vector<OfficerData> standby = ReadStandbyOfficers(GetScenarioNumber()).value();
    const auto found = std::find_if(standby.begin(), standby.end(),
                                    [person](const OfficerData& data) { return data.profile.portrait == person; });
    // Guards the use of the found record below; a failure leaves this helper but not the test that
    // called it.
    ASSERT_NE(found, standby.end());
    const OfficerId officer = FindFreeOfficerSlot();
    CopyOfficerFromBuffers(officer, *found);
    AddHiddenOfficerToCity(GetOfficerCity(officer), officer);
    ASSERT_TRUE(BringIntoServiceOf(officer, Who(lord)));
}

void LiuBeiTakesHanzhong() {
    const OfficerId holder = GetCityRulerOfficer(kHanzhong);
    // Conquer changes the force of everyone listed in the city, so its ruler is moved out
    // beforehand.
    MoveOfficerToCity(holder, kWudu);
    Conquer(kHanzhong, kLiuBei);
}

void CaoPiSucceeds() {
    const OfficerId heir = Who(kCaoPi);
    const OfficerId father = Who(kCaoCao);
    // The father becomes an ordinary officer and the son ruler before the father is removed. In
    // the other order his removal would be a ruler's death and start a succession of its own.
    SetOfficerStatus(father, OfficerStatus::kOfficer);
    SetOfficerStatus(heir, OfficerStatus::kRuler);
    SetForceRuler(GetOfficerForce(heir), heir);
    // The city stays the same; the move enters him in its list again, now with the status of a
    // ruler.
    MoveOfficerToCity(heir, GetOfficerCity(heir));
    RemoveOfficerFromPlay(father);
}

void ShuTakesTianshuiWithoutZhugeLiang() {
    Conquer(kTianshui, kLiuShan);
    RemovePersonIfPresent(kZhugeLiang);
}

void CaoCaoNearsVictory() {
    for (CityId city : AllCities()) {
        // Cities headed by a ruler are spared, since Conquer must not move one. A rival with five
        // cities is thus left with the one he lives in.
        if (!IsOfficerRuler(GetCityOfficerHead(city)) || IsCityUnowned(city)) Conquer(city, kCaoCao);
    }
}

struct Storyline {
    int scenario;
    /// What the campaign has to bring about first.
    void (*prepare)();
    // Awaited one after another, with up to twenty years for each. One that has already happened
    // counts at once, so the list does not prove the order.
    std::vector<int> events;
};

// A scenario is listed again when events need another start, as with the call to the league, which
// is answered by a player as Liu Bei.
const Storyline kStorylines[] = {
    {1, nullptr, {kPeachGardenOath, kProphetDied, kRedHareOffered, kHoardFound}},
    {2,
     nullptr,
     {kLeagueFormed, kLeagueOathSworn, kCapitalMoveDebated, kChainPlotBanquet, kChainPlotPavilion, kChainPlotOath,
      kChainPlotEnded, kDianWeiFound}},
    {2, [] { SetForcePlayer(GetPersonForce(kLiuBei)); }, {kLeagueCallAnswered}},
    {3,
     nullptr,
     {kYuanShuTempted, kColoniesProposed, kGranaryOffered, kHeroesDiscussed, kMiHengDrummed, kMiZhuGaveFortune,
      kXuChuFound}},
    {4, nullptr, {kLiuBeiSoughtShelter, kTanStreamLeapt}},
    {5,
     [] { Debut(kCaoZhi, kCaoCao); },
     {kXuShuSought, kFirstVisitPaid, kSecondVisitPaid, kVisitsEnded, kPangTongTried, kTerraceProposed, kTerraceFinished,
      kArcheryContestHeld, kRhapsodyWritten, kGanNingCame, kLuMengStudied, kHillTribesDebated}},
    {5, CaoCaoNearsVictory, {kThroneOfferedToHegemon}},
    {6,
     LiuBeiTakesHanzhong,
     {kGuanYuSoothed, kZuoCiCalled, kWeiKingshipOffered, kHanzhongKingshipOffered, kTigerGeneralsNamed,
      kThroneOfferedToCaoCao, kWuKingshipOffered, kThroneOfferedToSunQuan}},
    {6,
     [] {
         while (!TestEventBit(kWeiKingshipOffered)) PassMonth();
         // Cao Cao must live to be offered the kingship; his son takes over after that, so the
         // later offer of the throne goes to Cao Pi.
         CaoPiSucceeds();
     },
     {kSevenPacesWalked, kThroneOfferedToCaoPi, kThroneOfferedToLiuBei}},
    {7, nullptr, {kMemorialPresented, kLiaodongRevolted}},
    {7, ShuTakesTianshuiWithoutZhugeLiang, {kJiangWeiSlandered}},
    {7,
     [] {
         // The exchange of gifts needs one man on each side, so both are brought into service
         // early.
         Debut(kYangHu, kCaoRui);
         Debut(kLuKang, kSunQuan);
     },
     {kWineAndMedicineSent}},
    {7, [] { RunMessageForResult(msg::kZhugeLiangsLastWords, Who(kZhugeLiang)); }, {kZhugeLiangDied}},
    {5, [] { RunMessageForResult(msg::kZhangHongsLastLetter, Who(kZhangHong)); }, {kZhangHongDied}},
};

class ScenarioEvents : public HistoryTest {
protected:
    /// Every speaker is somebody, and every picture is closed again.
    void ExpectWellPlayed() const {
        // Counts pictures and items on show. The sequence picture, close, ask passes, while
        // picture, ask fails because one is still open when the question comes.
        int open_pictures = 0;
        for (const std::string& line : scenes.lines) {
            // A speaker of -1 is no officer, and a line that ends after the colon has no words.
            EXPECT_FALSE(line.starts_with("say -1") || line.ends_with(": ")) << line;
            if (line.starts_with("picture") || line.starts_with("item")) ++open_pictures;
            if (line.starts_with("close")) --open_pictures;
            EXPECT_FALSE(open_pictures > 0 && line.starts_with("ask")) << line;
        }
        EXPECT_EQ(open_pictures, 0);
        world.ExpectConsistent();
    }
};

TEST_F(ScenarioEvents, EachCanComeAboutInSomeScenario) {
    for (const Storyline& story : kStorylines) {
        SCOPED_TRACE(story.scenario);
        Start(story.scenario);
        if (story.prepare != nullptr) story.prepare();
        for (int event : story.events) EXPECT_TRUE(PlayUntil(event)) << "event bit " << event;
        ExpectWellPlayed();
    }
}

TEST_F(ScenarioEvents, WhateverPlayersAnswerNoQuestionComesTwice) {
    for (const Storyline& story : kStorylines) {
        for (const bool answer : {true, false}) {
            SCOPED_TRACE(testing::Message() << story.scenario << (answer ? " yes" : " no"));
            Start(story.scenario);
            if (story.prepare != nullptr) story.prepare();
            scenes.answer = answer;
            // Players take over after the preparation, which was written for forces led by the
            // computer.
            for (ForceId force : CollectAllForces()) SetForcePlayer(force);
            for (int month = 0; month < 15 * kMonthsPerYear; ++month) PassMonth();

            // Only the question of taking a throne is put to more than one ruler in the same words.
            for (const std::string& line : scenes.lines) {
                if (!line.starts_with("ask") || line.find("登基") != std::string::npos) continue;
                // The count includes the line itself, so 1 means that the question was never
                // repeated in the same words.
                EXPECT_EQ(std::count(scenes.lines.begin(), scenes.lines.end(), line), 1) << line;
            }
            ExpectWellPlayed();
        }
    }
}

TEST_F(ScenarioEvents, AFictionalGameHasOnlyTheOfferOfTheThrone) {
    Start(5);
    SetOptionFlag(Option::kFictionalMode);
    for (int month = 0; month < 36; ++month) PassMonth();
    // Three years of silence show that the option holds back the events which this scenario
    // otherwise brings.
    EXPECT_TRUE(scenes.lines.empty());

    CaoCaoNearsVictory();
    // One month is enough once the other lords are down to the cities their rulers live in.
    PassMonth();
    EXPECT_TRUE(IsForceImperial(GetPersonForce(kCaoCao)));
}

}  // namespace
}  // namespace tessaral
