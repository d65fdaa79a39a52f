// The faces of KAODATA.JX. The 32 last used stay in memory.
#pragma once

#include "core/records/ids.h"
#include "framework/images/image_forms.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

inline constexpr Point kPortraitSize{64, 80};
inline constexpr std::size_t kPortraitBytes = PlanarImageBytes(kPortraitSize, kPlanesOf8Colors);

struct PortraitLook {
    /// The frame lies outside the portrait, 4 pixels on every side.
    bool framed = false;
    ColourHalf colours = ColourHalf::kUpper;
};

inline constexpr PortraitLook kFramedPortrait{.framed = true};

/// A three-plane image, good until the next call. A portrait that cannot be read is blank, and is tried again later.
ByteSpan LoadPortrait(PersonId portrait);
void ResetPortraitCache();

void DrawPortrait(const DrawContext& context, Point position, PersonId portrait, PortraitLook look = {});
void DrawOfficerPortrait(const DrawContext& context, Point position, OfficerId officer, PortraitLook look = {});
/// 72 x 88, from its outer corner.
void DrawPortraitFrame(const DrawContext& context, Point corner);

}  // namespace tessaral
