/*
 * Builds officers through drafts, as the editor does, and checks what committing a draft does to
 * parents, children and clans. A draft is filled or loaded, changed by the relation functions, and
 * written to the records by CommitOfficerDraft; the family tests then read the records, not the
 * draft. The remaining tests cover the exchange of ability points, the lucky rerolls and the entry
 * of names. The family tests begin with an empty game, so the slots of earlier tests are free
 * again.
 */
#include <gmock/gmock.h>

#include "calendar/editor/draft_relations.h"
#include "calendar/editor/name_characters.h"
#include "core/records/officer.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"

namespace tessaral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

OfficerDraft Draft(int age) {
    OfficerDraft draft = NewOfficerDraft(FirstFreeEditorSlot());
    draft.age = age;
    // The portrait follows the slot: the first slot gets 508, the third 510. Relatives are
    // recorded by portrait, so two officers of one test must not share a face.
    draft.data.profile.portrait = PersonId{508 + draft.officer.number() - kFirstRegisteredOfficer.number()};
    RollNewOfficerTraits(draft);
    draft.abilities.RollBaseAbilities();
    return draft;
}

OfficerId Register(int age, OfficerId parent = kNoOfficer) {
    OfficerDraft draft = Draft(age);
    // The parent is set on the draft and reaches the records only with the commit below.
    if (!IsNoOfficer(parent)) SetDraftParent(draft, parent);
    CommitOfficerDraft(draft);
    return draft.officer;
}

OfficerList Clan(OfficerId officer) { return ListClanMembers(GetOfficerClan(officer)); }

class DraftFamilies : public testing::Test {
protected:
    DraftFamilies() { ReplaceGame({}); }
};

TEST_F(DraftFamilies, AParentIsSixteenYearsOlderAndHasAtMostFiveChildren) {
    const OfficerId parent = Register(36);
    // 36 - 21 is 15 years, one too few; with a draft of 20 the gap is exactly 16.
    EXPECT_THAT(CollectParentCandidates(Draft(21)), IsEmpty());
    for (int child = 0; child < kMaxChildren; ++child) {
        EXPECT_THAT(CollectParentCandidates(Draft(20)), ElementsAre(parent));
        Register(20, parent);
    }
    EXPECT_THAT(CollectParentCandidates(Draft(20)), IsEmpty());
    // The parent of 36 is only 13 years younger than this draft, and the five of 20 already have a
    // parent.
    EXPECT_THAT(CollectChildCandidates(Draft(49)), IsEmpty());
    EXPECT_EQ(Clan(parent).size(), 6U);
}

TEST_F(DraftFamilies, StoredChildrenLeftOutOfTheDraftAreReleasedWithTheirLine) {
    const OfficerId head = Register(49);
    const OfficerId released = Register(30, head);
    const OfficerId grandchild = Register(10, released);
    const OfficerId adopted = Register(20);

    OfficerDraft draft = LoadOfficerDraft(head);
    // The list is emptied before the adopted child goes in, so the commit must still find the
    // stored child who was dropped two steps earlier.
    SetDraftChildren(draft, {});
    SetDraftChildren(draft, {adopted});
    CommitOfficerDraft(draft);

    EXPECT_EQ(GetOfficerRelative(released), kNoPerson);
    // The released son becomes the head of a line of his own and keeps his child in it.
    EXPECT_THAT(Clan(released), ElementsAre(released, grandchild));
    EXPECT_THAT(Clan(head), ElementsAre(head, adopted));
    EXPECT_EQ(GetOfficerCompatibility(adopted), GetOfficerCompatibility(head));
}

TEST_F(DraftFamilies, OnlyTheLastParentGivenUpLosesHisLoneClanAndOnlyWhenTheDraftIsLeftWithoutOne) {
    enum class Change { kReplaced, kReleased, kReplacedThenReleased };
    for (const Change change : {Change::kReplaced, Change::kReleased, Change::kReplacedThenReleased}) {
        SCOPED_TRACE(static_cast<int>(change));
        // Each change starts from an empty game, otherwise the clans of the previous round would
        // still be there.
        ReplaceGame({});
        const OfficerId first = Register(45);
        const OfficerId second = Register(45);
        // The child is committed with his first parent before being loaded, which makes that
        // parent the stored one and gives him the clan that is read next.
        OfficerDraft draft = LoadOfficerDraft(Register(20, first));
        const int clan = GetOfficerClan(first);
        ASSERT_NE(clan, kNoClan);
        if (change != Change::kReleased) SetDraftParent(draft, second);
        if (change != Change::kReplaced) ReleaseDraftParent(draft);
        CommitOfficerDraft(draft);
        // Given up for another, the stored parent keeps his clan even when that other is given up in turn.
        EXPECT_EQ(GetOfficerClan(first), change == Change::kReleased ? kNoClan : clan);
        if (change == Change::kReplaced) {
            EXPECT_THAT(Clan(second), ElementsAre(second, draft.officer));
        } else {
            EXPECT_EQ(GetOfficerClan(draft.officer), kNoClan);
        }
    }
}

TEST_F(DraftFamilies, ANewFaceDissolvesTheStoredClanEvenAfterOtherChanges) {
    const OfficerId parent = Register(45);
    const OfficerId middle = Register(25, parent);
    const OfficerId child = Register(5, middle);
    OfficerDraft draft = LoadOfficerDraft(middle);
    ReleaseDraftParent(draft);
    // The draft has already let go of its parent here, yet the parent must lose his clan too. The
    // commit therefore has to go by the stored family and not by the links left in the draft.
    DissolveDraftClan(draft);
    draft.data.profile.portrait = PersonId{600};
    CommitOfficerDraft(draft);
    for (const OfficerId officer : {parent, middle, child}) {
        EXPECT_EQ(GetOfficerClan(officer), kNoClan);
        EXPECT_EQ(GetOfficerRelative(officer), kNoPerson);
    }
}

TEST_F(DraftFamilies, ADeletedOfficerHidesNobodysPortrait) {
    const OfficerId deleted = Register(45);
    const OfficerId child = Register(20, deleted);
    // The face is read before the deletion, while the record still holds it.
    const PersonId face = GetOfficerPortrait(deleted);
    DeleteRegisteredOfficer(deleted);
    EXPECT_EQ(GetOfficerClan(child), kNoClan);
    EXPECT_EQ(FirstFreeEditorSlot(), deleted);

    GetOfficerProfile(child).portrait = face;
    // The deleted officer had this face in an earlier slot, so the search must pass over his slot
    // to reach the child.
    EXPECT_EQ(FindRegisteredOfficer(face), child);
}

TEST_F(DraftFamilies, AnEditWithoutARerollKeepsSkillsAndFormations) {
    const OfficerId officer = Register(20);
    const OfficerData before = CopyOfficerToBuffers(officer);
    OfficerDraft draft = LoadOfficerDraft(officer);
    CommitOfficerDraft(draft);
    EXPECT_EQ(CopyOfficerToBuffers(officer), before);
    // Each known formation is one bit, so three set bits mean three formations. This also shows
    // that the comparison above was not made on an empty set.
    EXPECT_EQ(std::popcount(before.profile.known_formations), 3);
}

TEST(DraftAbilities, PointsMoveBetweenTheRolledValueAndTheMaximum) {
    DraftAbilities abilities(RollType::kThinker);
    abilities.RollBaseAbilities();
    const int points = abilities.Value(DraftAbilities::kPoints);
    while (abilities.Raise(DraftAbilities::kWar)) continue;
    // Raise returns false at the maximum, which ends the loop; for a thinker's war that is 55.
    EXPECT_EQ(abilities.Value(DraftAbilities::kWar), 55);
    while (abilities.Lower(DraftAbilities::kWar)) continue;
    // Lower stops at the rolled value. The points are back at their first count only if each step
    // down returns what the step up had cost.
    EXPECT_EQ(abilities.Value(DraftAbilities::kPoints), points);
}

TEST(DraftAbilities, EightLuckyRollsInARowMakeAPerfectOfficer) {
    // From this seed the first draw below 100 is 0, and a warrior's first draw is his luck.
    std::uint32_t lucky_seed = 0;
    while (SetRandomSeed(lucky_seed), !ChancePercent(1)) ++lucky_seed;

    DraftAbilities abilities(RollType::kWarrior);
    abilities.RollBaseAbilities();
    for (int roll = 0; roll < 8; ++roll) {
        // Checked before each of the eight rerolls, so it also proves that seven lucky ones are
        // not enough.
        EXPECT_LT(abilities.Value(DraftAbilities::kPolitics), 100);
        // Setting the seed again gives every reroll the same lucky first draw.
        SetRandomSeed(lucky_seed);
        abilities.RerollAbilities();
        EXPECT_EQ(abilities.Value(DraftAbilities::kWar), 100);
    }
    EXPECT_EQ(abilities.Value(DraftAbilities::kPolitics), 100);
    EXPECT_EQ(abilities.Value(DraftAbilities::kPoints), 0);
}

TEST(NameCharacters, EachGroupHasItsCharacters) {
    std::vector<std::size_t> counts;
    // A Big5 character takes two bytes, so half the length is the number of characters.
    for (int group = 0; group < kNameGroupCount; ++group) counts.push_back(ListNameGroupCharacters(group).size() / 2);
    EXPECT_THAT(counts, ElementsAre(84, 190, 166, 277, 484, 737, 848, 995, 1125, 1162, 1138, 1006, 1035, 868, 745, 536,
                                    481, 349, 261, 649));
}

TEST(NameCharacters, InAFullNameAPickReplacesAndDeleteRemovesTheLastCharacter) {
    NameField replaced{std::string("甲乙丙丁"_big5)};
    replaced.EnterNameCharacter("戊"_big5);
    replaced.EnterNameCharacter("己"_big5);
    EXPECT_EQ(replaced.Text(), "甲乙丙戊"_big5);

    NameField shortened{std::string("甲乙丙丁"_big5)};
    shortened.DeleteNameCharacter();
    EXPECT_EQ(shortened.Text(), "甲乙丙"_big5);
}

}  // namespace
}  // namespace tessaral
