// The resident interface pictures: BTNGRP.JX with GRAPH.JX right behind it. Drawn in data/pictures/buttons/.
//
//   kButtonSheet.Faces("ok").pressed.offset
//   kButtonSheet["season"].At(season).In(loaded_sheet)
#pragma once

#include "ui/art/sheet_layout.h"

namespace tessaral {

// Doubles as the border between the two files within the joined sheet. The last picture before it,
// `troop_face_pressed`, starts at 44464 and takes 400 bytes, which ends exactly at 44864;
// `office_ruler` starts there and is therefore the first picture of GRAPH.JX. If this number
// changes, every offset from 44864 upwards has to move with it.
inline constexpr int kButtonFileBytes = 44864;  ///< BTNGRP.JX
// Subtract 44864 from an offset in the table to find the place within GRAPH.JX itself: `season` at
// 57152 lies 12288 bytes into that file. The `texture` series comes last, at 60080 or 15216 within
// the file. Its four pictures take 4096 bytes, and 15216 + 4096 gives the 19312 stated here.
inline constexpr int kGraphFileBytes = 19312;   ///< GRAPH.JX

// Each entry gives name, offset in the joined sheet, width and height, then form and number of
// pictures where these differ from the default. Entries are grouped by use, not by offset. Rows
// fill whole bytes: a 36-pixel row takes 5 bytes, so a 36 x 24 picture in four planes takes 5 x 24
// x 4 = 480, the step between the group buttons. A `_pressed` face directly follows its plain
// face, while a `_lit` figure lies 6144 bytes, or eight figures of 768, after the unlit one. Some
// stretches have no entry, such as 32192 to 32960.
inline constexpr SheetPicture kButtonSheetPictures[] = {
    // The command panel's group buttons.
    {"group_move", 0, 36, 24},
    {"group_move_pressed", 480, 36, 24},
    {"group_invade", 960, 36, 24},
    {"group_invade_pressed", 1440, 36, 24},
    {"group_personnel", 1920, 36, 24},
    {"group_personnel_pressed", 2400, 36, 24},
    {"group_duty", 4800, 36, 24},
    {"group_duty_pressed", 5280, 36, 24},
    {"group_information", 2880, 36, 24},
    {"group_information_pressed", 3360, 36, 24},
    {"group_system", 3840, 36, 24},
    {"group_system_pressed", 4320, 36, 24},
    {"group_rest", 5760, 36, 24},
    {"group_rest_pressed", 6240, 36, 24},
    {"group_diplomacy", 6720, 36, 24},
    {"group_diplomacy_pressed", 7200, 36, 24},
    {"group_military", 7680, 36, 24},
    {"group_military_pressed", 8160, 36, 24},
    {"group_plots", 8640, 36, 24},
    {"group_plots_pressed", 9120, 36, 24},
    {"group_search", 9600, 36, 24},
    {"group_search_pressed", 10080, 36, 24},
    {"group_city_affairs", 10560, 36, 24},
    {"group_city_affairs_pressed", 11040, 36, 24},
    {"group_develop", 11520, 36, 24},
    {"group_develop_pressed", 12000, 36, 24},

    // Whole buttons.
    {"officers", 12480, 20, 20},
    {"officers_pressed", 12720, 20, 20},
    {"collapse", 12960, 20, 20},
    {"collapse_pressed", 13200, 20, 20},
    {"ok", 13952, 40, 20},
    {"ok_pressed", 14352, 40, 20},
    {"cancel", 14752, 40, 20},
    {"cancel_pressed", 15152, 40, 20},

    // Blank faces, over which an icon is laid.
    {"court_face", 15552, 32, 24},  // items of the first seven groups
    {"court_face_pressed", 15936, 32, 24},
    {"field_face", 16320, 32, 24},  // items of the other groups, and battle menus
    {"field_face_pressed", 16704, 32, 24},
    {"sheet_face", 41664, 40, 20},  // information windows and table pages
    {"sheet_face_pressed", 42064, 40, 20},
    {"more_face", 42464, 40, 20},
    {"more_face_pressed", 42864, 40, 20},
    {"picker_face", 43264, 40, 20},  // city picker and officer editor
    {"picker_face_pressed", 43664, 40, 20},
    {"troop_face", 44064, 40, 20},
    {"troop_face_pressed", 44464, 40, 20},

    // Icons of the commands, group by group in item order.
    {"reward_gold", 17088, 32, 16},
    {"treasure", 17344, 32, 16},
    {"appointments", 17600, 32, 16},
    {"distribute_reserve", 17856, 32, 16},
    {"banquet", 18112, 32, 16},
    {"duty_military", 18368, 32, 16},
    {"duty_personnel", 18624, 32, 16},
    {"duty_domestic", 18880, 32, 16},
    {"duty_diplomacy", 19392, 32, 16},
    {"plots", 19136, 32, 16},
    {"duty_special", 39360, 32, 16},
    {"settings", 39872, 32, 16},
    {"save", 40128, 32, 16},
    {"load", 40384, 32, 16},
    {"end_game", 32960, 32, 16},
    {"alliance", 19648, 32, 16},
    {"joint_operation", 19904, 32, 16},
    {"goodwill_gift", 20160, 32, 16},
    {"demand_surrender", 20416, 32, 16},
    {"joint_weapon", 20672, 32, 16},
    {"request_aid", 20928, 32, 16},
    {"conscript", 23488, 32, 16},
    {"volunteers", 23744, 32, 16},
    {"train", 24000, 32, 16},
    {"plunder", 24256, 32, 16},
    {"win_defector", 21184, 32, 16},
    {"incite_governor", 21440, 32, 16},
    {"incite_riot", 21696, 32, 16},
    {"sabotage", 21952, 32, 16},
    {"rumours", 22208, 32, 16},
    {"search", 24512, 32, 16},
    {"recruit", 24768, 32, 16},
    {"plant_agent", 22464, 32, 16},
    {"send_to_train", 22720, 32, 16},
    {"trade", 22976, 32, 16},
    {"inspect", 23232, 32, 16},

    // Icons of the battle menus, which also use "plots" and "incite_riot".
    {"attack", 25024, 32, 16},
    {"combined_attack", 25280, 32, 16},
    {"charge", 25536, 32, 16},
    {"arrows", 25792, 32, 16},
    {"fire_arrows", 26048, 32, 16},
    {"duel", 26304, 32, 16},
    {"fire_attack", 26560, 32, 16},
    {"confusion", 26816, 32, 16},
    {"infighting", 27072, 32, 16},
    {"restore_order", 27328, 32, 16},
    {"hermit_cure", 27584, 32, 16},
    {"inspire", 27840, 32, 16},
    {"heal", 28096, 32, 16},
    {"pray_for_rain", 28352, 32, 16},
    {"change_weather", 28608, 32, 16},
    {"extinguish", 28864, 32, 16},
    {"rockfall", 29120, 32, 16},
    {"divination", 29376, 32, 16},
    {"ambush", 29632, 32, 16},
    {"illusion", 29888, 32, 16},
    {"sorcery", 30144, 32, 16},
    {"encourage", 30400, 32, 16},
    {"water_attack", 30656, 32, 16},
    {"rouse", 30912, 32, 16},
    {"volley", 31168, 32, 16},
    {"rapid_attack", 31424, 32, 16},
    {"change_facing", 31680, 32, 16},
    {"change_formation", 31936, 32, 16},
    {"special_attack", 34496, 32, 16},
    {"persuade", 39616, 32, 16},
    {"sandfall", 41152, 32, 16},

    // Icons of the tables, the information windows and the officer editor.
    {"attributes", 33216, 32, 16},
    {"formations", 33472, 32, 16},
    {"fill_troops", 33728, 32, 16},
    {"return_troops", 33984, 32, 16},
    {"more", 34240, 32, 16},
    {"biography", 35008, 32, 16},
    {"capital", 35264, 32, 16},
    {"next_city", 35520, 32, 16},
    {"goal", 41408, 32, 16},
    {"previous_page", 40640, 32, 16},
    {"next_page", 39104, 32, 16},
    {"delete", 40896, 32, 16},

    // Icons of the information map.
    {"own_officers", 36032, 32, 16},
    {"all_officers", 36288, 32, 16},
    {"own_cities", 36544, 32, 16},
    {"all_cities", 36800, 32, 16},
    {"rulers", 37056, 32, 16},
    {"show_owners", 37312, 32, 16},
    {"show_plague", 38592, 32, 16},
    {"show_locusts", 38336, 32, 16},
    {"show_flood", 38848, 32, 16},
    {"show_typhoon", 38080, 32, 16},
    {"show_good_harvest", 37568, 32, 16},
    {"show_poor_harvest", 37824, 32, 16},

    // Cities on the whole-country picture, and their conditions; each covers 20 x 20 pixels.
    {"city_marked", 13440, 24, 20},
    {"city_unmarked", 13680, 24, 20},
    {"city_flag_mask", 13920, 16, 16, PictureForm::kMono},
    {"city_plague", 59104, 24, 20},
    {"city_locusts", 58864, 24, 20},
    {"city_flood", 59344, 24, 20},
    {"city_typhoon", 58624, 24, 20},
    {"city_good_harvest", 58384, 24, 20},
    {"city_poor_harvest", 58144, 24, 20},
    {"market", 57664, 24, 20},
    {"prestige", 59584, 24, 20},

    // The figures in the command panel's audience hall.
    {"office_diplomacy", 49472, 32, 48},
    {"office_diplomacy_lit", 55616, 32, 48},
    {"office_military", 46400, 32, 48},
    {"office_military_lit", 52544, 32, 48},
    {"office_plots", 50240, 32, 48},
    {"office_plots_lit", 56384, 32, 48},
    {"office_personnel", 47168, 32, 48},
    {"office_personnel_lit", 53312, 32, 48},
    {"office_special", 48704, 32, 48},
    {"office_special_lit", 54848, 32, 48},
    {"office_domestic", 47936, 32, 48},
    {"office_domestic_lit", 54080, 32, 48},
    {"office_ruler", 44864, 32, 48},
    {"office_ruler_lit", 51008, 32, 48},
    {"office_adviser", 45632, 32, 48},
    {"office_adviser_lit", 51776, 32, 48},

    // The date, and the texture of every window; the two series run from spring to winter.
    {"season", 57152, 16, 16, PictureForm::kPlanar4, 4},
    {"year", 59824, 16, 16},
    {"month", 59952, 16, 16},
    {"texture", 60080, 128, 64, PictureForm::kMono, 4},
};

// The size is that of both files together, 44864 + 19312 = 64176 bytes, and the offsets hold only
// when GRAPH.JX follows BTNGRP.JX without a gap. The pictures of a series lie one behind the
// other: the four of `season` take 128 bytes each, so they start at 57152, 57280, 57408 and 57536,
// and end at 57664, where `market` begins. The last `texture` starts at 63152 and takes 1024
// bytes, which brings it to the very end of the sheet. A picture added behind it would need a
// larger size here.
inline constexpr SheetLayout kButtonSheet{kButtonFileBytes + kGraphFileBytes, kButtonSheetPictures};

}  // namespace tessaral
