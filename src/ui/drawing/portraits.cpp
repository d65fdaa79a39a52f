/*
 * Reads portraits from a file of equal-sized records, keeps the recent ones in a list ordered by
 * last use, and draws them with an optional frame. Drawing an officer finds the officer's
 * portrait, loads it and copies it to the context, then lays the frame around it. The list is
 * shared by all callers: the bytes of a loaded portrait belong to it and go when the entry is
 * evicted or the cache is cleared.
 */
#include "ui/drawing/portraits.h"

#include <algorithm>
#include <array>
#include <list>

#include "core/records/officer.h"
#include "framework/files/game_files.h"

namespace tessaral {
namespace {

constexpr std::string_view kPortraitFile = "A:KAODATA.JX";
constexpr std::size_t kCachedPortraits = 32;
constexpr std::array<std::uint8_t, kPortraitBytes> kBlankPortrait{};

constexpr int kCornerSize = 8;
constexpr Point kFrameSize{kPortraitSize.x + 2 * kFrameBreadth, kPortraitSize.y + 2 * kFrameBreadth};

struct CachedPortrait {
    PersonId portrait;
    Bytes image;
};

/// The most recently used comes first.
std::list<CachedPortrait> cache;

}  // namespace

ByteSpan LoadPortrait(PersonId portrait) {
    if (!portrait.valid()) return kBlankPortrait;
    if (const auto found = std::ranges::find(cache, portrait, &CachedPortrait::portrait); found != cache.end()) {
        // Moves the node without copying it, so `found` and the image it holds stay valid.
        cache.splice(cache.begin(), cache, found);
        return found->image;
    }
    // Records lie back to back from the start of the file, so portrait 2 begins at 2 *
    // kPortraitBytes.
    std::optional<Bytes> image = ReadFileRange(kPortraitFile, portrait.index() * kPortraitBytes, kPortraitBytes);
    if (!image) return kBlankPortrait;
    // A failed read has already returned, so it does not cost a cached portrait its place.
    if (cache.size() == kCachedPortraits) cache.pop_back();
    cache.push_front({portrait, std::move(*image)});
    return cache.front().image;
}

void ResetPortraitCache() { cache.clear(); }

void DrawPortrait(const DrawContext& context, Point position, PersonId portrait, PortraitLook look) {
    const ScreenUpdateBatch batch;
    context.BlitImage8(RectFromPoints(position, kPortraitSize), LoadPortrait(portrait), DrawOperation::kCopy,
                       look.colours);
    if (look.framed) DrawPortraitFrame(context, position - Point{kFrameBreadth, kFrameBreadth});
}

void DrawOfficerPortrait(const DrawContext& context, Point position, OfficerId officer, PortraitLook look) {
    DrawPortrait(context, position, GetOfficerPortrait(officer), look);
}

void DrawPortraitFrame(const DrawContext& context, Point corner) {
    const PortraitFrameArt& art = GetPortraitFrameArt();
    const Rect frame = RectFromPoints(corner, kFrameSize);
    // For a corner at (0, 0) this is 56 x 72 at (8, 8). The strips run along it, and the far
    // corner pictures start at its right edge, 64, and its bottom edge, 80.
    const Rect between = InsetRect(frame, kCornerSize);
    context.FillPatternRect({between.x, frame.y, between.w, kFrameBreadth}, art.top);
    context.FillPatternRect({between.x, frame.Bottom() - kFrameBreadth, between.w, kFrameBreadth}, art.bottom);
    for (const int x : {frame.x, frame.Right() - kFrameBreadth}) {
        context.FillPatternRect({x, between.y, kFrameBreadth, between.h}, art.side);
    }
    auto picture = art.corners.begin();
    for (const int y : {frame.y, between.Bottom()}) {
        for (const int x : {frame.x, between.Right()}) {
            context.BlitImage({x, y, kCornerSize, kCornerSize}, *picture++, DrawOperation::kTransparent);
        }
    }
}

}  // namespace tessaral
