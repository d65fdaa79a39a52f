// The byte code of message scripts, shared by the interpreter and the message compiler.
//
// A section image is a 16-bit count, that many 16-bit offsets from the image's start, and the messages' code. In the
// code, bytes from 32 up are text and the others are the controls below.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaral::byte_code {

inline constexpr int kMessagesPerSection = 1000;
inline constexpr int kSectionCount = 52;
constexpr std::size_t SectionCapacity(int section) { return section == 0 ? 2866 : 13518; }
inline constexpr std::size_t kOutputLimit = 254;

enum Control : std::uint8_t {
    kStatement = 1,   ///< Followed by a `Statement`.
    kVariable = 2,    ///< Followed by a `Variable` or `Function`. Among text it starts an expression that is printed.
    kArithmetic = 3,  ///< Followed by one of + - * / % and an operand. Worked from left to right.
    kComparison = 4,  ///< Followed by a `Comparison` and an expression.
    kMarker = 5,      ///< Twice, then a `Marker`.
    kLogic = 6,       ///< Followed by & or | and a condition. Worked from left to right.
    kBackspace = 8,
    kTab = 9,
    kLineFeed = 10,
    kContextEscape = 26,  ///< Either escape is printed only with `kColourLetter` or `kWaitLetter` after it.
    kEscape = 27,
    kIgnored = 31,  ///< Like every other unnamed control; it keeps text apart from an operand before it.
    kFirstText = 32,
};

inline constexpr char kColourLetter = 'C';
inline constexpr char kWaitLetter = 'W';
/// A literal is up to 6 digits, or this and up to 5. A leading zero makes it octal.
inline constexpr char kLiteralPrefix = '%';

enum Statement : std::uint8_t {
    kCall = 'C',     ///< 16-bit message number
    kJump = 'J',     ///< 16-bit message number
    kCommand = 'F',  ///< `Command` and its arguments
    kAssign = 'M',   ///< kVariable, `Variable`, expression
    kReturn = 'R',   ///< expression, which goes to `kResult`
    kSkip = 'S',     ///< expression: how many `kEnd` markers to pass
};

/// `kIf` conditions `kOpen` ... `kClose`, optionally followed by `kElse` `kOpen` ... `kClose`.
enum Marker : std::uint8_t { kIf = 4, kEnd, kOpen, kClose, kElse, kElseIf };

enum Comparison : std::uint8_t {
    kUnequal = '!',
    kLess = '<',
    kEqual = '=',
    kGreater = '>',
    kAtMost = '{',
    kAtLeast = '}',
};

enum Variable : std::uint8_t {
    kFirstOfficer = 1,
    kFirstCity = 20,
    kSuffixCity = 29,  ///< Overwritten by the suffix that gives a city.
    kFirstForce = 30,
    kSuffixForce = 39,  ///< Overwritten by the suffixes that give a force.
    kFirstNumber = 40,
    kFirstTextVariable = 45,
    kFirstCallback = 50,
    kCallbacksEnd = 55,
    kResult = 60,  ///< The first of the ten locals.
    kLocalsEnd = 70,
    kScenario = 200,
    kYear,
    kSeason,
    kMonth,
};

/// Any text byte after an officer, city or force is a suffix. One that gives another of the three may take a further.
enum Suffix : std::uint8_t {
    kFirstAttribute = 100,  ///< Plus the number of an officer's or city's attribute.
    kOfficerCity = 124,
    kOfficerForce = 125,
    kName = 200,
    kSecondName = 201,
    kCityOwner = 202,
    kForceGold = 100,
    kForceProvisions = 101,
    kForceRuler = 102,
    kForcePrestige = 103,
    kForceCityCount = 104,
    kForceAdviser = 105,
};

/// Arguments: o, c, f are an officer, city or force variable without suffix; e is an expression, which takes in all
/// the arithmetic that follows; m is the 16-bit number of a message that gives a text.
enum Function : std::uint8_t {
    kChance = 100,    ///< e
    kRandom,          ///< e
    kDistance,        ///< o o
    kRelated,         ///< o o
    kSameRelative,    ///< o o
    kSameClan,        ///< o o
    kForceThousands,  ///< o
    kMainEnemy,       ///< o o
    kHostility,       ///< o o
    kAllied,          ///< o o
    kAttackerHundreds,
    kDefenderHundreds,
    kPerson,      ///< e
    kAsk,         ///< m
    kConnected,   ///< c c
    kIsPlayer,    ///< f
    kEventBit,    ///< e
    kOwnsItem,    ///< o e
    kTurnRandom,  ///< e
    kIsAgent,     ///< o
    kAdjacent,    ///< c c
};

/// All arguments but m are expressions.
enum Command : std::uint8_t {
    kPlayMusic = 1,  ///< piece
    kRestoreMusic = 2,
    kWait = 4,       ///< units
    kTimedBox = 5,   ///< m
    kOkBox = 6,      ///< m
    kSpeechAt = 22,  ///< m x y officer
    kSpeech,         ///< m officer
    kClearWindow,    ///< slot
    kOpenWindow,     ///< slot officer
    kOpenWindowAt,   ///< slot x y officer
    kWindowText,     ///< m slot
    kCloseWindow,    ///< slot
    kSetEventBit,    ///< bit
    kOpenPicture,    ///< picture
    kClosePicture,
    kTimedBoxAt,  ///< m y
    kOpenItem,    ///< item
    kCloseItem,
};

/// How scripts see the absence of an officer, and of a city or force.
inline constexpr std::uint16_t kNoOfficerValue = 0xFFFF;
inline constexpr std::uint16_t kNoPlaceValue = 255;

}  // namespace tessaral::byte_code
