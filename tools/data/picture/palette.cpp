/*
 * Maps colour names to numbers and numbers to looks, and converts looks to and from packed byte
 * triplets. Names and looks are kept apart, so several names may share a number, and a new look
 * for it then applies to all of them. Find accepts a name or a decimal number.
 */
#include "tools/data/picture/palette.h"

#include <charconv>

#include "ui/art/palette_rows.h"

namespace tessaral::tools {
namespace {

// A name's position is its colour number, from clear at 0 to white at 15, so the order matters.
constexpr std::string_view kGameColourNames[] = {"clear", "moss", "brown", "ochre", "olive", "navy",  "grey", "sand",
                                                 "ink",   "blue", "red",   "tan",   "green", "slate", "skin", "white"};

}  // namespace

Palette Palette::OfSeason(int season) {
    Palette palette;
    palette.SetStoredTriplets(SeasonColours(season), 4);
    ColourNumber number = 0;
    for (const std::string_view name : kGameColourNames) palette.numbers_.emplace(name, number++);
    return palette;
}

void Palette::Define(std::string_view name, ColourNumber number, Rgb look) {
    numbers_[std::string(name)] = number;
    looks_[number] = look;
}

void Palette::SetStoredTriplets(std::span<const std::uint8_t> triplets, int component_bits, int first) {
    const auto component = [&](std::size_t at) {
        return static_cast<std::uint8_t>(triplets[at] << (8 - component_bits));
    };
    for (std::size_t at = 0; at + 3 <= triplets.size(); at += 3) {
        // Triplets are stored as blue, red, green. A 4-bit 0xF becomes 0xF0, which StoredTriplets
        // shifts back to 0xF.
        looks_.at(first + at / 3) = Rgb{component(at + 1), component(at + 2), component(at)};
    }
}

std::vector<std::uint8_t> Palette::StoredTriplets(int first, int count, int component_bits) const {
    std::vector<std::uint8_t> triplets;
    for (int number = first; number < first + count; ++number) {
        const Rgb look = Look(static_cast<ColourNumber>(number));
        for (const int component : {look.blue, look.red, look.green}) {
            triplets.push_back(static_cast<std::uint8_t>(component >> (8 - component_bits)));
        }
    }
    return triplets;
}

std::optional<ColourNumber> Palette::Find(std::string_view name) const {
    if (const auto named = numbers_.find(name); named != numbers_.end()) return named->second;
    ColourNumber number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The number must fill the whole text, fit into 8 bits and have a look, so "300" and "7a" find
    // nothing.
    if (error != std::errc{} || end != name.data() + name.size() || !looks_[number]) return std::nullopt;
    return number;
}

}  // namespace tessaral::tools
