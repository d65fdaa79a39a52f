/*
 * Lists everyone who needs a portrait, the persons first and then the extras, each with a
 * description in words. For persons, age and temper are worked out from their data and added to
 * their look; extras take their words from their group. The rules for recipes search these
 * descriptions, so the words chosen here must match those used there.
 */
#include "tools/data/portraits/sitters.h"

#include <algorithm>

namespace tessaral::tools {
namespace {

constexpr int kPortraitCount = 733;
/// The years in which most games are played.
constexpr int kFirstPlayedYear = 184;
constexpr int kLastPlayedYear = 250;

/// A face does not age, so it shows the middle of the years in which the player meets it.
std::string AgeWord(const Person& person) {
    const int first = std::max(person.debut, kFirstPlayedYear);
    // Someone who dies before 184 or appears after 250 gets a span of a single year. For one born
    // in 155, who appears in 180 and dies in 220, the middle of 184 and 220 is 202; he is 47, and
    // so "mature".
    const int last = std::max(first, std::min(person.died, kLastPlayedYear));
    const int age = (first + last) / 2 - person.born;
    if (age < 29) return "young";
    if (age < 43) return "prime";
    return age < 53 ? "mature" : "old";
}

std::string TemperWord(const OfficerData& officer) {
    const auto& [record, profile] = officer;
    // The first test that holds decides, so the order is a ranking: with war 70, calm 2 and honour
    // 4 an officer is "fierce", not "sly".
    if (record.war >= 65 && profile.calm <= 2) return "fierce";
    if (profile.honour <= 6) return "sly";
    if (profile.valour <= 1 || record.war + record.intelligence < 85) return "timid";
    if (record.charm >= 72 && record.war < 70) return "mild";
    return record.intelligence >= 75 ? "shrewd" : "stern";
}

Sitter SitterOf(const Person& person) {
    const std::string sex = person.officer.profile.female ? "woman" : "man";
    return {person.id().number(), person.name,
            person.look + ", " + sex + ", " + AgeWord(person) + ", " + TemperWord(person.officer), person.place};
}

/// The members of a group go through each of its lists of words in turn.
void AddGroup(const Field& group, std::vector<Sitter>& sitters) {
    group.AllowOnly({"name", "count", "words"});
    const int count = group.Find("count") ? group["count"].Number(1, kPortraitCount) : 1;
    for (std::size_t member = 0; member < static_cast<std::size_t>(count); ++member) {
        // An extra's portrait number is his position in the list, so the persons before him must
        // be numbered from 0 without gaps.
        Sitter sitter{static_cast<int>(sitters.size()), group["name"].Text(), "", group.place()};
        for (const Field& list : group.ItemsOf("words")) {
            const std::vector<std::string> words = list.Words();
            // This must come before the remainder below, which would divide by zero.
            if (words.empty()) list.Fail("a list needs a word");
            // Lists of different lengths give varied mixtures: with lists of two and three words,
            // the fifth member takes the first word of one and the second of the other.
            sitter.description += words[member % words.size()] + ", ";
        }
        sitters.push_back(std::move(sitter));
    }
}

}  // namespace

std::vector<Sitter> ListSitters(const std::vector<Person>& persons, const Field& extras) {
    std::vector<Sitter> sitters;
    for (const Person& person : persons) sitters.push_back(SitterOf(person));
    for (const Field& group : extras.Items()) AddGroup(group, sitters);
    // The file has no count of its own, so the number must be exact; the extras are what has to be
    // adjusted when persons are added or removed.
    if (sitters.size() != kPortraitCount) {
        extras.Fail("these make " + std::to_string(sitters.size()) + " portraits, and the game needs " +
                    std::to_string(kPortraitCount));
    }
    return sitters;
}

}  // namespace tessaral::tools
