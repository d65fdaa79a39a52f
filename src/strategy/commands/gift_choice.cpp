/*
 * Asks the player what gift an envoy takes along, first its kind and then the treasure or the
 * amount. Cancelling the second question leads back one step instead of dropping the whole
 * command. The answer is a Gift with one field set, or an empty one where the gift is optional.
 */
#include "strategy/commands/gift_choice.h"

#include <algorithm>

#include "core/records/force.h"
#include "core/records/items.h"
#include "messages/commands/diplomacy.h"
#include "strategy/commands/negotiation.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/number_pad.h"
#include "ui/dialogs/treasure_menu.h"

namespace tessaral {
namespace {

constexpr int kMostGoldGift = 10000;
constexpr int kMostProvisionsGift = 50000;
constexpr int kKindMenuWidth = 128;

std::optional<Gift> ChooseGiftOfKind(ForceId force, GiftKind kind) {
    if (kind == GiftKind::kItem) {
        const ItemId treasure = PickTreasureFromList(ListOfficerItems(GetForceRuler(force), /*with_seal=*/true));
        if (IsNoItem(treasure)) return std::nullopt;
        return Gift{.treasure = treasure};
    }
    const bool gold = kind == GiftKind::kGold;
    const std::string title = FormatMessage(msg::kGiftAmountTitle, GetGiftKindName(kind));
    // The funds and the fixed limit both cap the amount: 3000 gold in hand allows 3000, while
    // 25000 allows 10000.
    const int most = std::min(GetForceFunds(force, kind), gold ? kMostGoldGift : kMostProvisionsGift);
    const std::optional<int> amount = AskNumber({.minimum = 1, .maximum = most, .title = title});
    if (!amount) return std::nullopt;
    return gold ? Gift{.gold = *amount} : Gift{.provisions = *amount};
}

}  // namespace

std::optional<Gift> ChooseGift(ForceId force) {
    const std::vector<GiftKind> kinds = ListGiftKinds(force);
    // A single kind needs no menu, so cancelling its question ends the choice at once.
    if (kinds.size() == 1) return ChooseGiftOfKind(force, kinds.front());

    std::vector<std::string_view> names;
    for (GiftKind kind : kinds) names.push_back(GetGiftKindName(kind));
    while (const std::optional<int> row = ShowListMenu(names, {.minimum_width = kKindMenuWidth})) {
        if (const std::optional<Gift> gift = ChooseGiftOfKind(force, kinds[*row])) return gift;
    }
    return std::nullopt;
}

Gift ChooseOptionalGift(ForceId force) {
    // Without a kind to give, a Yes could lead to no gift.
    if (ListGiftKinds(force).empty()) return {};
    // From here a No is the one way to go without a gift, since backing out of ChooseGift asks
    // again.
    while (AskYesNo(FormatMessage(msg::kAttachGiftQuestion))) {
        if (const std::optional<Gift> gift = ChooseGift(force)) return *gift;
    }
    return {};
}

}  // namespace tessaral
