// The pictures of events (ESTL.JX) and of treasures (ITEM.JX). One that cannot be read is drawn blank.
#pragma once

#include <optional>
#include <string_view>

#include "core/records/ids.h"
#include "framework/sound/sound_effects.h"
#include "ui/windows/window.h"

namespace tessaral {

inline constexpr Point kScenePictureSize{240, 160};
inline constexpr Point kItemPictureSize{80, 80};

/// An event's picture in the upper middle of the screen, for as long as the object lives.
class ScenePicture final : public StandardWindow {
public:
    explicit ScenePicture(int picture);

    /// The y at which a message box stands below the picture.
    int CaptionY() const;
};

enum class SceneCaption { kTimed, kWithOk };

void ShowScenePictureWithMessage(int picture, std::string_view text, std::optional<SoundEffect> sound,
                                 SceneCaption caption);

/// At (8, 8) of the context.
void DrawItemPicture(const DrawContext& context, ItemId item);

/// A treasure's picture in a frame in the middle of the screen, for as long as the object lives.
class ItemPicture final : public StandardWindow {
public:
    explicit ItemPicture(ItemId item);
};

}  // namespace tessaral
