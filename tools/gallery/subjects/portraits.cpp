/*
 * Cuts the portrait file into fixed-size records and shows them on sheets of fifty, labelled by
 * record number.
 */
#include "ui/drawing/portraits.h"

#include "framework/files/game_files.h"
#include "tools/data/picture/decode.h"
#include "tools/gallery/gallery.h"

namespace tessaral::tools {
namespace {

const GallerySubject kPortraits("portraits", [](const Gallery& gallery) {
    constexpr std::size_t kRecordBytes = PictureBytes(PictureForm::kPlanar3, kPortraitSize.x, kPortraitSize.y);
    constexpr std::size_t kPerSheet = 50;
    const Bytes file = LoadDataFile("KAODATA.JX");
    // An incomplete record at the end is dropped by the division.
    const std::size_t count = file.size() / kRecordBytes;
    for (std::size_t first = 0; first < count; first += kPerSheet) {
        std::vector<LabelledImage> sheet;
        // The second bound fills a sheet, the first ends a short last one: 120 portraits give
        // sheets 0, 50 and 100, the last with 20.
        for (std::size_t number = first; number < count && number < first + kPerSheet; ++number) {
            const ByteSpan record = ByteSpan(file).subspan(number * kRecordBytes, kRecordBytes);
            sheet.push_back(
                {std::to_string(number), Decode(record, kPortraitSize.x, kPortraitSize.y, PictureForm::kPlanar3)});
        }
        gallery.AddContactSheets("portraits_" + std::to_string(first), sheet);
    }
});

}  // namespace
}  // namespace tessaral::tools
