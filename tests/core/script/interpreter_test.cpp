// Byte code that the message compiler never writes. What it does write is tested with it, in tests/tools/messages/.
#include "core/script/interpreter.h"

#include <gtest/gtest.h>

#include <random>

#include "core/script/byte_code.h"
#include "core/script/format_message.h"
#include "framework/base/run_state.h"
#include "tests/support/core/script_log.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

using namespace std::string_literals;

// The escapes are octal, so kElse ends in byte 8. All five markers share the prefix 5 5, and a
// lone 5 ends a script.
const std::string kIf = "\5\5\4";
const std::string kEnd = "\5\5\5";
const std::string kOpen = "\5\5\6";
const std::string kClose = "\5\5\7";
const std::string kElse = "\5\5\10";

// Builds a section image: a 16-bit count, one 16-bit offset per message measured from the start of
// the section, then the message bytes. Two messages of 4 and 3 bytes give count 2 and offsets 6
// and 10. Every message must start below 65536 for its offset to fit.
Bytes Section(const std::vector<std::string>& messages) {
    ByteWriter image;
    image.WriteU16(std::ssize(messages));
    std::int64_t offset = 2 + 2 * std::ssize(messages);
    // std::exchange hands back this message's start and leaves the start of the next one in
    // offset.
    for (const std::string& message : messages) image.WriteU16(std::exchange(offset, offset + std::ssize(message)));
    for (const std::string& message : messages) image.WriteBytes(TextToBytes(message));
    return image.Take();
}

class InterpreterTest : public HeadlessTest {
protected:
    // Runs raw code instead of a numbered message and closes it with kEnd, so test cases need not
    // end themselves.
    ScriptOutcome Run(const std::string& code) { return RunScript(machine, log, TextToBytes(code + kEnd)); }

    std::vector<Bytes> sections;
    ScriptMemory memory;
    // Refers to sections instead of copying it, so tests may assign sections afterwards, and it
    // has to be declared after the members it is built from.
    ScriptMachine machine{.sections = sections, .memory = memory};
    ScriptLog log;
};

TEST_F(InterpreterTest, Texts) {
    // Variable 40 (octal 50) reads this number, 45 (octal 55) the text and 50 (octal 62) the
    // callback. Neighbouring entries that were not supplied print 0.
    memory.variables.Take({.texts = {"word"}, .numbers = {77}, .callbacks = {[]() -> ScriptWord { return 9; }}});
    const auto print = [](const std::string& expression) { return "\1M\2\75" + expression + "\2\75\37"; };
    // Arithmetic runs left to right in 16 bits: 65535 + 2 gives 1, and (2 + 3) * 4 = 20 survives
    // division and remainder by zero. A leading 0 means octal, read to six digits, while % means
    // decimal, read to five; the seventh or sixth digit is then plain text, so 7 is printed before
    // the stored 1. Output stops at 254 bytes, except that a two-byte character begun at the last
    // place is completed.
    const std::pair<std::string, std::string> cases[] = {
        {"a\tb\37\13c\33C4\32W\33Hd", "a\tbc\33C4\32Wd"},
        {"\xA4\5x", "\xA4\5x"},
        {print("010"), "8"},
        {print("%65535\3+2"), "1"},
        {print("2\3+3\3*4\3/0\3%0"), "20"},
        {"\1M\2\75%000017\2\75", "71"},
        {"\1M\2\0750000017\2\75", "71"},
        {"\2\50,\2\55,\2\62,\2\63,\2\70,\2\377", "77,word,9,0,0,0"},
        {"\1S2a" + kEnd + "b" + kEnd + "c", "c"},
        {kIf + "0a" + kEnd + "b", "b"},
        {kIf + "0" + kOpen + "a" + kClose + kElse + kIf + "1" + kOpen + "b" + kClose + "c", "bc"},
        {kIf + "1\4?1\6|0" + kOpen + "a" + kClose + kElse + kOpen + "b" + kClose, "b"},
        {"a\5b", "a"},
        {kIf + "0" + kOpen + "never closed", ""},
        {std::string(300, 'x'), std::string(254, 'x')},
        {std::string(253, 'x') + "\xA4\x40y", std::string(253, 'x') + "\xA4\x40"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(Run(code).text, text) << testing::PrintToString(code);
}

TEST_F(InterpreterTest, CallsComeBackAcrossSectionsAndJumpsDoNot) {
    sections = {Section({"zero" + kEnd}), Section({"[\1C\0\0]"s + kEnd})};
    // Bytes E8 03 are 1000, little-endian: message 0 of section 1, as each section spans 1000
    // numbers. The jump to message 0 does not return, so c is not printed.
    EXPECT_EQ(Run("a\1C\xE8\3b\1J\0\0c"s).text, "a[zero]bzero");
}

TEST_F(InterpreterTest, AMissingOrBrokenScriptGivesNoTextAndNoStaleResult) {
    sections = {Section({"\1R5", "quiet" + kEnd, "\1J\2\0"s, "\1C\3\0"s, "\1F\6\4\0"s})};
    EXPECT_EQ(RunScript(machine, log, 0).result, 5);
    // Message 2 jumps to itself, 3 calls itself and 4 asks function 6 to show 4 again; 5 is past
    // the section's count and 1000 needs a second section. All must end with nothing.
    for (const int message : {-1, 2, 3, 4, 5, 1000, 65535}) {
        const ScriptOutcome outcome = RunScript(machine, log, message);
        EXPECT_EQ(outcome.text, "") << message;
        EXPECT_EQ(outcome.result, 0) << message;
    }
    // Message 1 sets no result, so it reports the 5 left by message 0. The failures in between
    // returned 0 without erasing it.
    EXPECT_EQ(RunScript(machine, log, 1).result, 5);
}

TEST_F(InterpreterTest, AScriptOutlivesABrokenTextAndKeepsItAsItsOwn) {
    sections = {Section({"cut\5off"})};
    // Message 9 does not exist and gives an empty box; message 0 breaks off after "cut". The outer
    // script still goes on to set result 3, but its own words are replaced by the box's text.
    const ScriptOutcome outcome = Run("lost\1F\6\11\0\1F\6\0\0after\1R3"s);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"box: ", "box: cut"}));
    EXPECT_EQ(outcome.text, "cut");
    EXPECT_EQ(outcome.result, 3);
}

TEST_F(InterpreterTest, NumbersOutOfRangeIndexNothing) {
    EXPECT_EQ(Run("\1F\35%80\1F\34%3\1F\41%32\1F\1%22\2\164%9999\37\2\165\2\377%99").text, "00");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(InterpreterTest, RandomCodeEndsWithinTheOutputLimit) {
    // A fixed seed makes a failure repeatable, since the standard defines the sequence of
    // std::mt19937.
    std::mt19937 random(1);
    // Valid openings are mixed with random bytes so that the code gets past the first command; the
    // call to message 0 makes scripts recurse into themselves.
    const std::string pieces[] = {kIf,   kEnd,  kOpen,  kClose, kElse,      "\1F", "\1M\2",
                                  "\1S", "\3*", "\2\1", "\2",   "\1C\0\0"s, "%7",  "}f"};
    for (int round = 0; round < 2000; ++round) {
        std::string code;
        while (code.size() < 80) code += random() % 2 ? pieces[random() % std::size(pieces)] : std::string(1, random());
        sections = {Section({code})};
        // The extra byte is for a two-byte character that starts at the last place.
        ASSERT_LE(RunScript(machine, log, 0).text.size(), byte_code::kOutputLimit + 1);
    }
}

TEST_F(InterpreterTest, AMessageFindsTheWordsThatTheLastLeftUntilAFreshRunWhichKeepsTheSections) {
    SetMessageSections({Section({"w:\2\55" + kEnd})});
    EXPECT_EQ(RunMessage(0, {.texts = {"left"}}), "w:left");
    // Empty arguments leave the earlier words in place, so the text from the previous call is
    // still found.
    EXPECT_EQ(RunMessage(0, {}), "w:left");

    BeginFreshRun();
    // The words are gone, yet the message itself is still found, so the sections were kept.
    EXPECT_EQ(RunMessage(0, {}), "w:");
}

TEST_F(InterpreterTest, TheBuiltMessageFileLoads) {
    UseBuiltGame();
    EXPECT_NO_THROW(LoadResidentMessageSection());
}

template <typename MessageType, typename... Given>
constexpr bool kAccepts = requires(MessageType message, Given... given) {
    FormatMessage(message, given...);
};

static_assert(kAccepts<Message<1, 1, int, std::string_view>, CityId, unsigned, OfficerId, OfficerId, std::string>);
// A false answer here needs FormatMessage to refuse the types in its declaration; an error inside
// its body would stop compilation instead.
static_assert(!kAccepts<Message<2>, OfficerId, CityId>);
static_assert(!kAccepts<Message<0, 1>, OfficerId>);
static_assert(!kAccepts<Message<0, 0, int>>);
static_assert(!kAccepts<Message<0, 0, int>, std::string>);

}  // namespace
}  // namespace tessaral
