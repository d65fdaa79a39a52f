// The drawings that make up ESTL.JX and ITEM.JX, in the order in which they are stored.
#pragma once

#include <string_view>

namespace tessaral::tools {

/// The calendar's `EventPicture`, then the pictures that data/messages/events/pictures.msg names.
inline constexpr std::string_view kEventPaintings[] = {
    "riot",      "plague",   "locusts", "typhoon",         "flood",       "good_harvest", "poor_harvest", "funeral",
    "rebellion", "uprising", "oath",    "burning_capital", "throne_hall", "thatched_hut", "banquet",
};

/// By item number.
inline constexpr std::string_view kTreasurePaintings[] = {
    "art_of_war",
    "twenty_four_chapters",
    "zuo_commentary",
    "six_teachings",
    "book_of_concealment",
    "arts_of_great_peace",
    "map_of_shu",
    "map_of_nanman",
    "mengde_new_book",
    "historical_records",
    "way_of_great_peace",
    "blue_bag_book",
    "heaven_sword",
    "blue_steel_sword",
    "sky_halberd",
    "green_dragon_blade",
    "serpent_spear",
    "iron_spine_spear",
    "ancient_sabre",
    "twin_swords",
    "seven_star_sword",
    "twin_halberds",
    "three_pointed_blade",
    "great_axe",
    "iron_whip",
    "spiked_mace",
    "meteor_hammer",
    "red_hare",
    "dilu",
    "flying_lightning",
    "shadow_runner",
    "imperial_seal",
};

}  // namespace tessaral::tools
