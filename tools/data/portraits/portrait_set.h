// Paints everybody, and sees to it that no two look alike.
#pragma once

#include <vector>

#include "tools/data/portraits/materials.h"
#include "tools/data/portraits/pieces.h"

namespace tessaral::tools {

/// The sitters' portraits, in their order. A recipe whose colours clash or whose drawing comes too near another's is
/// drawn again; it is an error when that does not help.
std::vector<Image> PaintPortraits(const std::vector<Sitter>& sitters, const RecipeBook& book, Pieces& pieces,
                                  const Dyes& dyes);

}  // namespace tessaral::tools
