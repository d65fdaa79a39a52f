/*
 * Reads the pictures of events and treasures from their files and draws them into windows that
 * stay as long as their objects live. Both readers end in OrBlank, so the drawing code gets a full
 * buffer whether or not the file could be read.
 */
#include "ui/dialogs/scene_pictures.h"

#include "framework/files/game_files.h"
#include "framework/files/lz_archive.h"
#include "framework/images/image_forms.h"
#include "ui/dialogs/message_box.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr int kCaptionGap = 16;
constexpr Point kItemPictureMargin{8, 8};

Rect ScenePlace() {
    Rect place = CentreOnGrid(kScenePictureSize);
    // The centred y gives way to a fixed one for each screen height; only x stays centred.
    place.y = Is400LineMode() ? 32 : Is480LineMode() ? 64 : 96;
    return place;
}

/// The picture, or a blank one if there is none of the right size.
Bytes OrBlank(std::optional<Bytes> picture, std::size_t size) {
    // Data that is too short counts as missing, since drawing it would read past its end.
    return picture && picture->size() >= size ? std::move(*picture) : Bytes(size);
}

Bytes ReadScenePicture(int picture) {
    const Bytes archive = ReadWholeFile("A:ESTL.JX").value_or(Bytes{});
    return OrBlank(ReadLzEntry(archive, picture), PlanarImageBytes(kScenePictureSize, kPlanesOf8Colors));
}

Bytes ReadItemPicture(ItemId item) {
    constexpr std::size_t kBytes = PlanarImageBytes(kItemPictureSize);
    // The pictures lie one after another at equal size from the start of the file, so index 3
    // begins at 3 * kBytes. For an invalid id the file is not read.
    return OrBlank(item.valid() ? ReadFileRange("A:ITEM.JX", item.index() * kBytes, kBytes) : std::nullopt, kBytes);
}

}  // namespace

ScenePicture::ScenePicture(int picture) : StandardWindow(ScenePlace(), std::nullopt) {
    Context().BlitImage8(GetRect(), ReadScenePicture(picture));
}

int ScenePicture::CaptionY() const { return ScreenRect().Bottom() + kCaptionGap; }

void ShowScenePictureWithMessage(int picture, std::string_view text, std::optional<SoundEffect> sound,
                                 SceneCaption caption) {
    // Has to outlive the message: the picture goes when this function returns.
    const ScenePicture scene(picture);
    if (caption == SceneCaption::kWithOk) {
        ShowOkMessage(text, sound, scene.CaptionY());
    } else {
        ShowTimedMessage(text, sound, kNoticeUnits, scene.CaptionY());
    }
}

void DrawItemPicture(const DrawContext& context, ItemId item) {
    context.BlitImage(RectFromPoints(kItemPictureMargin, kItemPictureSize), ReadItemPicture(item));
}

// The margin on both sides makes the window 80 + 2 * 8 = 96 pixels each way.
ItemPicture::ItemPicture(ItemId item)
    : StandardWindow(CentreOnGridRoundingUp(kItemPictureSize + kItemPictureMargin * 2)) {
    DrawItemPicture(Context(), item);
}

}  // namespace tessaral
