/*
 * Lays labelled pictures out in rows on a single page. A first pass builds each card and fixes its
 * place while tracking the extent of the cards so far, because the page can only be created once
 * its size is known. A second pass copies the cards onto it.
 */
#include "tools/data/picture/contact_sheet.h"

#include <algorithm>

#include "tools/data/picture/compose.h"
#include "tools/data/picture/lettering.h"

namespace tessaral::tools {
namespace {

constexpr int kPageWidth = 1400;
constexpr int kGap = 8;

Image Card(const LabelledImage& picture, int enlargement, ColourNumber ground) {
    const Image large = Enlarged(picture.image, enlargement);
    const Image label = Caption(picture.label, colour::kWhite);
    Image card(std::max(large.Width(), label.Width()), large.Height() + label.Height(), ground);
    Overlay(card, large);
    Overlay(card, label, 0, large.Height());
    return card;
}

}  // namespace

Image ContactSheet(const std::vector<LabelledImage>& pictures, int enlargement, ColourNumber ground) {
    struct PlacedCard {
        Image image;
        int x;
        int y;
    };
    std::vector<PlacedCard> cards;
    int x = kGap;
    int y = kGap;
    int width = kGap;
    int height = kGap;
    for (const LabelledImage& picture : pictures) {
        Image card = Card(picture, enlargement, ground);
        // After one card 700 wide, x is 716; 716 + 700 exceeds 1400, so a second such card starts
        // a new row.
        if (x > kGap && x + card.Width() > kPageWidth) {
            x = kGap;
            y = height;
        }
        cards.push_back({std::move(card), x, y});
        // The card has been moved from, so its size is read from the stored one.
        x += cards.back().image.Width() + kGap;
        width = std::max(width, x);
        height = std::max(height, y + cards.back().image.Height() + kGap);
    }

    Image page(width, height, ground);
    for (const PlacedCard& card : cards) Paste(page, card.image, card.x, card.y);
    return page;
}

}  // namespace tessaral::tools
