// The texts, bars and grids of an officer's sheet.
#pragma once

#include <optional>

#include "ui/drawing/draw_context.h"
#include "ui/information/officer_sheet.h"

namespace tessaral {

inline constexpr Point kOfficerSheetSize{264, 280};

void DrawOfficerSheet(DrawContext context, OfficerId officer, const std::optional<SheetUnitFigures>& unit);

}  // namespace tessaral
