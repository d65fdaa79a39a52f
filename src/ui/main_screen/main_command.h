// The commands that the player can give on the main screen.
#pragma once

namespace tessaral {

/// In the order of the command panel's buttons.
enum class CommandGroup {
    kMove,         // 0 移動
    kInvade,       // 1 出征
    kPersonnel,    // 2 朝政
    kDuty,         // 3 擔當
    kInformation,  // 4 情報
    kSystem,       // 5 系統
    kRest,         // 6 休息
    kDiplomacy,    // 7 外交
    kMilitary,     // 8 軍事
    kPlots,        // 9 計謀
    kSearch,       // 10 人事
    kCityAffairs,  // 11 特殊
    kDevelop,      // 12 內政
};

inline constexpr int kCommandGroupCount = 13;

struct MainCommand {
    CommandGroup group = CommandGroup::kMove;
    /// From the left of the group's pop-up; 0 for a group without one.
    int item = 0;

    bool operator==(const MainCommand&) const = default;
};

}  // namespace tessaral
