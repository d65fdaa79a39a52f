/*
 * Picks from, sorts and shuffles lists of ids by keys that the caller supplies, and puts officers'
 * names in order. The pickers share Pick and differ in the starting key and the comparison. Names
 * are compared at their first differing byte, which CollationKey turns into a number.
 */
#include "core/rules/ordering.h"

#include <algorithm>
#include <iterator>

#include "framework/base/random.h"
#include "framework/text/big5.h"

namespace tessaral {
namespace {

constexpr int kTieWinningPercent = 50;
constexpr int kShuffleSwaps = 100;
// The cap takes effect above 150 officers, as 4 * 150 = 600.
constexpr int kShuffleSwapsPerOfficer = 4;
constexpr int kMaxOfficerShuffleSwaps = 600;

template <typename IdType, typename IsBetter>
IdType Pick(const std::vector<IdType>& list, const std::function<int(IdType)>& key_of, int best_key,
            IsBetter is_better) {
    IdType best;
    for (IdType entry : list) {
        // Wrapping makes a key of -1 count as 65535 and one of 65536 as 0, which the next line
        // rules out.
        const int key = WrapU16(key_of(entry));
        if (key == 0) continue;
        // Coins are tossed entry by entry, so the chances are uneven: of three tied entries the
        // last wins in 50 percent of cases and the first two in 25 percent each.
        if (is_better(key, best_key) || (key == best_key && ChancePercent(kTieWinningPercent))) {
            best = entry;
            best_key = key;
        }
    }
    return best;
}

// Names collate byte by byte. The bytes of one range come first, in an order of their own; all others follow in
// numeric order.
constexpr int kFirstReorderedByte = 0xA6;
constexpr std::uint8_t kReorderedPlaces[] = {
    0x92, 0x40, 0x42, 0x44, 0x46, 0x48, 0x83, 0x85, 0x87, 0x62, 0x00, 0x41, 0x43, 0x45, 0x47, 0x49, 0x4A, 0x4C, 0x4E,
    0x50, 0x52, 0x54, 0x56, 0x58, 0x5A, 0x5C, 0x5E, 0x60, 0x63, 0x65, 0x67, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x71,
    0x74, 0x77, 0x7A, 0x7D, 0x7E, 0x80, 0x81, 0x82, 0x84, 0x86, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8F, 0x93,
};
constexpr int kReorderedKeyBase = 0x8300;
// The two bases keep the groups apart: the highest reordered key, 0x8394, is below kPlainKeyBase,
// and both groups stay above the 0 of an ended name.
constexpr int kPlainKeyBase = 0xFF00;
/// A blank after a reordered byte moves it one place on, except from this place.
constexpr int kIrregularPlace = 0x45;
// One place on from 0x45 would be 0x46, which the table gives to another byte; 0x94 lies past its
// highest place, 0x93.
constexpr int kIrregularPlaceBeforeBlank = 0x94;

/// The key of a name's remainder; an ended name comes first.
int CollationKey(std::string_view rest) {
    if (rest.empty()) return 0;
    // A char may be signed, so the byte is brought into 0 to 255 before it is compared with the
    // range.
    const int byte = WrapU8(rest[0]);
    const int offset = byte - kFirstReorderedByte;
    if (offset < 0 || offset >= std::ssize(kReorderedPlaces)) return kPlainKeyBase + byte;
    const int place = kReorderedPlaces[offset];
    if (rest.size() < 2 || rest[1] != ' ') return kReorderedKeyBase + place;
    return kReorderedKeyBase + (place == kIrregularPlace ? kIrregularPlaceBeforeBlank : place + 1);
}

std::string GetSortingName(OfficerId officer) {
    return IsNoOfficer(officer) ? std::string("。。。。。。"_big5) : GetOfficerName(officer);
}

}  // namespace

OfficerId PickHighest(const OfficerList& officers, const OfficerKey& key) {
    return Pick(officers, key, 0, std::greater());
}
CityId PickHighest(const CityList& cities, const CityKey& key) { return Pick(cities, key, 0, std::greater()); }
ForceId PickHighest(const ForceList& forces, const ForceKey& key) { return Pick(forces, key, 0, std::greater()); }
OfficerId PickLowest(const OfficerList& officers, const OfficerKey& key) {
    return Pick(officers, key, kMaxU16, std::less());
}
CityId PickLowest(const CityList& cities, const CityKey& key) { return Pick(cities, key, kMaxU16, std::less()); }
ForceId PickLowest(const ForceList& forces, const ForceKey& key) { return Pick(forces, key, kMaxU16, std::less()); }

void SortOfficersByKey(OfficerList& officers, const OfficerKey& key, SortOrder order) {
    SortByKey(officers, order, [&](OfficerId officer) { return WrapU16(key(officer)); });
}

void SortOfficersByAttribute(OfficerList& officers, OfficerAttribute attribute, SortOrder order) {
    const auto key = [=](OfficerId officer) { return GetOfficerAttribute(officer, attribute); };
    SortOfficersByKey(officers, key, order);
}

void SortCitiesByKey(CityList& cities, const CityKey& key, SortOrder order) {
    SortByKey(cities, order, [&](CityId city) { return WrapU16(key(city)); });
}

bool IsOfficerNameBefore(OfficerId a, OfficerId b) {
    const std::string first = GetSortingName(a);
    const std::string second = GetSortingName(b);
    // The common beginning is skipped. When one name is the start of the other, its rest is empty
    // and it comes first; for equal names both keys are 0 and neither is before the other.
    const auto [first_rest, second_rest] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    return CollationKey({first_rest, first.end()}) < CollationKey({second_rest, second.end()});
}

void SortOfficersByName(OfficerList& officers, SortOrder order) {
    std::stable_sort(officers.begin(), officers.end(), [=](OfficerId a, OfficerId b) {
        // Descending order swaps the arguments. Negating the result instead would put equal names
        // before each other, which std::stable_sort does not allow.
        return order == SortOrder::kAscending ? IsOfficerNameBefore(a, b) : IsOfficerNameBefore(b, a);
    });
}

void ShuffleOfficerList(OfficerList& officers) {
    ShuffleWords(officers,
                 std::min(kShuffleSwapsPerOfficer * static_cast<int>(officers.size()), kMaxOfficerShuffleSwaps));
}

void ShuffleCityList(CityList& cities) { ShuffleWords(cities, kShuffleSwaps); }

void ShuffleForceList(ForceList& forces) { ShuffleWords(forces, kShuffleSwaps); }

}  // namespace tessaral
