/*
 * Draws text glyph by glyph while filtering out escapes, which arrive one code at a time like any
 * other character. A small state machine remembers how far an escape has come, and whether
 * half-tone is on, between calls. Finished escapes move the text cursor back, so they leave no
 * gap.
 */
#include "ui/drawing/context_text_port.h"

#include "core/state/preferences.h"
#include "framework/base/run_state.h"
#include "framework/text/text_layout.h"

namespace tessaral {
namespace {

// Thins the glyph to a checkerboard: even rows keep the bits of 0xAA, odd rows those of 0x55. In a
// glyph two bytes wide, bytes 0 and 1 are row 0, and bytes 2 and 3 are row 1.
void ApplyHalftone(Glyph& glyph) {
    const int row_bytes = glyph.width / kNarrowGlyphWidth;
    for (int i = 0; i < kGlyphHeight * row_bytes; ++i) glyph.cell[i] &= i / row_bytes % 2 == 0 ? 0xAA : 0x55;
}

class ContextTextPort final : public TextPort {
public:
    void DrawGlyph(Point position, int code) override {
        if (state_->expecting != Expecting::kText || code == kContextEscape) {
            HandleTextEscape(code);
            return;
        }
        Glyph glyph = LoadGlyph(code);
        if (state_->halftone) ApplyHalftone(glyph);
        DrawGlyphAt(position, glyph);
    }

private:
    enum class Expecting { kText, kAfterEscape, kBeforeHalftoneDigit };

    struct State {
        Expecting expecting = Expecting::kText;
        bool halftone = false;
    };

    void HandleTextEscape(int code) {
        switch (state_->expecting) {
            case Expecting::kText: state_->expecting = Expecting::kAfterEscape; break;
            case Expecting::kAfterEscape:
                if (code == 'A') state_->expecting = Expecting::kBeforeHalftoneDigit;
                if (code == 'W') {
                    WaitMessageSpeed(1);
                    EndEscape(kTextPause);
                }
                break;
            case Expecting::kBeforeHalftoneDigit:
                state_->halftone = code != '0';
                // Serves for kHalftoneOff too, as both are three bytes long.
                EndEscape(kHalftoneOn);
                break;
        }
    }

    /// The renderer advances the cursor for every byte, so the escape gives that room back.
    void EndEscape(std::string_view escape) {
        GetTextCursorRef().x -= static_cast<int>(escape.size()) * kNarrowGlyphWidth;
        state_->expecting = Expecting::kText;
    }

    // A text that stops inside an escape, or with half-tone on, leaves the next text so, until a fresh run.
    RunState<State> state_;
};

}  // namespace

std::string ColourEscape(int colour) { return kColorEscape + Format("C%X", colour); }

TextPort& GetContextTextPort() {
    // Shared by all callers, so half-tone switched on in one context also greys text drawn through
    // another.
    static ContextTextPort port;
    return port;
}

}  // namespace tessaral
