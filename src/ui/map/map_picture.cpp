/*
 * Keeps the strategic map in memory as one byte a pixel, in two copies: the plain map and the one
 * with the owners' markers. Loading turns the strips of either file format into plain rows, then
 * paints the markers from the city records. A marker is changed in the second copy alone, with the
 * first as the source for taking it away again. The view reads its rows from the second copy.
 */
#include "ui/map/map_picture.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "framework/files/game_files.h"
#include "framework/graphics/color_mode.h"
#include "framework/graphics/surface.h"
#include "framework/images/image_forms.h"
#include "ui/art/force_art.h"
#include "ui/art/map_layout.h"
#include "ui/drawing/colours.h"

namespace tessaral {
namespace {

constexpr std::size_t kMapPixels = std::size_t{kMapSize.x} * kMapSize.y;
constexpr int kStripPixels = kMapStripWidth * kMapSize.y;
constexpr Point kMarkerSize{kCityMarkerSize, kCityMarkerSize};
constexpr Point kPatternSize{8, 2};

/// Both hold a pixel value a byte, row by row.
struct MapPicture {
    Bytes plain = Bytes(kMapPixels, PixelOf16Color(colour::kBlack));
    // Takes its value from the member above, so the order of the two matters.
    Bytes with_markers = plain;
};

MapPicture& GetPicture() {
    static MapPicture picture;
    return picture;
}

// The leftmost pixel is the highest bit: index 10 is byte 1 with mask 0x80 >> 2 = 0x20.
bool IsBitSet(ByteSpan bits, int index) { return (bits[index / 8] & 0x80 >> index % 8) != 0; }

/// `pixel_at(strip, index)` gives a pixel of a strip by its place in it.
template <typename PixelAt>
Bytes JoinStrips(PixelAt pixel_at) {
    Bytes pixels(kMapPixels);
    auto next = pixels.begin();
    for (int y = 0; y < kMapSize.y; ++y) {
        // The files hold one vertical strip after another, each row by row, while the result runs
        // across the strips.
        for (int x = 0; x < kMapSize.x; ++x) {
            *next++ = pixel_at(x / kMapStripWidth, y * kMapStripWidth + x % kMapStripWidth);
        }
    }
    return pixels;
}

Bytes Load256ColourMap() {
    const Bytes file = LoadDataFile("A:MAP256.JX", kMapPixels);
    return JoinStrips([&file](int strip, int index) { return file[strip * kStripPixels + index]; });
}

Bytes Load16ColourMap() {
    const Bytes file = LoadDataFile("A:MAINMAP.JX", kMapPixels / 2);
    return JoinStrips([&file](int strip, int index) {
        int colour = 0;
        for (int plane = 0; plane < kPlanesOf16Colors; ++plane) {
            // Counted in bits: within a strip the planes follow one another, each with a bit for
            // every pixel of the strip. Bits set in planes 0 and 2 give colour 1 + 4 = 5.
            if (IsBitSet(file, (strip * kPlanesOf16Colors + plane) * kStripPixels + index)) colour |= 1 << plane;
        }
        return PixelOf16Color(colour);
    });
}

/// A colour number for each pixel; 0 where the map shows through.
Bytes ComposeMarker(ForceId owner) {
    Bytes marker = PlanarImageToColors(kCityMarkerArt, kMarkerSize);
    const Bytes pattern = PlanarImageToColors(GetForcePattern(GetForceColour(owner)), kPatternSize);
    for (int y = 0; y < kMarkerSize.y; ++y) {
        for (int x = 0; x < kMarkerSize.x; ++x) {
            const int index = y * kMarkerSize.x + x;
            if (!IsBitSet(kCityMarkerMask, index)) continue;
            // The pattern is tiled over the masked part: pixel (10, 3) takes entry 3 % 2 * 8 + 10
            // % 8 = 10.
            marker[index] = pattern[y % kPatternSize.y * kPatternSize.x + x % kPatternSize.x];
        }
    }
    return marker;
}

}  // namespace

void LoadMapPicture() {
    MapPicture& picture = GetPicture();
    picture.plain = Is400LineMode() ? Load16ColourMap() : Load256ColourMap();
    RedrawAllCityMarkers();
}

void PaintCityMarker(CityId city) {
    if (IsNoCity(city)) return;
    MapPicture& picture = GetPicture();
    const bool owned = !IsCityUnowned(city);
    const Bytes marker = ComposeMarker(GetCityOwner(city));
    const Rect place = GetCityMarkerRect(city);
    // Clipped for markers that reach over the map's edge; the marker is still indexed from
    // `place`, so its visible part is not shifted.
    const Rect on_map = IntersectRects(place, RectFromPoints({}, kMapSize));
    for (int y = on_map.y; y < on_map.Bottom(); ++y) {
        for (int x = on_map.x; x < on_map.Right(); ++x) {
            const int colour = marker[(y - place.y) * place.w + x - place.x];
            const int index = y * kMapSize.x + x;
            // For a city without an owner the marker serves as a stencil for putting the plain
            // pixels back.
            if (colour != 0) picture.with_markers[index] = owned ? PixelOf16Color(colour) : picture.plain[index];
        }
    }
}

void RedrawAllCityMarkers() {
    // Painting touches no more than the marker's own pixels, so old markers go by starting from
    // the plain map.
    GetPicture().with_markers = GetPicture().plain;
    for (const CityId city : AllCities()) PaintCityMarker(city);
}

Rect GetCityMarkerRect(CityId city) {
    const Point point = GetCityMainMapPoint(city);
    // The left edge is rounded down to a whole pixel group; a town at y 100 has its marker's top
    // at 84.
    return RectFromPoints({point.x / kPixelsPerGroup * kPixelsPerGroup, point.y - kCityMarkerRise}, kMarkerSize);
}

ByteSpan GetMapRow(int y) {
    // A view into the picture, not a copy; y must be a row of the map.
    return Slice(GetPicture().with_markers, static_cast<std::size_t>(y) * kMapSize.x, kMapSize.x);
}

}  // namespace tessaral
