/*
 * Flow markers are recognised here and blocks of code skipped by counting them, all through one
 * position that moves forward over the image. ReadFlow joins neighbouring markers into one, and
 * the skips rely on that joined view, not on the raw bytes.
 */
#include "core/script/code_reader.h"

namespace tessaral {
namespace {

namespace bc = byte_code;

constexpr std::size_t kMarkerSize = 3;
/// Sound code looks ahead through three markers at the most.
constexpr int kDeepestLookAhead = 8;

}  // namespace

std::uint8_t CodeReader::Peek(std::size_t ahead) const {
    return position_ + ahead < code_.size() ? code_[position_ + ahead] : 0;
}

std::uint8_t CodeReader::Read() { return AtEnd() ? 0 : code_[position_++]; }

std::uint16_t CodeReader::ReadWord() {
    const int low = Read();
    // The low byte comes first, so 0x34 0x12 gives 0x1234. It is read in its own statement because
    // C++ does not fix the order of two calls within one expression.
    return static_cast<std::uint16_t>(low | Read() << 8);
}

bool CodeReader::Accept(std::uint8_t byte) {
    // At the end Peek gives 0, which would otherwise match a wanted 0 and move past the code.
    if (AtEnd() || Peek() != byte) return false;
    ++position_;
    return true;
}

CodeReader::Flow CodeReader::ReadFlow(bool after_close, int depth) {
    if (Peek() != bc::kMarker || Peek(1) != bc::kMarker || Peek(2) < bc::kIf || Peek(2) > bc::kElseIf) return {};
    const auto marker = static_cast<bc::Marker>(Peek(2));
    position_ += kMarkerSize;
    const bool is_close = marker == bc::kClose;
    // A close that follows a close does not look further, so nested blocks are closed one at a
    // time. The depth limit below stops a long run of elses.
    const bool may_merge = is_close ? !after_close : marker == bc::kElse;
    if (!may_merge || depth == kDeepestLookAhead) return marker;

    const Flow next = ReadFlow(after_close || is_close, depth + 1);
    // The joining works from the inside out: in close, else, open, the else first takes the open,
    // then the close takes that else.
    if (next == (is_close ? bc::kElse : bc::kOpen)) return bc::kElse;
    if (!is_close && next == bc::kIf) return bc::kElseIf;
    if (next) position_ -= kMarkerSize;
    return marker;
}

CodeReader::Flow CodeReader::FindFlow() {
    for (; !AtEnd(); ++position_) {
        if (const Flow flow = ReadFlow()) return flow;
    }
    return {};
}

void CodeReader::SkipPastEnd() {
    // Running out of code counts as an end marker, or this loop would not finish.
    while (FindFlow().value_or(bc::kEnd) != bc::kEnd) {
    }
}

bool CodeReader::Skip(bool stop_at_else) {
    for (int nesting = 1; nesting > 0 && !AtEnd();) {
        const Flow flow = FindFlow();
        if (flow == bc::kClose) {
            --nesting;
        } else if (flow == bc::kElse || flow == bc::kElseIf) {
            // A joined else holds both a close and an open, so it leaves the nesting unchanged.
            if (stop_at_else && nesting == 1) return flow == bc::kElse;
        } else if (flow == bc::kIf) {
            // Only an if whose next marker is an open adds a level that a later close must take
            // away.
            if (FindFlow() == bc::kOpen) {
                ++nesting;
            } else {
                SkipPastEnd();
                SkipPastEnd();
            }
        }
    }
    return false;
}

}  // namespace tessaral
