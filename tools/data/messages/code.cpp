#include "tools/data/messages/code.h"

#include <string>

namespace tessaral::tools::messages {
namespace {

namespace bc = byte_code;

constexpr int kFirstReferenceCell = 256;

}  // namespace

Code Code::Literal(int value) {
    // The prefix keeps the digits apart from those of an argument before.
    Code literal{bc::kLiteralPrefix};
    for (const char digit : std::to_string(value)) literal.cells_.push_back(digit);
    return literal;
}

Code& Code::Add(std::initializer_list<int> bytes) { return Add(Code(bytes)); }

Code& Code::Add(const Code& code) {
    if (code.cells_.empty()) return *this;
    if (cells_.empty()) starts_with_text_ = code.starts_with_text_;
    // Straight after an operand, text would be read as its suffix or as more digits.
    if (ends_with_expression_ && code.starts_with_text_) cells_.push_back(bc::kIgnored);
    cells_.insert(cells_.end(), code.cells_.begin(), code.cells_.end());
    ends_with_expression_ = code.ends_with_expression_;
    return *this;
}

Code& Code::AddReference(AuxiliaryId message) {
    const int low = kFirstReferenceCell + 2 * static_cast<int>(message);
    return Add({low, low + 1});
}

Code& Code::AddExpression(const Code& expression) {
    Add(expression);
    // Skips look for markers in raw bytes, and the fifth officer's code before a marker would make a false one.
    if (cells_.back() == bc::kMarker) Add({bc::kArithmetic, '+'}).Add(Literal(0));
    ends_with_expression_ = true;
    return *this;
}

Code& Code::AddText(std::string_view big5) {
    Code text;
    for (const char byte : big5) text.cells_.push_back(static_cast<unsigned char>(byte));
    text.starts_with_text_ = true;
    return Add(text);
}

Code& Code::AddMarker(bc::Marker marker) { return Add({bc::kMarker, bc::kMarker, marker}); }

Code& Code::AddAssignment(int variable, const Code& expression) {
    return Add({bc::kStatement, bc::kAssign, bc::kVariable, variable}).AddExpression(expression);
}

Code& Code::AddIf(const Code& conditions, const Code& then, const Code& otherwise) {
    AddMarker(bc::kIf).Add(conditions).AddMarker(bc::kOpen).Add(then).AddMarker(bc::kClose);
    if (otherwise.cells_.empty()) return *this;
    // Always a block, even around another if: the flat else-if runs its branch after a taken one too.
    return AddMarker(bc::kElse).AddMarker(bc::kOpen).Add(otherwise).AddMarker(bc::kClose);
}

std::optional<AuxiliaryId> Code::AsSingleCall() const {
    if (cells_.size() != 4 || cells_[0] != bc::kStatement || cells_[1] != bc::kCall) return std::nullopt;
    return AuxiliaryId{(cells_[2] - kFirstReferenceCell) / 2};
}

Bytes Code::Link(std::span<const int> auxiliary_numbers) const {
    ByteWriter bytes;
    for (const int cell : cells_) {
        const int reference = cell - kFirstReferenceCell;
        if (reference < 0) {
            bytes.WriteU8(cell);
        } else if (reference % 2 == 0) {
            bytes.WriteU16(auxiliary_numbers[reference / 2]);
        }
    }
    return bytes.Take();
}

}  // namespace tessaral::tools::messages
