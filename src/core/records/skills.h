// The 32 battle skills and the experience at which they are learned.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaral {

enum class Skill : std::uint8_t {
    kFireAttack,      // 0 火計
    kConfusion,       // 1 混亂
    kInfighting,      // 2 內鬨
    kRestoreOrder,    // 3 收拾
    kHermitCure,      // 4 仙術
    kInspire,         // 5 鼓舞
    kHeal,            // 6 治療
    kPrayForRain,     // 7 祈雨
    kChangeWeather,   // 8 天變
    kExtinguish,      // 9 滅火
    kRockfall,        // 10 落石
    kDivination,      // 11 占卜
    kAmbush,          // 12 伏兵
    kIllusion,        // 13 幻術
    kSorcery,         // 14 妖術
    kEncourage,       // 15 激勵
    kWaterAttack,     // 16 水計
    kFireArrows,      // 17 火箭
    kRouse,           // 18 奮發
    kVolley,          // 19 亂射
    kRapidAttack,     // 20 速攻
    kRattanArmour,    // 21 藤甲
    kPeerless,        // 22 無雙
    kLongShot,        // 23 遠箭
    kForcedMarch,     // 24 強行
    kComposure,       // 25 沈著
    kTactician,       // 26 佈陣: may change formation in battle
    kWaterGod,        // 27 水神
    kCounterPlot,     // 28 反計
    kSandfall,        // 29 落沙
    kCounterShot,     // 30 回射
    kMountedArchery,  // 31 騎射
};

constexpr int kSkillCount = 32;
/// How many skills one officer can learn.
constexpr int kLearnableSkillCount = 6;
/// How many learning curves there are; a profile names one.
constexpr int kSkillRowCount = 16;

/// Bit s stands for skill s.
using SkillSet = std::uint32_t;

constexpr SkillSet GetSkillMask(Skill skill) {
    const int number = static_cast<int>(skill);
    return number < kSkillCount ? SkillSet{1} << number : 0;
}

std::string_view GetSkillName(Skill skill);

/// The experience at which an officer of learning curve `row` gains his learnable skill `index` (0..5).
int GetSkillThreshold(int row, int index);

}  // namespace tessaral
