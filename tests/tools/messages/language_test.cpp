// Compiles messages and runs them in the game's interpreter.
#include <gmock/gmock.h>

#include <set>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/territory.h"
#include "core/script/format_message.h"
#include "tests/support/built_game.h"
#include "tests/support/core/script_log.h"
#include "tests/support/headless_test.h"
#include "tools/data/common/files.h"
#include "tools/data/messages/compiler.h"

namespace tessaral::tools::messages {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr OfficerId kLord{1};
constexpr OfficerId kGeneral{2};
constexpr CityId kCapital{7};
constexpr ForceId kRealm{3};

/// The sources under test follow the game's own common.msg.
CompiledMessages Compile(const std::string& text) {
    // The second source is the one under test: its header is `headers.at(1)`, and its errors begin
    // with "test.msg:".
    const SourceFile sources[] = {{"common.msg", ReadTextFile(DataSourceFolder() + "/messages/common.msg")},
                                  {"test.msg", text}};
    return CompileMessages(sources, [](const std::string& header) {
        return std::optional(ReadTextFile(DataSourceFolder() + "/../src/" + header));
    });
}

class LanguageTest : public HeadlessTest {
protected:
    // Builds one realm by hand: officer 1 rules it, officer 2 serves him, and both are in city 7.
    // The year 213 and the general's war of 90 are what the expected texts and conditions below
    // are reckoned from.
    LanguageTest() {
        ReplaceGame({});
        AddOfficer(kLord, "曹操"_big5, PersonId{59}, OfficerStatus::kRuler);
        AddOfficer(kGeneral, "夏侯惇"_big5, PersonId{6}, OfficerStatus::kOfficer);
        SetOfficerWar(kGeneral, 90);
        GetOfficerProfile(kLord).style_name = "孟德"_big5;
        GetCityProfile(kCapital).name = "許昌"_big5;
        GetForceRecord(kRealm).ruler = kLord;
        TransferCity(kCapital, kRealm);
        SetYear(213);
    }

    static void AddOfficer(OfficerId officer, std::string_view name, PersonId person, OfficerStatus status) {
        GetOfficerProfile(officer).name = name;
        // Messages that name a person find him by this number: `person(6)` prints the general's
        // name, while a person whom no officer stands for prints as nothing.
        GetOfficerProfile(officer).portrait = person;
        GetOfficerRecord(officer).status = status;
        GetOfficerRecord(officer).force = kRealm;
        GetOfficerRecord(officer).city = kCapital;
    }

    // Compiling errors fail the test here, before the sections are handed to the interpreter.
    static void Load(const std::string& text) {
        const CompiledMessages compiled = Compile(text);
        EXPECT_THAT(compiled.errors, IsEmpty());
        SetMessageSections(compiled.sections);
    }

    /// Gives each case a message of its own, in which `e` is the fifth officer, whose code looks like a marker.
    static void ExpectTexts(const std::vector<std::pair<std::string, std::string>>& cases) {
        // Me(y) depends on who speaks: the ruler and his general get different words for
        // themselves.
        std::string source = "Pair phrase(x, y): {x}與{y}{Me(y)}\n";
        for (std::size_t at = 0; at < cases.size(); ++at) {
            // The case's place in the list is its message number.
            source += std::to_string(at) + " text(lord, general, nobody, _, e, city): " + cases[at].first + "\n";
        }
        Load(source);
        for (int at = 0; at < std::ssize(cases); ++at) {
            // The fourth officer fills the unnamed parameter. The fifth, `e`, is the lord again,
            // so that `lord == e` holds.
            EXPECT_EQ(ToUtf8(FormatMessage(Message<>(at), kLord, kGeneral, kNoOfficer, kLord, kLord, kCapital)),
                      cases[at].second)
                << cases[at].first;
        }
    }

    ScriptLog log;
};

// A slash and a new source line both break the line, but a slash at the end of a source line gives
// one break, not two. A note line vanishes, and a backslash keeps the next character as text.
// Digits right after a value stay separate: one city followed by "1" prints 11.
TEST_F(LanguageTest, TextsAndNames) {
    ExpectTexts({
        {"甲/乙 丙\n  丁/\n  # note\n  \\/\\#\\ ", "甲\n乙 丙\n丁\n/# "},
        {"{lord}字{lord.style}，{general.force}軍在{general.city}", "曹操字孟德，曹操軍在許昌"},
        {"{city}{city.ruler}{city.cities}1", "許昌曹操11"},
        {"{CaoCao}{XiahouDun.war}{person(6)}{Envoy}", "曹操90夏侯惇使者"},
        {"<{nobody}{nobody.city}{nobody.ruler}{LuBu}{lord.adviser}>{nobody.status}{nobody.war}", "<>70"},
        {"{Pair(general, lord)}，{Pair(lord, XiahouDun)}，{lord}", "夏侯惇與曹操我，曹操與夏侯惇末將，曹操"},
        {"{colour 10}1{pause}{tab}", "\33CA1\32W\t"},
    });
}

// The year is 213, so (213 - 13) / 10 is 20, and 20 % 7 leaves 6. Values are unsigned with 16
// bits, which turns 0 - 1 into 65535. A leading zero does not make a number octal, comparisons
// count as 1 or 0, and `random(1)` can only give 0.
TEST_F(LanguageTest, Arithmetic) {
    ExpectTexts({
        {"{2 + 3 * 4}5", "145"},
        {"{(year - 13) / (5 + 5) % 7}", "6"},
        {"{random(1) + 5},{5 + random(1) + 1}", "5,6"},
        {"{0 - 1},{010}", "65535,10"},
        {"{(year > 200) + (year > 300)}", "1"},
    });
}

// The first condition that holds wins, even when a later one holds too; without a last branch
// nothing is printed. `1 or 0 and 0` is true only because `and` binds more tightly, as the
// bracketed case beside it shows.
TEST_F(LanguageTest, ConditionsTakeOneBranch) {
    ExpectTexts({
        {"year > 100 ? 甲 | year > 200 ? 乙 | 丙", "甲"},
        {"year > 300 ? 甲 | year > 200 ? 乙 | 丙", "乙"},
        {"前[nobody ? 甲][not nobody ? 乙][lord ? [general.is_ruler ? 丙 | 丁] | 戊]後", "前乙丁後"},
        {"[nobody ? [lord == e ? 甲 | 乙] | [lord == e ? 丙 | 丁]]戊", "丙戊"},
        {"[1 or 0 and 0 ? 甲][(1 or 0) and 0 ? 乙][(0 or 1) and (1 or 0) ? 丙][not (1 and 0) ? 丁]", "甲丙丁"},
        {"[general.serves(lord) and lord.holds(city) ? 甲][LuBu.serves(ZhangFei) ? 乙][city == 7 ? 丙]", "甲丙"},
        {"\n  let n = 1\n  if lord.is_ruler:\n    set n = n + 1\n    甲\n  elif 1: 乙\n  else: 丙\n  {n}", "甲2"},
    });
}

TEST_F(LanguageTest, ChanceReachesEveryAlternative) {
    Load("1 speech(_, _, _, _, e):\n  | 1\n  | [甲|乙]\n    丙\n  | [e == e ? 丁]\n  | e.is_woman ? 戊\n");
    std::set<std::string> seen;
    for (int round = 0; round < 100; ++round) {
        seen.insert(ToUtf8(FormatMessage(Message<>(1), kLord, kLord, kLord, kLord, kLord)));
    }
    // The sets must be equal: each reachable text has to turn up within the 100 rounds, and the
    // alternative whose condition is false must not.
    EXPECT_EQ(seen, (std::set<std::string>{"1", "甲\n丙", "乙\n丙", "丁"}));
}

TEST_F(LanguageTest, ValuesAreFilledInAfterwards) {
    Load("Gold phrase(number n): 金{n:8}\n14039 box(number:7 gold, who, text word): {who}{Gold(gold)}{word}");
    // Officers are passed before numbers and texts, whatever their order in the source. The amount
    // is far beyond 16 bits and still comes out whole, padded to eight places by `{n:8}`.
    EXPECT_EQ(ToUtf8(FormatMessage(Message<1, 0, int, std::string_view>(14039), kLord, 3000000, "兩"_big5, 5)),
              "曹操金 3000000兩");
}

TEST_F(LanguageTest, PlainDescriptionsAreWrappedAroundPunctuation) {
    Load("1 formation: 一二三四五六七八，九十一二三「四」五");
    // The comma does not begin a line, and the opening bracket does not end one but moves down
    // with its word.
    EXPECT_EQ(ToUtf8(FormatMessage(Message<>(1))), "一二三四五六七\n八，九十一二三\n「四」五");
}

TEST_F(LanguageTest, AnEventHappensOnceAndAsksOnlyAPlayer) {
    Load(R"(
event Duke = 20
Refuse scene(who):
    say who at 8, 16: {Me(who)}不受。
    result 2
30062 script:
    require not happened(Duke) and year >= 213
        and CaoCao.is_ruler
    mark Duke
    say XiahouDun: {CaoCao}功高，
        宜進位。
    if ask CaoCao otherwise XiahouDun.war > 95: {CaoCao}受否？
        result 1
    call Refuse(CaoCao)
    result outcome + 1
30063 script:
    goto Refuse(XiahouDun)
)");
    // The lord is no player yet, so the `otherwise` condition answers for him: 90 > 95 is false.
    // The script goes on to `Refuse`, whose result 2 becomes the outcome, and 2 + 1 gives 3.
    EXPECT_EQ(RunMessageForResult(Message<>(30062)), 3);
    // No message has this number, which gives 0, just as the event does when its `require` fails
    // on the second run.
    EXPECT_EQ(RunMessageForResult(Message<>(30061)), 0);
    EXPECT_EQ(RunMessageForResult(Message<>(30062)), 0);
    // Two lines in all: the question was not shown, and the runs that gave 0 said nothing.
    EXPECT_THAT(log.lines, ElementsAre("say 2: 曹操功高，\n宜進位。", "say 1 at 8, 16: 我不受。"));

    // Bit 20 is the one that `Duke` marks; while it is set the event cannot run again.
    ClearEventBit(20);
    Game().state.player[kRealm.index()] = true;
    // Now the question is put to the player and the log agrees, so the script ends with 1 before
    // it reaches `Refuse`.
    EXPECT_EQ(RunMessageForResult(Message<>(30062)), 1);
    EXPECT_EQ(log.lines.back(), "ask: 曹操受否？");
    // `goto` hands over for good: the result stays 2, with nothing added as after `call`.
    EXPECT_EQ(RunMessageForResult(Message<>(30063)), 2);
}

TEST_F(LanguageTest, EveryCommandReachesThePresenter) {
    Load(R"(
1 script(who):
    music Dirge
    picture 3
    caption: 甲
    close picture
    item RedHare
    notice: 乙
    notice at 40: 丙
    close item
    open 1, who
    open 0, Soldier at 24, 32
    tell 1: 丁
    clear 0
    wait 2
    close 0
    box: 戊
    music back
    let agreed = ask: 己
    result agreed
)");
    EXPECT_EQ(RunMessageForResult(Message<1>(1), kGeneral), 1);
    // Some commands arrive in another form: a caption is a notice at height 264, `tell` first
    // clears its window, and names such as `Soldier` have become numbers. The music commands leave
    // no line in this log. The result 1 is the answer to the last question.
    EXPECT_THAT(log.lines, ElementsAre("picture 3", "notice at 264: 甲", "close 2", "item 27", "notice: 乙",
                                       "notice at 40: 丙", "close 0", "open 1, 2", "open 0, 408 at 24, 32", "clear 1",
                                       "tell 1: 丁", "clear 0", "wait 2", "close 0", "box: 戊", "ask: 己"));
}

TEST_F(LanguageTest, AuxiliaryTextsSpreadOverSectionsAndSurviveSkips) {
    std::string source;
    for (int at = 0; at < 600; ++at) {
        const std::string text = std::to_string(at) + std::string(60, 'x');
        // The numbers spread over 50 thousands with 12 messages in each: text 123 becomes message
        // 23002. The notice under `if 0` is passed over, and the box after it must still find its
        // own text.
        source += std::to_string(at % 50 * 1000 + at / 50) + " script:\n  if 0: notice: " + text + "\n  box: " + text +
                  "\n  result 1\n";
    }
    Load(source);
    for (int at = 0; at < 600; ++at) {
        ASSERT_EQ(RunMessageForResult(Message<>(at % 50 * 1000 + at / 50)), 1);
        ASSERT_EQ(log.lines.back(), "box: " + std::to_string(at) + std::string(60, 'x'));
    }
}

TEST(MessageCompiler, HeadersCarryTypesButNoTexts) {
    const std::string source =
        "5 Paid box(a, city, _, number n): 甲\n6 box(city _, city b, number n, text t): 乙\n"
        "range Both = 5..6\nevent Flood = 30\n";
    // Officers and cities are counted, unnamed ones included, and numbers and texts follow as
    // types. The range takes the larger count of its two messages, 2 officers from the first and 2
    // cities from the second, and stores its start and length.
    const std::string header = Compile(source).headers.at(1);
    EXPECT_THAT(header, HasSubstr("Message<2, 1, int> kPaid{5};"));
    EXPECT_THAT(header, HasSubstr("MessageRange<2, 2, int, std::string_view> kBoth{5, 2};"));
    EXPECT_THAT(header, HasSubstr("kFlood = 30;"));
    EXPECT_THAT(header, testing::Not(HasSubstr("甲")));
}

TEST(MessageCompiler, ErrorsNameFileLineAndReason) {
    std::string crowded;
    for (int number = 0; number < 12; ++number)
        crowded += std::to_string(number) + " text: " + std::string(250, 'x') + "\n";
    // Lengths are judged by the longest possible outcome. A name counts as 8 bytes, so three names
    // and four characters of 2 bytes reach 32. Of several alternatives the longest counts, and a
    // line break inside a condition counts as taken.
    const std::pair<std::string, std::string> cases[] = {
        {"1 box: 甲\n  国", "2: error: '国' is not in code page 950"},
        {"1 box: 碁", "1: error: '碁' is not in the font"},
        {"1 box: 5%", "1: error: write ％"},
        {"1 box: 甲\n\n1 box: 乙", "3: error: number 1 is already defined at test.msg:1"},
        {"1 A box: 甲\n2 A box: 乙", "2: error: 'A' is already defined"},
        {"event A = 70\nevent B = 70", "2: error: event bit 70 is already defined"},
        {"52000 box: 甲", "1: error: a message number is at most"},
        {"1 box: {envoy}", "1: error: unknown name 'envoy'"},
        {"1 box: [甲", "1: error: expected ']'"},
        {"1 box(city): {city.war}", "1: error: expected an officer, not a city"},
        {"1 speech(a): {a}{a}{a}一二三四", "1: error: line 1 of the text can reach 32 bytes, where 31 fit"},
        {"P phrase(a): 甲 | {a}{a}\n1 pad(a): 一二三四{P(a)}", "1: error: line 1 of the text can reach 24 bytes"},
        {"1 speech: 甲/[year ? 乙/]丙/丁", "1: error: the text has more than the 3 lines"},
        {"1 text: " + std::string(255, 'x'), "1: error: the text can be longer than 254"},
        {"1 box(number a, number b): [year ? {a}]{b}", "1: error: numbers and texts must be shown in"},
        {"1 script:\n  if year > 1: result 1", "1: error: a path through the script sets no result"},
        {"1 script:\n  say Envoy: 一/二/三/四\n  result 1", "2: error: the text has more than"},
        {"1 script:\n  甲", "2: error: expected a statement"},
        {"1 A box: {A}", "1: error: 'A' calls itself"},
        {"range R = 1..2\n1 box: 甲", "1: error: message 2 of the range is missing"},
        {crowded, "12: error: section 0 grows beyond its 2866 bytes"},
    };
    for (const auto& [source, error] : cases) {
        // Exactly one error is allowed for each source, so a mistake must not set off others after
        // it.
        EXPECT_THAT(Compile(source).errors, ElementsAre(HasSubstr("test.msg:" + error))) << source;
    }
}

}  // namespace
}  // namespace tessaral::tools::messages
