// The lower half of the command panel, where the ruler in turn holds court with his adviser and six officials.
// Positions and contexts are the panel's.
#pragma once

#include <bitset>
#include <optional>

#include "framework/base/bytes.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

enum class Courtier { kDiplomacy, kMilitary, kPlots, kPersonnel, kSpecial, kDomestic, kRuler, kAdviser };

inline constexpr int kCourtierCount = 8;
/// By the courtiers' numbers.
using Courtiers = std::bitset<kCourtierCount>;

constexpr Courtiers Only(Courtier courtier) { return 1u << static_cast<int>(courtier); }

/// `background` is the panel's picture. The adviser is there only when he is in the capital.
void DrawOfficialsStrip(const DrawContext& context, ByteSpan background, Courtiers lit = {});

std::optional<Courtier> FindOfficeButtonAtPoint(Point point);

/// The ruler tells his goal, the adviser gives counsel, and an official lists those who share his office.
void ShowOfficialsOfOffice(Courtier courtier);

}  // namespace tessaral
