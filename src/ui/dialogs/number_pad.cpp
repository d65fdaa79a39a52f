/*
 * Runs a keypad whose value is typed key by key or set with a slider along the top. Both ways end
 * in ShowValue, which alone changes value_ and bar_length_ after construction and redraws them.
 * Keys arrive in OnCommand and go through Enter, except OK and cancel; the slider is read in
 * OnLeftButton. The range is checked only at OK, so value_ may lie outside it until then.
 * AskNumber answers requests without a choice before a pad is made, so Span() is above zero in
 * every pad.
 */
#include "ui/dialogs/number_pad.h"

#include <algorithm>
#include <array>
#include <string>

#include "framework/base/arithmetic.h"
#include "framework/base/run_state.h"
#include "framework/files/game_files.h"
#include "framework/text/big5.h"
#include "framework/timing/waits.h"
#include "ui/art/number_pad_sheet.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/windows/window.h"

namespace tessaral {
namespace {

constexpr SheetPicture kBackground = kNumberPadSheet["pad"];
constexpr Point kPadSize{kBackground.width, kBackground.height};

constexpr Rect kBar{8, 4, 176, 12};
constexpr Rect kDisplay{40, 46, 120, 16};
constexpr int kDigitPitch = 24;
constexpr int kDisplayDigits = 5;
// The most that kDisplayDigits can show. It also bounds the multiplying in OnCommand: 99,999 *
// 1000 still fits an int.
constexpr int kLargestEntry = 99999;
constexpr Point kMaximumPosition{144, 24};
constexpr Point kTitlePosition{8, 134};
constexpr std::string_view kWideDigits = "０１２３４５６７８９"_big5;

using namespace pad_key;

struct Key {
    int id;
    Point position;
    ButtonFaces faces;
};

constexpr std::array kFunctionKeys{
    Key{kOk, {8, 20}, kNumberPadSheet.Faces("ok")},
    Key{kZero, {112, 108}, kNumberPadSheet.Faces("zero")},
    Key{kDoubleZero, {112, 88}, kNumberPadSheet.Faces("double_zero")},
    Key{kTripleZero, {112, 68}, kNumberPadSheet.Faces("triple_zero")},
    Key{kClear, {144, 108}, kNumberPadSheet.Faces("clear")},
    Key{kBackspace, {144, 88}, kNumberPadSheet.Faces("backspace")},
    Key{kMaximum, {144, 68}, kNumberPadSheet.Faces("maximum")},
};
constexpr Key kCancelKey{kCancel, {48, 20}, kNumberPadSheet.Faces("cancel")};

constexpr ButtonFaces kDigitFaces = kNumberPadSheet.Faces("digit");
constexpr Point kKeyOfOne{16, 108};
constexpr int kDigitKeysPerRow = 3;

/// As on a calculator, the digits count upward from the bottom row.
constexpr Key DigitKey(int digit) {
    // Digit 5 has index 4: column 1, one row up from the row of 1, 2 and 3. The same index picks
    // its faces.
    const int index = digit - 1;
    const Point offset{index % kDigitKeysPerRow * kDigitFaces.normal.width,
                       -(index / kDigitKeysPerRow) * kDigitFaces.normal.height};
    return {digit, kKeyOfOne + offset, {kDigitFaces.normal.At(index), kDigitFaces.pressed.At(index)}};
}

/// Where the player last left the pad.
RunState<std::optional<Rect>> last_place;

class NumberPad final : public DialogWindow {
public:
    explicit NumberPad(const NumberRequest& request)
        : DialogWindow(last_place->value_or(CentreOnGrid(kPadSize))),
          request_(request),
          pictures_(LoadDataFile("A:CALC.JX", kNumberPadSheet.bytes)),
          value_(std::clamp(request.initial, 0, kLargestEntry)),
          bar_length_(InitialBarLength()) {
        SetCancellable(request.cancellable);
        for (int digit = 1; digit <= kDigitFaces.normal.count; ++digit) AddKey(DigitKey(digit));
        for (const Key& key : kFunctionKeys) AddKey(key);
        AddKey(kCancelKey).SetEnabled(request.cancellable);
    }

    /// The slider takes no event, so that a held button goes on moving it, even beyond the pad's edge.
    bool OnLeftButton(EventRecord& event) override {
        const Point point = event.screen_point - Origin();
        // Everything above the bar's lower edge belongs to the slider, however far to the side or
        // up; below it the keys get the click.
        if (point.y >= kBar.Bottom()) return DialogWindow::OnLeftButton(event);
        const int length = std::clamp(point.x - kBar.x, 0, kBar.w);
        // Goes by whole percents: half the bar, 88 of 176, is 50 percent, which in a range of 100
        // to 300 gives 200. The far right is 100 percent and so the maximum itself.
        ShowValue(request_.minimum + PercentOf(Span(), MulDiv(length, kPercent, kBar.w)), length);
        return false;
    }

    void DrawContent() override {
        DrawContext& context = Context();
        context.BlitImage(GetRect(), kBackground.In(pictures_));
        context.SetTextColour(colour::kInk);
        context.DrawTextAt(kTitlePosition, request_.title);
        context.SetTextColour(colour::kWhite);
        context.PrintAt(kMaximumPosition, "%5u", request_.maximum);
        DrawValue();
    }

private:
    int Span() const { return request_.maximum - request_.minimum; }

    int InitialBarLength() const {
        if (value_ <= request_.minimum) return 0;
        if (value_ >= request_.maximum) return kBar.w;
        // For 0 to 1000, a value of 250 is 25 percent and fills 44 of the 176 pixels. A value of 3
        // comes to 0 percent and is raised to 1, so that anything above the minimum shows some
        // red.
        return PercentOf(std::max(MulDiv(value_ - request_.minimum, kPercent, Span()), 1), kBar.w);
    }

    BitmapButton& AddKey(const Key& key) {
        const SheetPicture& face = key.faces.normal;
        return Add<BitmapButton>(key.id, RectFromPoints(key.position, {face.width, face.height}), face.In(pictures_),
                                 key.faces.pressed.In(pictures_));
    }

    void OnCommand(int id) override {
        switch (id) {
            case kOk:
                // Out of range, OK does nothing and the pad stays open.
                if (value_ >= request_.minimum && value_ <= request_.maximum) EndModalLoop(value_);
                break;
            case kCancel: CancelModalLoop(); break;
            case kZero: Enter(value_ * 10); break;
            case kDoubleZero: Enter(value_ * 100); break;
            case kTripleZero: Enter(value_ * 1000); break;
            case kClear: Enter(0); break;
            case kBackspace: Enter(value_ / 10); break;
            case kMaximum: Enter(request_.maximum); break;
            // The digit keys have their digit as id: after 12, the key 7 gives 127.
            default: Enter(value_ * 10 + id); break;
        }
    }

    /// A value beyond the maximum may be typed, though not accepted; one that the display cannot hold is ignored.
    void Enter(int value) {
        if (value <= kLargestEntry) ShowValue(value, std::min(value, request_.maximum) * kBar.w / request_.maximum);
    }

    void ShowValue(int value, int bar_length) {
        // A button held still on the slider comes here repeatedly with the same result, which
        // needs no repainting.
        if (value == value_ && bar_length == bar_length_) return;
        value_ = value;
        bar_length_ = bar_length;
        DrawValue();
    }

    void DrawValue() {
        DrawContext& context = Context();
        const ScreenUpdateBatch batch;
        context.FillRect(kBar, colour::kInk);
        context.FillRect({kBar.x, kBar.y, bar_length_, kBar.h}, colour::kRed);
        context.FillRect(kDisplay, colour::kInk);
        const std::string digits = std::to_string(value_);
        // Right-aligned: 250 leaves two of the five places empty and starts 48 pixels in.
        Point position =
            kDisplay.Position() + Point{kDigitPitch * (kDisplayDigits - static_cast<int>(digits.size())), 0};
        for (const char digit : digits) {
            // A Big5 digit takes two bytes, so the digit 2 is found at byte 4.
            context.DrawTextAt(position, kWideDigits.substr(2 * (digit - '0'), 2));
            position.x += kDigitPitch;
        }
    }

    NumberRequest request_;
    Bytes pictures_;
    // Declared before bar_length_, because InitialBarLength reads it while the members are being
    // initialised.
    int value_;
    int bar_length_;
};

}  // namespace

std::optional<int> AskNumber(const NumberRequest& request) {
    if (request.minimum >= request.maximum) return request.maximum;
    // A button still held from the click that asked for the number would otherwise act on the new
    // pad.
    WaitButtonsReleased();
    NumberPad pad(request);
    // However the pad is left, even by cancelling, its place is then kept for the next one.
    const std::optional<int> number = pad.RunModal();
    *last_place = pad.ScreenRect();
    return number;
}

void CentreNumberPad() { last_place->reset(); }

}  // namespace tessaral
