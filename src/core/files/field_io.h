// A reader and a writer with one interface, so that each file layout is written down once and serves both ways.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "framework/base/arithmetic.h"
#include "framework/base/bytes.h"

namespace tessaral::field_io {

/// A field that shares its byte or word with others.
template <typename Field>
struct Bits {
    Bits(unsigned bit_mask, Field& value) : mask(bit_mask), field(value) {}

    unsigned mask;
    Field& field;
};

/// A field is a number, a flag, an enumerator or an Id.
template <typename Field>
std::uint32_t ToStored(const Field& field) {
    if constexpr (std::is_class_v<Field>) {
        return static_cast<std::uint32_t>(field.number());
    } else {
        return static_cast<std::uint32_t>(field);
    }
}

class Writer {
public:
    template <typename Field>
    void U8(Field& field) {
        out_.WriteU8(ToStored(field));
    }
    template <typename Field>
    void U16(Field& field) {
        out_.WriteU16(ToStored(field));
    }
    template <typename Field>
    void U32(Field& field) {
        out_.WriteU32(ToStored(field));
    }
    void S16(int& field) { out_.WriteU16(field); }

    template <typename... Fields>
    void PackedU8(Bits<Fields>... parts) {
        out_.WriteU8((Place(parts) | ...));
    }
    template <typename... Fields>
    void PackedU16(Bits<Fields>... parts) {
        out_.WriteU16((Place(parts) | ...));
    }

    /// A text of at most `max_length` bytes, and at least one NUL.
    void Text(std::string& text, std::size_t max_length) { out_.WriteText(text.substr(0, max_length), max_length + 1); }
    void Unused(std::size_t count, std::uint8_t filler = 0) { out_.Fill(count, filler); }

    Bytes Take() { return out_.Take(); }

private:
    template <typename Field>
    static unsigned Place(Bits<Field> part) {
        return ToStored(part.field) * LowestSetBit(part.mask) & part.mask;
    }

    ByteWriter out_;
};

class Reader {
public:
    explicit Reader(ByteSpan bytes) : in_(bytes) {}

    template <typename Field>
    void U8(Field& field) {
        field = static_cast<Field>(in_.ReadU8());
    }
    template <typename Field>
    void U16(Field& field) {
        field = static_cast<Field>(in_.ReadU16());
    }
    template <typename Field>
    void U32(Field& field) {
        field = static_cast<Field>(in_.ReadU32());
    }
    void S16(int& field) { field = in_.ReadS16(); }

    template <typename... Fields>
    void PackedU8(Bits<Fields>... parts) {
        Unpack(in_.ReadU8(), parts...);
    }
    template <typename... Fields>
    void PackedU16(Bits<Fields>... parts) {
        Unpack(in_.ReadU16(), parts...);
    }

    void Text(std::string& text, std::size_t max_length) {
        text = in_.ReadText(max_length + 1);
        if (text.size() > max_length) texts_ended_ = false;
    }
    void Unused(std::size_t count, std::uint8_t /*filler*/ = 0) { in_.Skip(count); }

    /// Every byte was read, none was missing, and every text had its end.
    bool ReadWhole() const { return in_.Ok() && in_.AtEnd() && texts_ended_; }

private:
    template <typename... Fields>
    static void Unpack(unsigned word, Bits<Fields>... parts) {
        ((parts.field = static_cast<Fields>(GetBits(word, parts.mask))), ...);
    }

    ByteReader in_;
    bool texts_ended_ = true;
};

}  // namespace tessaral::field_io
