/*
 * Turns a fault into the Big5 text of an error box, with the file's name filled in; success, or a
 * value outside the enumeration, gives an empty text.
 */
#include "core/files/file_result.h"

#include "framework/text/big5.h"
#include "framework/text/format.h"

namespace tessaral {

std::string FileResult::Describe() const {
    switch (fault) {
        case FileFault::kUnreadable: return Format("無法讀取檔案 %s。"_big5, file);
        case FileFault::kDamaged: return Format("檔案 %s 的內容已損毀，無法載入。"_big5, file);
        case FileFault::kUnwritable: return Format("無法寫入檔案 %s，\n請檢查磁碟空間與寫入權限。"_big5, file);
        case FileFault::kUnsoundGame: return Format("目前的遊戲資料有誤，無法存檔。\n檔案 %s 維持原狀。"_big5, file);
        case FileFault::kNone: break;
    }
    return {};
}

}  // namespace tessaral
