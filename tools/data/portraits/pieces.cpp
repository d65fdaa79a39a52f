/*
 * Turns a recipe's choice into the name of a drawing, and that name into a picture. Find tells a
 * missing variant, which is normal, from a choice unknown to the kit, which is an error. Layer and
 * Grid render a drawing on first use and share one map, whose entries stay in place as it grows,
 * so callers may hold on to the references.
 */
#include "tools/data/portraits/pieces.h"

#include "tools/data/picture/compose.h"

namespace tessaral::tools {
namespace {

/// The lines of a narrowed drawing are thickened, or they would break up.
std::string Stretched(const std::string& name, int middle, double factor) {
    return "<use href='#" + name + "' stroke-width='" + std::to_string(factor < 1 ? 1.15 : 1.0) +
           "' transform='translate(" + std::to_string(middle) + " 0) scale(" + std::to_string(factor) + " 1)'/>";
}

}  // namespace

std::string Pieces::Find(const Recipe& recipe, const std::string& slot, const std::string& ending) const {
    const Choice& choice = recipe.Of(slot);
    if (choice.name == "none") return "";
    const std::string name = slot + '_' + choice.name;
    // A hat may consist of a back alone. It passes this test, and asking for its front then gives
    // an empty name.
    if (!kit_.Has(name) && !kit_.Has(name + "_back")) throw DataError(choice.place, "the kit has no " + name);
    return kit_.Has(name + ending) ? name + ending : "";
}

const Image& Pieces::Layer(const std::string& name, const Projection& projection) {
    const std::string far = Stretched(name, projection.middle, projection.far);
    const std::string near = Stretched(name, projection.middle, projection.near);
    // The markup of both halves is the key, so one drawing under two projections is kept twice.
    // Grids use their bare names and do not collide with it.
    const auto [entry, is_new] = rendered_.try_emplace(far + near, kPortraitWidth, kPortraitHeight);
    Image& layer = entry->second;
    if (is_new && !name.empty()) {
        layer = kit_.RenderMarkup(near, kPortraitWidth, kPortraitHeight);
        // The near half is rendered over the full width, then the columns left of the middle are
        // replaced by the far rendering. Equal factors need only one pass.
        if (far != near) Paste(layer, kit_.RenderMarkup(far, projection.middle, kPortraitHeight));
    }
    return layer;
}

const Image& Pieces::Grid(const std::string& name) {
    const auto [entry, is_new] = rendered_.try_emplace(name);
    if (is_new && !name.empty()) entry->second = kit_.Render(name);
    return entry->second;
}

}  // namespace tessaral::tools
