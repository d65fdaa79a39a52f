/*
 * Draws portraits from written recipes and checks both the choices and the faults. Text goes
 * through a temporary source file, from which a recipe book is made with the sitters' own lines.
 * Some tests use a small set of rules, others paint with the game's real rules, kit and dyes. The
 * last test needs none of this and reads the portrait file of the built game.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/headless/temporary_folder.h"
#include "tests/support/built_game.h"
#include "tools/data/common/files.h"
#include "tools/data/portraits/portrait_set.h"

namespace tessaral::tools {
namespace {

class PortraitsTest : public testing::Test {
protected:
    // Each call overwrites the same file, so the Field has to be read right after the writing. The
    // name source.toml turns up in the fault messages.
    Field Source(const std::string& text) const {
        const std::string path = folder_.Path() + "/source.toml";
        WriteTextFileIfChanged(path, text);
        return Field::ReadFile(path);
    }

    /// Paints the sitters with the game's own kit and rules.
    std::vector<Image> Paint(const std::string& lines, const std::vector<Sitter>& sitters) const {
        const std::string folder = DataSourceFolder() + "/portraits/";
        const Field rules = Field::ReadFile(folder + "rules.toml");
        Pieces pieces(PictureKit(folder + "kit", MaterialPalette()));
        return PaintPortraits(sitters, RecipeBook(rules["rule"], Source(lines), sitters), pieces, Dyes(rules["dyes"]));
    }

    // Gives an empty string if both portraits can be painted. The lines may speak of elder and
    // younger, the two sitters here.
    std::string FaultOf(const std::string& lines) const {
        try {
            Paint(lines, {{0, "elder", "general"}, {9, "younger", "general"}});
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }

    platform::TemporaryFolder folder_;
};

// The veteran is a lord and old, so he gets the helmet, and the helmet in turn brings the spade
// beard. The fop is a general but not old and keeps the first rule's choices. The chief meets the
// helmet rule too, but his own line holds him to the hood, so the rule that waits for a helmet
// does not apply and the tuft stays.
TEST_F(PortraitsTest, LaterRulesOverrideEarlierOnesButNotASittersOwnLine) {
    const Field source = Source(R"(
        lines = { chief = "hat=hood" }
        rule = [
            { hat = "topknot", beard = "tuft" },
            { when = ["general|lord", "old"], hat = "helmet" },
            { when = ["hat=helmet"], beard = "spade" },
        ])");
    const std::vector<Sitter> sitters = {
        {0, "veteran", "lord: tall, old"}, {1, "fop", "general: golden mail"}, {2, "chief", "general, old"}};
    const RecipeBook book(source["rule"], source["lines"], sitters);

    std::vector<std::string> drawn;
    for (const Sitter& sitter : sitters) {
        const Recipe recipe = book.Draw(sitter, 0);
        drawn.push_back(recipe.Of("hat").name + ' ' + recipe.Of("beard").name);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"helmet spade", "topknot tuft", "hood tuft"}));
}

TEST_F(PortraitsTest, RefusesTwoWhoDifferOnlyInColourOrInTheWayTheyLook) {
    // Names the slots outright, so that the rules cannot make the two differ by filling in a gap.
    // What remains different is the view and the dye of the robe.
    const std::string twin =
        "face=oval ears=plain eyes=keen brows=sword nose=long mouth=firm lines=none hair=neat moustache=none "
        "beard=none hat=hood dress=robe prop=none ";
    const std::string fault = FaultOf("elder = '" + twin + "view=left robe_dye=red'\n" +  //
                                      "younger = '" + twin + "view=right robe_dye=blue'");
    EXPECT_NE(fault.find("younger looks too much like elder"), std::string::npos) << fault;
}

TEST_F(PortraitsTest, ReportsAMisspeltLineWhereItStands) {
    const std::pair<std::string, std::string> cases[] = {
        {"elder = 'hat=bowler'", "the kit has no hat_bowler"},
        {"elder = 'cap=hood'", "there is no slot called cap"},
        {"elder = 'robe_dye=pink'", "there is no dye called pink"},
        {"elder = 'view=back'", "back is no view"},
        {"eldest = 'hat=hood'", "nobody is called eldest"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_TRUE(FaultOf('\n' + line).ends_with("source.toml:2: error: " + reason)) << line;
    }
}

TEST(BuiltPortraitsTest, AreAllThereAndAllDifferent) {
    constexpr std::size_t kRecordBytes = 1920;
    const std::string file = ReadTextFile(BuiltGameFolder() + "/KAODATA.JX");
    // A wrong size ends the test here, so the loop below cuts whole records.
    ASSERT_EQ(file.size(), 733 * kRecordBytes);
    std::set<std::string> records;
    // Equal records fall together in the set, so a single repeated portrait makes the count
    // smaller than 733.
    for (std::size_t at = 0; at < file.size(); at += kRecordBytes) records.insert(file.substr(at, kRecordBytes));
    EXPECT_EQ(records.size(), 733U);
}

}  // namespace
}  // namespace tessaral::tools
