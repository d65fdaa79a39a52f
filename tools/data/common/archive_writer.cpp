/*
 * Packs entries into the two archive formats. The plain one writes a directory and then the raw
 * bytes. The packed one splits each entry into literals and copies of earlier output, then writes
 * both as variable-length codes in which small values are short. One symbol table serves all
 * entries, so the splitting of all of them must end before the first is packed.
 */
#include "tools/data/common/archive_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/files/lz_archive.h"

namespace tessaral::tools {
namespace {

constexpr int kSymbolCount = kLzSymbolCount;
constexpr int kShortestMatch = kLzShortestCopy;
/// Keeps every code within 15 bits.
constexpr int kFarthestReach = 32000;
// Bounds the search in data that repeats the same bytes often, at the price of perhaps missing a
// better match farther back.
constexpr int kCandidatesTried = 128;
constexpr int kHashBits = 15;

using ByteCounts = std::array<std::size_t, kSymbolCount>;

void CheckSizes(std::span<const Bytes> entries) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].size() > kMaxArchiveEntrySize) {
            throw std::length_error("archive entry " + std::to_string(index) + " is larger than 65,535 bytes");
        }
    }
}

/// A code is a run of one-bits closed by a zero, then as many bits of value as that took.
int HalfCodeBits(int value) { return static_cast<int>(std::bit_width(static_cast<unsigned>(value) + 2)) - 1; }
// Values 0 and 1 cost 2 bits, 2 to 5 cost 4, and 6 to 13 cost 6.
int CodeBits(int value) { return 2 * HalfCodeBits(value); }

class CodeWriter {
public:
    void Write(int value) {
        const int half = HalfCodeBits(value);
        // The smallest value of this length, whose bits are also the prefix of ones and a zero.
        // For 7, half is 3 and the first value is 6, so 110 is written and then 001 for the
        // remainder 1.
        const int first_of_this_length = (1 << half) - 2;
        WriteBits(first_of_this_length, half);
        WriteBits(value - first_of_this_length, half);
    }
    const Bytes& Data() const { return bytes_; }

private:
    void WriteBits(int bits, int count) {
        // Bits go out highest first and fill each byte from the top. A new byte is opened only
        // when a bit needs it, so the last one ends in zeros: the code 110001 alone gives
        // 11000100.
        while (count-- > 0) {
            if (free_bits_ == 0) {
                bytes_.push_back(0);
                free_bits_ = 8;
            }
            --free_bits_;
            bytes_.back() |= (bits >> count & 1) << free_bits_;
        }
    }

    Bytes bytes_;
    int free_bits_ = 0;
};

/// The most frequent bytes come first, where the codes are shortest.
struct SymbolTable {
    explicit SymbolTable(const ByteCounts& counts) {
        std::iota(bytes.begin(), bytes.end(), 0);
        // The stable sort keeps bytes of equal count in ascending order, so the same entries give
        // the same table.
        std::stable_sort(bytes.begin(), bytes.end(), [&counts](auto a, auto b) { return counts[a] > counts[b]; });
        for (int code = 0; code < kSymbolCount; ++code) codes[bytes[code]] = code;
    }

    std::array<std::uint8_t, kSymbolCount> bytes{};
    std::array<int, kSymbolCount> codes{};
};

/// A copy of earlier output, or, with distance 0, one literal byte.
struct Token {
    // The defaults describe one literal, which BestTokenAt returns when no copy pays.
    int distance = 0;
    int length = 1;
};

/// Splits an entry into tokens, taking at each place the match that saves the most bits over literals.
class MatchFinder {
public:
    MatchFinder(ByteSpan data, const SymbolTable& table)
        : data_(data), size_(static_cast<int>(data.size())), previous_(data.size(), -1), literal_bits_{0} {
        for (const std::uint8_t byte : data)
            literal_bits_.push_back(literal_bits_.back() + CodeBits(table.codes[byte]));
        std::vector<int> latest(1 << kHashBits, -1);
        // Links each place to the previous one with the same hash, forming chains that BestTokenAt
        // walks backwards. The last places, too near the end for a match, keep -1 and become
        // literals.
        for (int at = 0; at + kShortestMatch <= size_; ++at) previous_[at] = std::exchange(latest[Hash(at)], at);
    }

    std::vector<Token> Split() const {
        std::vector<Token> tokens;
        // Each token covers at least one byte, so the loop advances; an empty entry gives no
        // tokens.
        for (int at = 0; at < size_; at += tokens.back().length) tokens.push_back(BestTokenAt(at));
        return tokens;
    }

private:
    std::uint32_t Hash(int at) const {
        constexpr std::uint32_t kGoldenRatio = 2654435761U;
        // Reads three bytes, so the bound in the constructor's loop has to leave that many.
        const std::uint32_t key = data_[at] << 16 | data_[at + 1] << 8 | data_[at + 2];
        return key * kGoldenRatio >> (32 - kHashBits);
    }

    Token BestTokenAt(int at) const {
        // Lengths share the limit of distances because they are written with the same codes. A
        // longer run is split into several tokens.
        const int longest = std::min(size_ - at, kFarthestReach);
        Token best;
        int best_saving = 0;
        int from = previous_[at];
        for (int tried = 0; from >= 0 && at - from <= kFarthestReach && tried < kCandidatesTried; ++tried) {
            int length = 0;
            while (length < longest && data_[from + length] == data_[at + length]) ++length;
            if (length >= kShortestMatch) {
                // Must mirror what Pack writes for a copy, or the savings are judged wrongly.
                const int cost = CodeBits(kSymbolCount + at - from) + CodeBits(length - kShortestMatch);
                const int saving = literal_bits_[at + length] - literal_bits_[at] - cost;
                // Candidates come nearest first, so on a tie the nearer one stays. A copy that
                // saves nothing loses to the literal.
                if (saving > best_saving) {
                    best = {at - from, length};
                    best_saving = saving;
                }
            }
            from = previous_[from];
        }
        return best;
    }

    ByteSpan data_;
    int size_;
    std::vector<int> previous_;      ///< The last earlier place that starts with (probably) the same three bytes.
    std::vector<int> literal_bits_;  ///< What everything before each place would cost as literals.
};

void CountLiterals(ByteSpan data, std::span<const Token> tokens, ByteCounts& counts) {
    std::size_t at = 0;
    for (const Token& token : tokens) {
        // Bytes covered by copies are skipped, as they need no symbol code.
        if (token.distance == 0) ++counts[data[at]];
        at += token.length;
    }
}

Bytes Pack(ByteSpan data, std::span<const Token> tokens, const SymbolTable& table) {
    CodeWriter codes;
    std::size_t at = 0;
    for (const Token& token : tokens) {
        if (token.distance == 0) {
            codes.Write(table.codes[data[at]]);
        } else {
            // Codes below kSymbolCount are literals and those above are copies, which is how a
            // reader can tell them apart.
            codes.Write(kSymbolCount + token.distance);
            codes.Write(token.length - kShortestMatch);
        }
        at += token.length;
    }
    return codes.Data();
}

SymbolTable TableOfAllBytes(std::span<const Bytes> entries) {
    ByteCounts counts{};
    for (const Bytes& entry : entries) {
        for (const std::uint8_t byte : entry) ++counts[byte];
    }
    return SymbolTable(counts);
}

}  // namespace

Bytes WriteIndexedArchive(std::span<const Bytes> entries) {
    CheckSizes(entries);
    ByteWriter file;
    file.WriteU16(std::ssize(entries));
    // Offsets count from the first entry's bytes, not from the start of the file: entries of 10
    // and 5 bytes get offsets 0 and 10.
    std::int64_t offset = 0;
    for (const Bytes& entry : entries) {
        file.WriteU32(offset);
        file.WriteU16(std::ssize(entry));
        offset += std::ssize(entry);
    }
    for (const Bytes& entry : entries) file.WriteBytes(entry);
    return file.Take();
}

Bytes WriteLzArchive(std::span<const Bytes> entries) {
    CheckSizes(entries);

    // Matches are judged with a provisional table; the final one counts only the bytes that remain literals.
    const SymbolTable provisional = TableOfAllBytes(entries);
    std::vector<std::vector<Token>> tokens;
    ByteCounts literals{};
    for (const Bytes& entry : entries) {
        tokens.push_back(MatchFinder(entry, provisional).Split());
        CountLiterals(entry, tokens.back(), literals);
    }
    const SymbolTable table(literals);

    ByteWriter file;
    file.Fill(kLzHeaderSize);
    file.WriteBytes(table.bytes);
    // Here the offsets count from the start of the file, so the directory's size is added before
    // it is written.
    const std::size_t data_start = file.Size() + entries.size() * kLzDirectoryEntrySize;
    ByteWriter data;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Bytes packed = Pack(entries[index], tokens[index], table);
        file.WriteU32BigEndian(std::ssize(packed));
        file.WriteU32BigEndian(std::ssize(entries[index]));
        // Taken before this entry's bytes are appended, so it points at their start. If the first
        // entry packs to 10 bytes, the second lies at data_start + 10.
        file.WriteU32BigEndian(static_cast<std::int64_t>(data_start + data.Size()));
        data.WriteBytes(packed);
    }
    file.WriteBytes(data.Data());
    return file.Take();
}

}  // namespace tessaral::tools
