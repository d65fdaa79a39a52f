/*
 * Has librsvg draw a document onto a cairo surface in code colours, then reads each pixel back as
 * an index into `paints_`. CodeOf adds the paints and must have been called on the same object for
 * each colour in the elements before Draw. A pixel that is neither untouched nor exactly a known
 * code is an error, so smoothing has to be off throughout.
 */
#include "tools/data/picture/rasterise.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace tessaral::tools {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
// The index fills green and blue, which leaves room for 65536 paints.
constexpr std::uint32_t kIndexMask = 0xFFFF;

/// The red component scrambles the index, so that a blend of two codes is hardly ever a code.
std::uint32_t Code(std::size_t index) {
    const auto low = static_cast<std::uint32_t>(index);
    // The product wraps at 32 bits and gives only the red part. Index 0 becomes 0x9E0000, or
    // rgb(158,0,0), and index 1 becomes 0x3C0001, or rgb(60,0,1).
    return ((low + 1) * 2654435761U >> 8 & 0xFF0000) | low;
}

[[noreturn]] void ThrowRenderError(GError* error, const SourcePlace& source) {
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string reason = error->message;
    g_error_free(error);
    throw DataError(source, reason);
}

/// Alpha, red, green and blue of each pixel.
std::vector<std::uint32_t> RenderDocument(const std::string& svg, int width, int height, const SourcePlace& source) {
    GError* error = nullptr;
    // The stream reads these bytes without copying them, so they are declared first and outlive
    // it.
    const std::vector<guint8> bytes(svg.begin(), svg.end());
    const std::unique_ptr<GInputStream, decltype(&g_object_unref)> stream(
        g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()), nullptr), g_object_unref);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!handle) ThrowRenderError(error, source);

    // Zero is a transparent pixel, and it remains wherever nothing is drawn. The surface draws
    // straight into this memory, with no padding between rows.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width,
                                            height, width * static_cast<int>(sizeof pixels[0])),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    cairo_set_antialias(canvas.get(), CAIRO_ANTIALIAS_NONE);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) ThrowRenderError(error, source);
    // Cairo may hold drawing back, so it must finish before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return pixels;
}

}  // namespace

std::string Rasteriser::CodeOf(const Image& paint) {
    // Equal paints share a code. For a new paint, the index is the size of the list, which is
    // where it is then added.
    const auto index = static_cast<std::size_t>(std::find(paints_.begin(), paints_.end(), paint) - paints_.begin());
    if (index == paints_.size()) paints_.push_back(paint);
    const std::uint32_t code = Code(index);
    return "rgb(" + std::to_string(code >> 16) + ',' + std::to_string(code >> 8 & 0xFF) + ',' +
           std::to_string(code & 0xFF) + ')';
}

Image Rasteriser::Draw(std::string_view elements, int width, int height, const SourcePlace& source) const {
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' shape-rendering='crispEdges' width='" +
                            std::to_string(width) + "' height='" + std::to_string(height) + "'>" +
                            std::string(elements) + "</svg>";
    const std::vector<std::uint32_t> pixels = RenderDocument(svg, width, height, source);
    return MakeImage(width, height, [&](int x, int y) {
        const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * width + x)];
        if (pixel == 0) return kClear;
        const std::size_t index = pixel & kIndexMask;
        // The range is checked first, then the whole pixel with its alpha: a blend may happen to
        // have a valid index in its low bits, but then its red or alpha differs.
        if (index >= paints_.size() || pixel != (kOpaque | Code(index))) {
            throw DataError(source,
                            "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is a blend of colours");
        }
        // The tile is read at the position on the canvas, not in the shape, so a pattern runs on
        // across neighbouring shapes.
        return paints_[index].TiledAt(x, y);
    });
}

}  // namespace tessaral::tools
