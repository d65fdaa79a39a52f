// Reads byte code: bytes, words and flow markers, and the skips over code that is not run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/script/byte_code.h"
#include "framework/base/bytes.h"

namespace tessaral {

/// A place in a section image. It never leaves the image: reading at its end gives 0.
class CodeReader {
public:
    /// A marker as the interpreter sees it, where an else is one with the close before it and the open after it.
    using Flow = std::optional<byte_code::Marker>;

    explicit CodeReader(ByteSpan code) : code_(code) {}

    bool AtEnd() const { return position_ >= code_.size(); }
    std::uint8_t Peek(std::size_t ahead = 0) const;
    std::uint8_t Read();
    std::uint16_t ReadWord();
    /// Takes the next byte if it is this one.
    bool Accept(std::uint8_t byte);

    /// Takes nothing when no marker is next.
    Flow ReadFlow() { return ReadFlow(false, 0); }
    void SkipPastEnd();
    /// Skips to the end of the block just opened, else parts included.
    void SkipChain() { Skip(false); }
    /// The same, but stops at the block's own else part; true when it has entered one.
    bool SkipToElse() { return Skip(true); }

private:
    Flow ReadFlow(bool after_close, int depth);
    /// Passes over other bytes on the way; nothing at the end of the code.
    Flow FindFlow();
    bool Skip(bool stop_at_else);

    ByteSpan code_;
    std::size_t position_ = 0;
};

}  // namespace tessaral
