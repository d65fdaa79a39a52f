// The decoder of compressed 16-colour pictures.
//
// A line is made of groups of 4 pixels. The stream is a run of tokens, with a flag byte before every eight of them
// (bit 0 first; the flags run on across lines). Flag 0: a literal group of two bytes, whose four nibbles are the
// planes 3, 2, 1 and 0. Flag 1: one byte that copies 1..32 groups (bits 0-4) from a distance of 1..4 (bits 5-6),
// counted in lines upward when bit 7 is set and else in groups back along the line.
#pragma once

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"

namespace tessaral {

/// The picture as pixel values 16..31, `size.x` bytes a line. Decoding stops where the stream ends early or a token
/// leaves the line or the picture, so a result shorter than `size.x * size.y` tells of damage.
Bytes DecodeImage16Lines(Point size, ByteSpan stream);

}  // namespace tessaral
