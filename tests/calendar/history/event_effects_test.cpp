/*
 * Plays real scenarios up to a chosen historical event and checks what it changed in forces,
 * cities, officers and items. PassMonth moves the calendar and runs nothing but history, while
 * PlayUntil repeats it until the event's bit is set. Yes and no questions are answered through the
 * scenes log, and a force is made a player's just where such an answer matters. Small changes
 * before the event, such as another governor, test that its steps cope with an altered world.
 */
#include "calendar/officers/deaths.h"
#include "calendar/upheaval.h"
#include "core/records/items.h"
#include "core/rules/relations.h"
#include "tests/calendar/history/history_test.h"

namespace tessaral {
namespace {

using namespace cast;
using namespace cities;
using namespace msg::event;
using EventEffects = HistoryTest;

TEST_F(EventEffects, TheLeagueLeavesOutAPlayerWhoRefuses) {
    Start(2);
    SetForcePlayer(GetPersonForce(kMaTeng));
    scenes.answer = false;
    PassMonth();

    const ForceId cao = GetPersonForce(kCaoCao);
    // The length of the pact differs by partner, 12 months with Liu Bei against 24 with Yuan Shao.
    EXPECT_EQ(GetAllianceMonths(cao, GetPersonForce(kLiuBei)), 12);
    EXPECT_EQ(GetAllianceMonths(cao, GetPersonForce(kYuanShao)), 24);
    EXPECT_FALSE(AreForcesAllied(cao, GetPersonForce(kMaTeng)));
    EXPECT_EQ(GetForceMainEnemy(GetPersonForce(kKongRong)), GetPersonForce(kDongZhuo));
    // The roll starts a new row after six names, which puts Han Fu at the head of the second.
    EXPECT_TRUE(log.Told("反董卓同盟  贊同者\n曹操 袁紹 袁術 公孫瓚 孔融 陶謙 \n韓馥 "));
}

TEST_F(EventEffects, LuoyangBurnsAndLuBuTakesOver) {
    Start(2);
    const ForceId force = GetPersonForce(kDongZhuo);
    const int population = GetCityPopulation(kLuoyang);
    const int gold = GetForceGold(force);
    ASSERT_TRUE(PlayUntil(kCapitalMoveDebated));
    EXPECT_TRUE(IsCityUnowned(kLuoyang));
    EXPECT_EQ(GetForceCapital(force), kChangan);
    // Half is rounded down before it is taken away, so an odd 100,001 would lose 50,000 and keep
    // 50,001.
    EXPECT_EQ(GetCityPopulation(kLuoyang), population - population / 2);
    EXPECT_GT(GetForceGold(force), gold);

    // Jia Xu is away in training when the plot ends, and must still be fetched to Wuwei as a free
    // man along with Li Jue.
    SendOfficerToTraining(Who(kJiaXu), kBeihai);
    ASSERT_TRUE(PlayUntil(kChainPlotEnded));
    EXPECT_EQ(GetForceRuler(force), Who(kLuBu));
    EXPECT_FALSE(AreInPlay({kDongZhuo}) || AreInPlay({kLiRu}) || AreInPlay({kDongMin}) || IsUpheavalScripted());
    for (PersonId fugitive : {kLiJue, kJiaXu}) {
        EXPECT_TRUE(IsOfficerFree(Who(fugitive)));
        EXPECT_EQ(GetOfficerCity(Who(fugitive)), kWuwei);
    }
    world.ExpectConsistent();
}

TEST_F(EventEffects, APlotThatMisfiresLeavesThePlottersReadyToRebel) {
    Start(2);
    while (GetYear() < 191) PassMonth();
    SetForcePlayer(GetPersonForce(kDongZhuo));
    ASSERT_TRUE(PlayUntil(kChainPlotBanquet));
    EXPECT_EQ(GetYear(), 192);
    // The computer plays the oath, and the player returns for the following month, so the refusal
    // falls on the last step of the plot and not on an earlier one.
    ClearAllForcePlayers();
    ASSERT_TRUE(PlayUntil(kChainPlotOath));
    EXPECT_FALSE(IsOfficerDiscontent(Who(kLuBu)));
    SetForcePlayer(GetPersonForce(kDongZhuo));
    scenes.answer = false;
    PassMonth();
    EXPECT_TRUE(AreInPlay({kDongZhuo}));
    EXPECT_TRUE(IsOfficerDiscontent(Who(kLuBu)) && IsOfficerDiscontent(Who(kWangYun)));
}

TEST_F(EventEffects, XuShuLeavesAndZhugeLiangComesWillinglyOrNot) {
    for (const bool patient : {true, false}) {
        Start(5);
        ASSERT_TRUE(PlayUntil(kSecondVisitPaid));
        EXPECT_EQ(GetPersonForce(kXuShu), GetPersonForce(kCaoCao));
        RevealOfficer(Who(kZhugeLiang));

        // This second log takes over for the rest of the pass. Its exchange gives the first
        // question the initial answer and each later one a no, which is how the player tires of
        // the visits. His impatience costs 25 loyalty, 75 in place of 100.
        struct LosesPatience : ScriptLog {
            bool AskYesNo(std::string_view) override { return std::exchange(answer, false); }
        } player;
        if (!patient) SetForcePlayer(GetPersonForce(kLiuBei));
        PassMonth();
        EXPECT_EQ(GetForceAdvisor(GetPersonForce(kLiuBei)), Who(kZhugeLiang));
        EXPECT_EQ(GetOfficerLoyalty(Who(kZhugeLiang)), patient ? 100 : 75);
        world.ExpectConsistent();
    }
}

TEST_F(EventEffects, WeiYanFillsAVacantPlaceAmongTheTigers) {
    Start(6);
    // The ruler in Hanzhong has to leave first, or Conquer would put him in Liu Bei's force while
    // he still ruled his own.
    MoveOfficerToCity(GetCityRulerOfficer(kHanzhong), kWudu);
    Conquer(kHanzhong, kLiuBei);
    RemovePersonIfPresent(kHuangZhong);
    // Three starting values show three results: 5500 gains 1000, 9500 stops at the maximum, and
    // 100 is lifted straight to 6000, far more than the others gain.
    SetOfficerFame(Who(kWeiYan), 100);
    SetOfficerFame(Who(kZhaoYun), 5500);
    SetOfficerFame(Who(kZhangFei), 9500);
    ASSERT_TRUE(PlayUntil(kTigerGeneralsNamed));
    EXPECT_EQ(GetOfficerFame(Who(kWeiYan)), 6000);
    EXPECT_EQ(GetOfficerFame(Who(kZhaoYun)), 6500);
    EXPECT_EQ(GetOfficerFame(Who(kZhangFei)), kMaxFame);
    EXPECT_FALSE(log.Told("錯誤"));
}

TEST_F(EventEffects, GongsunYuanRevoltsEvenUnderAnotherGovernor) {
    Start(7);
    // With Bei Yan in charge, the revolt has to put Gongsun Yuan in his place and take the former
    // governor along.
    MakeGovernor(kXiangping, Who(kBeiYan));
    const ForceId shu = GetPersonForce(kLiuShan);
    SetForcePlayer(shu);
    SetPlantedAgent(Who(kLunZhi));
    // Lun Zhi secretly works for the player, so his end must also be reported as the loss of an
    // agent.
    SetOfficerHoldingForce(Who(kLunZhi), shu);
    ASSERT_TRUE(PlayUntil(kLiaodongRevolted));

    EXPECT_EQ(GetCityRulerOfficer(kXiangping), Who(kGongsunYuan));
    EXPECT_EQ(GetCityOfficerHead(kXiangping), Who(kGongsunYuan));
    EXPECT_EQ(GetPersonForce(kBeiYan), GetPersonForce(kGongsunYuan));
    EXPECT_FALSE(AreInPlay({kJiaFan}) || AreInPlay({kLunZhi}));
    EXPECT_TRUE(log.Told("倫直捲入變故"));
    world.ExpectConsistent();
}

TEST_F(EventEffects, TwoMinistersLeaveMoreThanAGrave) {
    // Death remains a matter of chance even with a lifespan of 0, so the month's deaths are
    // repeated until the person is gone. Others may die on the way.
    const auto die_of_old_age = [](PersonId person) {
        SetOfficerLifespan(Who(person), 0);
        while (AreInPlay({person})) RunNaturalDeaths();
    };
    Start(7);
    GiveItem(item::kTwentyFourChapters, Who(kZhugeLiang));
    die_of_old_age(kZhugeLiang);
    EXPECT_EQ(GetItemOwner(item::kTwentyFourChapters), Who(kJiangWei));

    Start(5);
    die_of_old_age(kZhangHong);
    // Sun Quan at the head of the list and Zhang Zhao beside him show that the court has moved to
    // Jianye.
    EXPECT_EQ(GetCityOfficerHead(kJianye), Who(kSunQuan));
    EXPECT_EQ(GetOfficerCity(Who(kZhangZhao)), kJianye);
    world.ExpectConsistent();
}

TEST_F(EventEffects, RedHareGoesWithLuBu) {
    Start(1);
    ASSERT_TRUE(PlayUntil(kRedHareOffered));
    EXPECT_EQ(GetPersonForce(kLuBu), GetPersonForce(kDongZhuo));
    EXPECT_EQ(GetItemOwner(item::kRedHare), Who(kLuBu));
}

TEST_F(EventEffects, NoStepUnseatsARulerOrMakesAnOfficerChangeSides) {
    Start(2);
    const GameRecords before = Game();
    EXPECT_FALSE(BringIntoServiceOf(Who(kLiuBei), Who(kCaoCao)));
    EXPECT_FALSE(BringIntoServiceOf(Who(kGuanYu), Who(kHuaTuo)));
    EXPECT_FALSE(MoveWithoutChangingSides(Who(kGuanYu), kLuoyang));
    // Free officers and unowned cities carry kNoForce too, so an adjustment for no force must not
    // reach them. The comparison below covers the whole record, not just loyalty and support.
    AdjustForceLoyalty(kNoForce, -50);
    AdjustForceCitySupport(kNoForce, 50);
    EXPECT_TRUE(Game() == before);

    EXPECT_TRUE(MoveWithoutChangingSides(Who(kHuaTuo), kLuoyang));
    // Unlike Luoyang above, Yunnan can receive Guan Yu without a change of sides, and it must then
    // belong to Liu Bei.
    EXPECT_TRUE(MoveWithoutChangingSides(Who(kGuanYu), kYunnan));
    EXPECT_EQ(GetCityOwner(kYunnan), GetPersonForce(kLiuBei));
    world.ExpectConsistent();
}

}  // namespace
}  // namespace tessaral
