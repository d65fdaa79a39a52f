/*
 * Expands printf-style formats without trusting them. `Formatter` eats the format from the front:
 * plain bytes are copied, and at each "%" `ReadConversion` gathers flags, width, precision and
 * size before `Convert` reads the letter and fetches the argument. Numbers pass through `Digits`
 * and `NumberPrefix`, and `Pad` lays out the field. `TextToInt` goes the other way, on its own.
 */
#include "framework/text/format.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "framework/base/arithmetic.h"

namespace tessaral {
namespace {

constexpr int kOctal = 8;
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;
constexpr int kCaseDistance = 'a' - 'A';

/// Everything between a "%" and its letter.
struct Conversion {
    bool left = false;
    bool centre = false;
    bool zero_fill = false;
    bool plus = false;
    bool blank = false;
    bool alternate = false;
    bool is_long = false;
    std::size_t width = 0;
    // Zero stands for "not given", so "%.0s" prints the whole text.
    std::size_t precision = 0;
};

bool Consume(std::string_view& text, char c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

// Negative counts become 0. The upper limit bounds the padding and keeps the multiplication in
// `ReadCount` far from overflow.
std::size_t BoundedCount(std::int64_t count) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, kMaxFormattedLength));
}

/// `prefix` and `body` padded to the conversion's width; zeros go between the two.
std::string Pad(const Conversion& conversion, std::string_view prefix, std::string_view body) {
    // Width 6 with prefix "-" and body "42" gives "-00042" under zero fill and "   -42" without
    // flags. Of several alignment flags, left wins over centre, and centre over zero fill.
    const std::size_t length = prefix.size() + body.size();
    const std::size_t fill = conversion.width > length ? conversion.width - length : 0;
    std::string field;
    if (conversion.left) {
        field.append(prefix).append(body).append(fill, ' ');
    } else if (conversion.centre) {
        // An odd blank goes to the right: "abc" in 6 columns gets one before and two after.
        field.append(fill / 2, ' ').append(prefix).append(body).append(fill - fill / 2, ' ');
    } else if (conversion.zero_fill) {
        field.append(prefix).append(fill, '0').append(body);
    } else {
        field.append(fill, ' ').append(prefix).append(body);
    }
    return field;
}

std::string Digits(std::uint64_t value, char letter, std::size_t precision) {
    const int radix = letter == 'o' ? kOctal : (letter == 'x' || letter == 'X') ? kHexadecimal : kDecimal;
    // One place per bit, enough for any radix from 2 up.
    std::array<char, std::numeric_limits<std::uint64_t>::digits> buffer{};
    std::string digits(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, radix).ptr);
    if (letter == 'X') {
        for (char& digit : digits) digit = IsDigit(digit) ? digit : static_cast<char>(digit - kCaseDistance);
    }
    // Precision is the least number of digits: 7 with precision 3 gives "007". Longer numbers are
    // never cut, and 0 prints as "0" even without a precision.
    return std::string(std::max(precision, digits.size()) - digits.size(), '0').append(digits);
}

std::string_view NumberPrefix(const Conversion& conversion, char letter, bool negative) {
    if (negative) return "-";
    if (letter == 'x') return conversion.alternate ? "0x" : "";
    if (letter == 'X') return conversion.alternate ? "0X" : "";
    if (conversion.alternate && (letter == 'o' || letter == 'u')) return "0";
    if (letter == 'o') return "";
    if (conversion.plus) return "+";
    return conversion.blank ? " " : "";
}

std::string FormatNumber(const Conversion& conversion, char letter, std::int64_t value) {
    const bool negative = value < 0 && (letter == 'd' || letter == 'i');
    auto magnitude = static_cast<std::uint64_t>(value);
    if (negative) {
        // Negating the unsigned value also works for the smallest 64-bit number, whose positive
        // counterpart does not fit the signed type.
        magnitude = 0 - magnitude;
    } else if (value < 0) {
        // -1 under "u" prints 65535, and with "l" 4294967295.
        magnitude = conversion.is_long ? static_cast<std::uint32_t>(value) : static_cast<std::uint16_t>(value);
    }
    return Pad(conversion, NumberPrefix(conversion, letter, negative), Digits(magnitude, letter, conversion.precision));
}

// One pass over one format. The view shrinks as it is read and the argument index only grows, so
// `Run` is good for a single call.
class Formatter {
public:
    Formatter(std::string_view format, std::span<const FormatArgument> arguments)
        : format_(format), arguments_(arguments) {}

    std::string Run() {
        std::string text;
        while (!format_.empty() && text.size() < kMaxFormattedLength) {
            const char c = NextByte();
            // "%%" is swallowed whole and yields one "%".
            if (c != '%' || Consume(format_, '%')) {
                text += c;
            } else {
                text += Convert(ReadConversion());
            }
        }
        // The loop tests the length only between steps, so the last field can overshoot the limit.
        text.resize(std::min(text.size(), kMaxFormattedLength));
        return text;
    }

private:
    char NextByte() {
        // A format that breaks off after "%" thus yields a zero letter, which `Convert` prints as
        // nothing.
        if (format_.empty()) return '\0';
        const char c = format_.front();
        format_.remove_prefix(1);
        return c;
    }

    const FormatArgument* NextArgument() {
        return next_argument_ < arguments_.size() ? &arguments_[next_argument_++] : nullptr;
    }

    const std::int64_t* NextNumber() {
        // An argument of the wrong kind is used up all the same, which keeps later conversions
        // matched to theirs.
        const FormatArgument* argument = NextArgument();
        return argument != nullptr ? argument->AsNumber() : nullptr;
    }

    const std::string_view* NextText() {
        const FormatArgument* argument = NextArgument();
        return argument != nullptr ? argument->AsText() : nullptr;
    }

    bool ReadFlag(Conversion& conversion) {
        static constexpr std::pair<char, bool Conversion::*> kFlags[] = {
            {'-', &Conversion::left}, {'=', &Conversion::centre}, {'0', &Conversion::zero_fill},
            {'+', &Conversion::plus}, {' ', &Conversion::blank},  {'#', &Conversion::alternate},
        };
        // Takes one flag per call, so the caller's loop accepts them in any order. A leading "0"
        // is always a flag: "%05d" is zero fill with width 5.
        for (const auto& [letter, flag] : kFlags) {
            if (Consume(format_, letter)) {
                conversion.*flag = true;
                return true;
            }
        }
        return false;
    }

    std::size_t ReadCount() {
        if (Consume(format_, '*')) {
            // The count comes out of the arguments before the value: "%*d" with 5 and 42 prints "
            // 42".
            const std::int64_t* count = NextNumber();
            return count != nullptr ? BoundedCount(*count) : 0;
        }
        std::size_t count = 0;
        while (!format_.empty() && IsDigit(format_.front())) {
            count = BoundedCount(static_cast<std::int64_t>(count) * kDecimal + (NextByte() - '0'));
        }
        return count;
    }

    Conversion ReadConversion() {
        Conversion conversion;
        while (ReadFlag(conversion)) {
        }
        conversion.width = ReadCount();
        if (Consume(format_, '.')) conversion.precision = ReadCount();
        // At most one size letter is read. "h", "F" and "N" are accepted and change nothing; even
        // "l" matters only for negative numbers under unsigned letters.
        if (format_.find_first_of("hlFN") == 0) conversion.is_long = NextByte() == 'l';
        return conversion;
    }

    std::string Convert(const Conversion& conversion) {
        const char letter = NextByte();
        if (letter == 's') {
            const std::string_view* text = NextText();
            if (text == nullptr) return {};
            // Precision cuts by bytes, not characters, so for Big5 text it should be even to keep
            // two-byte characters whole.
            return Pad(conversion, "", conversion.precision != 0 ? text->substr(0, conversion.precision) : *text);
        }
        // An unknown letter prints nothing and leaves the arguments untouched.
        if (std::string_view("diuoxXc").find(letter) == std::string_view::npos) return {};
        const std::int64_t* number = NextNumber();
        if (number == nullptr) return {};
        return letter == 'c' ? std::string(1, static_cast<char>(*number)) : FormatNumber(conversion, letter, *number);
    }

    std::string_view format_;
    std::span<const FormatArgument> arguments_;
    std::size_t next_argument_ = 0;
};

int DigitValue(char c) {
    // 'A' is 17 past '0' and drops by 7 to 10. 'a' is 49 past, drops to 42, and the next step
    // takes off 32 to reach 10 as well.
    int digit = WrapU8(c) - '0';
    if (digit >= kDecimal) digit -= 'A' - '0' - kDecimal;
    if (digit >= kHexadecimal) digit -= kCaseDistance;
    return digit;
}

}  // namespace

std::string FormatWithArguments(std::string_view format, std::span<const FormatArgument> arguments) {
    return Formatter(format, arguments).Run();
}

int TextToInt(std::string_view text) {
    int base = kDecimal;
    const bool negative = Consume(text, '-');
    // A sign rules out the base prefix: "012" is octal and gives 10, but "-012" gives -12. For a
    // plain "0" nothing is left to read, and the value stays 0.
    if (!negative && !Consume(text, '+') && Consume(text, '0')) {
        base = Consume(text, 'x') || Consume(text, 'X') ? kHexadecimal : kOctal;
    }
    int value = 0;
    // Wraps to 16 bits after each digit, so long input cannot overflow the `int`: "70000" gives
    // 4464.
    for (const char c : text) value = WrapS16(value * base + DigitValue(c));
    // Wrapped once more because negating -32768 gives 32768, which has to fold back for "-32768"
    // to read correctly.
    return WrapS16(negative ? -value : value);
}

}  // namespace tessaral
