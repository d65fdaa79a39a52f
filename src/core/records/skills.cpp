/*
 * Looks up skill names and the experience at which each learnable skill is gained, from two
 * constant tables. The name lookup tolerates numbers outside its table; the threshold lookup does
 * not.
 */
#include "core/records/skills.h"

#include "core/records/ids.h"
#include "framework/text/big5.h"

namespace tessaral {
namespace {

// Indexed by the number of the Skill, so the order must match the enum.
constexpr std::string_view kSkillNames[kSkillCount] = {
    "火計"_big5, "混亂"_big5, "內鬨"_big5, "收拾"_big5, "仙術"_big5, "鼓舞"_big5, "治療"_big5, "祈雨"_big5,
    "天變"_big5, "滅火"_big5, "落石"_big5, "占卜"_big5, "伏兵"_big5, "幻術"_big5, "妖術"_big5, "激勵"_big5,
    "水計"_big5, "火箭"_big5, "奮發"_big5, "亂射"_big5, "速攻"_big5, "藤甲"_big5, "無雙"_big5, "遠箭"_big5,
    "強行"_big5, "沈著"_big5, "佈陣"_big5, "水神"_big5, "反計"_big5, "落沙"_big5, "回射"_big5, "騎射"_big5,
};

// Each row rises from left to right, and none goes beyond kMaxExperience. In row 9 the third skill
// comes at 12,000 but the fourth only at 30,000.
constexpr int kSkillThresholds[kSkillRowCount][kLearnableSkillCount] = {
    {700, 1300, 2600, 5200, 8000, 12000},        // 0
    {1000, 2000, 4000, 8000, 16000, 32000},      // 1
    {1000, 2000, 3000, 4000, 5000, 50000},       // 2
    {1200, 2400, 4800, 9600, 14400, 28800},      // 3
    {1300, 2600, 5200, 8000, 12000, 16000},      // 4
    {2400, 4800, 9600, 12000, 18000, 24000},     // 5
    {3000, 6000, 9000, 12000, 15000, 18000},     // 6
    {6000, 12000, 18000, 27000, 36000, 45000},   // 7
    {10000, 13000, 16000, 19000, 22000, 25000},  // 8
    {10000, 11000, 12000, 30000, 31000, 32000},  // 9
    {11000, 12000, 21000, 22000, 41000, 42000},  // 10
    {12000, 18000, 24000, 36000, 48000, 60000},  // 11
    {15000, 21000, 27000, 33000, 39000, 51000},  // 12
    {20000, 25000, 30000, 35000, 40000, 45000},  // 13
    {24000, 28000, 32000, 36000, 40000, 48000},  // 14
    {30000, 35000, 40000, 45000, 50000, 60000},  // 15
};

}  // namespace

// A Skill is a byte and can hold numbers past 31; those give an empty name.
std::string_view GetSkillName(Skill skill) { return ToNumber(skill) < kSkillCount ? kSkillNames[ToNumber(skill)] : ""; }

// Unchecked: the caller must keep row within 0..15 and index within 0..5.
int GetSkillThreshold(int row, int index) { return kSkillThresholds[row][index]; }

}  // namespace tessaral
