/*
 * Plays a short flip-book over a city on the strategic map, with its sound. The pictures come from
 * one sheet that is loaded once and shared by the animations. Playing scrolls the map first, takes
 * the panels off it, then alternates between restoring the saved background and drawing the next
 * picture.
 */
#include "ui/map/map_animation.h"

#include "core/records/city.h"
#include "core/state/preferences.h"
#include "framework/files/game_files.h"
#include "framework/graphics/color_mode.h"
#include "ui/art/map_layout.h"
#include "ui/drawing/saved_pixels.h"
#include "ui/main_screen/screen_panel.h"
#include "ui/map/map_view.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

// Ten frames of six steps make 60 steps; an animation with fewer pictures starts over.
constexpr int kFramesShown = 10;
constexpr int kStepsPerFrame = 6;

struct AnimationRow {
    SheetPicture in_16_colours;
    SheetPicture in_256_colours;
    /// From the city's point.
    Point offset;
    SoundEffect sound;
};

constexpr AnimationRow kAnimations[] = {
    {kMapAnimationSheet["revolt"], kMapAnimationSheet["revolt_256"], {4, 4}, SoundEffect::kRevolt},
    {kMapAnimationSheet["sabotage"], kMapAnimationSheet["sabotage_256"], {4, 4}, SoundEffect::kSabotage},
    {kMapAnimationSheet["invasion"], kMapAnimationSheet["invasion_256"], {-8, 0}, SoundEffect::kInvasion},
};

Bytes& GetSheet() {
    // Has its full size from the start, so cutting pictures out of it is valid before loading too.
    static Bytes sheet(kMapAnimationSheet.bytes);
    return sheet;
}

void DrawFrame(const AnimationRow& animation, int frame, const Rect& place) {
    // Both colour forms share this number and the place on the screen, so they need the same count
    // and size.
    const int picture = frame % animation.in_16_colours.count;
    if (Is400LineMode()) {
        GetMainContext().BlitImage(place, animation.in_16_colours.At(picture).In(GetSheet()),
                                   DrawOperation::kTransparent);
        return;
    }
    Bytes pixels;
    for (const std::uint8_t value : animation.in_256_colours.At(picture).In(GetSheet())) {
        // 0 stays 0 to remain transparent; other values move up to where the game's colours begin.
        pixels.push_back(value == 0 ? 0 : static_cast<std::uint8_t>(value + kFirstColorPixel));
    }
    GetMainContext().BlitImage256(place, pixels, DrawOperation::kTransparent);
}

void Play(const AnimationRow& animation, CityId city) {
    // Turns map coordinates into screen coordinates, so the scrolling must be over by now.
    const Rect place = RectFromPoints(GetCityMainMapPoint(city) + animation.offset - GetMapViewOrigin(),
                                      {animation.in_16_colours.width, animation.in_16_colours.height});
    PlaySoundEffect(animation.sound);
    const SavedPixels background(place);
    for (int frame = 0; frame < kFramesShown; ++frame) {
        {
            const ScreenUpdateBatch batch;
            // The pictures are transparent, so the last one has to go first; the batch keeps the
            // bare map between them from showing.
            background.Restore();
            DrawFrame(animation, frame, place);
        }
        WaitSteps(kStepsPerFrame);
    }
    background.Restore();
    while (IsSoundEffectPlaying()) WaitStep();
}

}  // namespace

void LoadMapAnimations() { GetSheet() = LoadDataRange("A:MAPANM.JX", 0, kMapAnimationSheet.bytes); }

void PlayMapAnimationAtCity(CityId city, MapAnimation animation) {
    if (IsNoCity(city)) return;
    ScrollMapToCity(city);
    // The enum's numbers index kAnimations, so both must keep the same order.
    WithPanelsOffTheMap([=] { Play(kAnimations[ToNumber(animation)], city); });
}

}  // namespace tessaral
