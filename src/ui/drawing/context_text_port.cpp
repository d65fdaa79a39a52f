#include "ui/drawing/context_text_port.h"

#include "core/state/preferences.h"
#include "framework/text/text_layout.h"

namespace tessaral {
namespace {

void ApplyHalftone(Glyph& glyph) {
    const int row_bytes = glyph.width / kNarrowGlyphWidth;
    for (int i = 0; i < kGlyphHeight * row_bytes; ++i) glyph.cell[i] &= i / row_bytes % 2 == 0 ? 0xAA : 0x55;
}

class ContextTextPort final : public TextPort {
public:
    void DrawGlyph(Point position, int code) override {
        if (state_ != State::kText || code == kContextEscape) {
            HandleTextEscape(code);
            return;
        }
        Glyph glyph = LoadGlyph(code);
        if (halftone_) ApplyHalftone(glyph);
        DrawGlyphAt(position, glyph);
    }

private:
    enum class State { kText, kAfterEscape, kBeforeHalftoneDigit };

    void HandleTextEscape(int code) {
        switch (state_) {
            case State::kText: state_ = State::kAfterEscape; break;
            case State::kAfterEscape:
                if (code == 'A') state_ = State::kBeforeHalftoneDigit;
                if (code == 'W') {
                    WaitMessageSpeed(1);
                    EndEscape(kTextPause);
                }
                break;
            case State::kBeforeHalftoneDigit:
                halftone_ = code != '0';
                EndEscape(kHalftoneOn);
                break;
        }
    }

    /// The renderer advances the cursor for every byte, so the escape gives that room back.
    void EndEscape(std::string_view escape) {
        GetTextCursorRef().x -= static_cast<int>(escape.size()) * kNarrowGlyphWidth;
        state_ = State::kText;
    }

    State state_ = State::kText;
    bool halftone_ = false;
};

}  // namespace

std::string ColourEscape(int colour) { return kColorEscape + Format("C%X", colour); }

TextPort& GetContextTextPort() {
    static ContextTextPort port;
    return port;
}

}  // namespace tessaral
