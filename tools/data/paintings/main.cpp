// The large still pictures: events, treasures, the closing logo and the ending.

#include <vector>

#include "app/shell/logo_layout.h"
#include "tools/data/common/archive_writer.h"
#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/paintings/ending_kit.h"
#include "tools/data/paintings/subjects.h"
#include "tools/data/picture/encode.h"
#include "ui/dialogs/scene_pictures.h"
#include "ui/screen/screen_layout.h"

namespace tessaral::tools {
namespace {

// Renders a drawing at the size its file calls for and passes on its source place along with it.
Bytes Paint(const PictureKit& kit, std::string_view name, Point size, PictureForm form) {
    return Encode(kit.Render(name, size.x, size.y), form, kit.PlaceOf(name));
}

Bytes BuildEvents(const PictureKit& kit) {
    std::vector<Bytes> entries;
    for (const std::string_view name : kEventPaintings) {
        entries.push_back(Paint(kit, name, kScenePictureSize, PictureForm::kPlanar3));
    }
    return WriteLzArchive(entries);
}

// The pictures follow one another with no index, so their order alone tells which is which.
Bytes BuildTreasures(const PictureKit& kit) {
    Bytes file;
    for (const std::string_view name : kTreasurePaintings) {
        const Bytes picture = Paint(kit, name, kItemPictureSize, PictureForm::kPlanar4);
        file.insert(file.end(), picture.begin(), picture.end());
    }
    return file;
}

// The colours come first, then each compressed picture at the offset that the logo's layout sets.
// The colours must end exactly where the first picture starts, as nothing is padded between them.
Bytes BuildLogo(const PictureKit& kit) {
    constexpr int kComponentBits = 4;
    Bytes file = kit.GetPalette().StoredTriplets(0, kLogoColours, kComponentBits);
    for (std::size_t i = 0; i < std::size(kLogoPictures); ++i) {
        const LogoPicture& picture = kLogoPictures[i];
        const SourcePlace& source = kit.PlaceOf(picture.name);
        const Bytes stream = EncodeCompressed(kit.Render(picture.name, picture.place.w, picture.place.h), source);
        // A picture may reach as far as the next one's offset, and the last as far as the end of
        // the file.
        const std::size_t end = i + 1 < std::size(kLogoPictures) ? kLogoPictures[i + 1].offset : kLogoFileSize;
        if (picture.offset + stream.size() > end) {
            throw DataError(source, "packs to " + std::to_string(stream.size()) + " bytes, but has room for " +
                                        std::to_string(end - picture.offset));
        }
        file.insert(file.end(), stream.begin(), stream.end());
        // Fills the gap with zeros, so the next picture lands on its offset: a stream of 250 bytes
        // at 100, with the next at 400, is followed by 50 of them.
        file.resize(end);
    }
    return file;
}

// Needs the kit from LoadEndingKit, whose palette differs from that of the other paintings.
Bytes BuildEnding(const PictureKit& kit) {
    return Encode(AsPixelValues(kit.Render("unification", kPlayAreaSize.x, kPlayAreaSize.y)), PictureForm::kBytes);
}

// Each file is built in full before it is written, so a picture that fails leaves its own file
// untouched, though those before it are already replaced.
void CompilePaintings(const DataFolders& folders) {
    const PictureKit kit(folders.data / "pictures/paintings");
    WriteBinaryFile(folders.game / "ESTL.JX", BuildEvents(kit));
    WriteBinaryFile(folders.game / "ITEM.JX", BuildTreasures(kit));
    WriteBinaryFile(folders.game / "LOGO.JX", BuildLogo(kit));
    WriteBinaryFile(folders.game / "PRE_END.JX", BuildEnding(LoadEndingKit(folders.data)));
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) { return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompilePaintings); }
