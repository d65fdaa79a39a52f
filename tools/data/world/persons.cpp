/*
 * Builds the table of persons in two passes. The entries of all files are first sorted by id, with
 * no gap or duplicate allowed, so that a position in the table equals the id. Each entry is then
 * read by itself, which gives a person his years, home, abilities, traits, skills and formations.
 * Parents and clans come last, because they need the complete table: parents are found by name,
 * and clans are numbered by following the parent links.
 */
#include "tools/data/world/persons.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "tools/data/common/files.h"
#include "tools/data/world/names.h"

namespace tessaral::tools {

namespace {

constexpr int kMaxWideTrait = 15;
constexpr int kMaxNarrowTrait = 7;
constexpr int kMaxFortune = 3;
/// The numbers above are the officer editor's.
constexpr int kMaxClan = 100;
constexpr int kYoungestParent = 14;
/// Their positions, from 1, are the debut modes.
constexpr std::string_view kHouses[] = {"wei", "shu", "wu"};

/// How fast a person learns his skills and how many formations he knows, by the better of war and intelligence.
struct Talent {
    int least_ability;
    int skill_row;
    std::size_t formations;
};
// Steps must stay in falling order, because the first one reached is taken. An ability of 90
// misses 95 and takes the step of 88: skill row 6 and up to five formations. The last step starts
// at 0, so the search cannot come up empty.
constexpr Talent kTalents[] = {{95, 4, 6}, {88, 6, 5}, {78, 5, 4}, {68, 7, 3}, {58, 11, 2}, {0, 12, 1}};

void ReadAbilities(const Field& field, OfficerRecord& record) {
    const auto abilities = field.Items(4);
    record.war = abilities[0].Number(1, kMaxAbility);
    record.intelligence = abilities[1].Number(1, kMaxAbility);
    record.politics = abilities[2].Number(1, kMaxAbility);
    record.charm = abilities[3].Number(1, kMaxAbility);
}

void ReadTraits(const Field& field, OfficerData& officer) {
    const auto traits = field.Items(6);
    officer.profile.honour = traits[0].Number(0, kMaxWideTrait);
    officer.profile.ambition = traits[1].Number(0, kMaxWideTrait);
    officer.profile.calm = traits[2].Number(0, kMaxNarrowTrait);
    officer.profile.valour = traits[3].Number(0, kMaxNarrowTrait);
    officer.record.lifespan = traits[4].Number(0, kMaxLifespan);
    officer.record.fortune = traits[5].Number(0, kMaxFortune);
}

// All three conditions must hold: war 60, intelligence 44 and calm 2 qualify, while intelligence
// 45 does not.
bool IsRoughSpoken(const OfficerData& officer) {
    return officer.record.intelligence < 45 && officer.record.war >= 60 && officer.profile.calm <= 2;
}

int ReadHouse(const Field& field) {
    const auto house = std::find(std::begin(kHouses), std::end(kHouses), field.Text());
    if (house == std::end(kHouses)) field.Fail("a house is wei, shu or wu");
    return static_cast<int>(house - std::begin(kHouses)) + 1;
}

// A person's own skills come before those of his school, and a skill named by both keeps its
// earlier place. The list may be longer than what an officer can learn; the caller copies just the
// front, so own skills push out the last ones of the school.
std::vector<Skill> ListSkills(const Field& person, const Field& school) {
    std::vector<Skill> skills;
    for (const auto& names : {person.ItemsOf("skills"), school["skills"].Items(kLearnableSkillCount)}) {
        for (const Field& name : names) {
            const Skill skill = ReadSkill(name);
            if (std::find(skills.begin(), skills.end(), skill) == skills.end()) skills.push_back(skill);
        }
    }
    // The school lists exactly as many skills as an officer can learn, so the total can fall short
    // only if the school repeats itself.
    if (skills.size() < kLearnableSkillCount) school["skills"].Fail("names a skill twice");
    return skills;
}

void ReadSchooling(const Field& field, const Field& schools, OfficerData& officer) {
    const auto school = schools.Find(field["school"].Text());
    if (!school) field.Fail("there is no school called " + field["school"].Text());
    // Needs the abilities, so ReadAbilities has to run before this.
    const int ability = std::max(officer.record.war, officer.record.intelligence);
    const Talent& talent = *std::find_if(std::begin(kTalents), std::end(kTalents),
                                         [ability](const Talent& step) { return ability >= step.least_ability; });
    OfficerProfile& profile = officer.profile;

    const auto skills = ListSkills(field, *school);
    std::copy_n(skills.begin(), kLearnableSkillCount, profile.learnable_skills.begin());
    profile.skill_row = talent.skill_row;

    const auto formations = (*school)["formations"].Items();
    if (formations.empty()) school->Fail("a school teaches at least one formation");
    // A school with fewer formations than the talent allows teaches all it has. The order in the
    // source matters, since a lesser talent learns just the first ones.
    for (std::size_t i = 0; i < std::min(talent.formations, formations.size()); ++i) {
        profile.known_formations |= 1u << ToNumber(ReadFormation(formations[i]));
    }
    // Whoever is at home on the water can also form up on it.
    if (std::find(skills.begin(), skills.end(), Skill::kWaterGod) != skills.end()) {
        profile.known_formations |= 1u << ToNumber(Formation::kNaval);
    }
}

Person ReadPerson(const Field& field, const Field& schools, const std::vector<City>& cities) {
    field.AllowOnly({"id", "name", "style", "years", "home", "parent", "clan", "abilities", "traits", "affinity",
                     "renown", "school", "skills", "house", "woman", "look"});
    Person person;
    person.place = field.place();
    person.name = field["name"].Text();
    // Each year is the lower bound of the next, so birth, debut and death cannot be out of order,
    // though they may coincide.
    const auto years = field["years"].Items(3);
    person.born = years[0].Number(kFirstYear, kLastYear);
    person.debut = years[1].Number(person.born, kLastYear);
    person.died = years[2].Number(person.debut, kLastYear);
    person.renown = field["renown"].Number(1, kMaxRenown);
    person.look = field["look"].Text();

    auto& [record, profile] = person.officer;
    // The portrait number doubles as the person's id, which Person::id() reads back.
    profile.portrait = PersonId{field["id"].Number(0, kPersonCount - 1)};
    profile.name = field["name"].Big5Text(kMaxOfficerNameBytes);
    if (const auto style = field.Find("style")) profile.style_name = style->Big5Text(kMaxStyleNameBytes);
    // Lies between 0 and 255, because the year of birth was checked against kFirstYear and
    // kLastYear.
    profile.birth_value = person.born - kStoredYearBase;
    profile.compatibility = field["affinity"].Number(0, kCompatibilityCircle - 1);
    profile.female = field.FlagOf("woman");
    record.city = FindCity(cities, field["home"].Text(), field).id;
    if (const auto house = field.Find("house")) record.debut_mode = ReadHouse(*house);
    ReadAbilities(field["abilities"], record);
    ReadTraits(field["traits"], person.officer);
    // Judged from war, intelligence and calm, so it has to follow the reading of abilities and
    // traits.
    record.rough_spoken = IsRoughSpoken(person.officer);
    ReadSchooling(field, schools, person.officer);
    return person;
}

/// `fields` runs parallel to `persons`, which are in the order of their numbers.
void LinkParents(const std::vector<Field>& fields, std::vector<Person>& persons) {
    for (Person& child : persons) {
        const Field& field = fields[child.id().index()];
        if (!field.Find("parent")) continue;
        const Person& parent = FindPerson(persons, field["parent"].Text(), field);
        // A gap of 14 years passes and one of 13 fails. This also rules out a person as his own
        // ancestor, since a parent is born earlier than the child; without it the walk up to the
        // founder in NumberClans might not end.
        if (child.born - parent.born < kYoungestParent) field.Fail(parent.name + " is too young to be the parent");
        if (field.Find("clan")) field.Fail("a child has his parent's clan");
        child.officer.profile.relative = parent.id();
    }
}

/// A line belongs to the clan that its founder names, or else is a clan of its own.
void NumberClans(const std::vector<Field>& fields, std::vector<Person>& persons) {
    // The map is sorted by name, so the numbers do not depend on the order of the persons.
    // Founders who name the same clan end up in one entry.
    std::map<std::string, std::vector<Person*>> clans;
    for (Person& person : persons) {
        const Person* founder = &person;
        while (founder->officer.profile.relative != kNoPerson) {
            founder = &persons[founder->officer.profile.relative.index()];
        }
        const auto clan = fields[founder->id().index()].Find("clan");
        clans[clan ? clan->Text() : founder->name].push_back(&person);
    }
    int number = 0;
    for (const auto& [name, members] : clans) {
        // Somebody without kin gets no number and uses none up.
        if (members.size() == 1) continue;
        if (++number > kMaxClan) throw DataError(members.front()->place, "there are too many clans");
        for (Person* member : members) member->officer.profile.clan = number;
    }
}

std::vector<Field> ReadEntriesByNumber(const std::filesystem::path& folder) {
    std::map<int, Field> by_number;
    for (const auto& path : FindFiles(folder, ".toml")) {
        for (const Field& field : Field::ReadFile(path)["persons"].Items()) {
            // On a duplicate id nothing is inserted and the entry is the earlier one, whose place
            // goes into the message. The stored fields share ownership of their parsed file, so
            // they outlast this loop.
            const auto [entry, is_new] = by_number.emplace(field["id"].Number(0, kPersonCount - 1), field);
            if (!is_new) field.Fail("this id is taken at " + entry->second.place().Describe());
        }
    }
    std::vector<Field> fields;
    for (int number = 0; number < kPersonCount; ++number) {
        // A gap would shift everybody after it, and LinkParents and NumberClans look up fields and
        // persons by id.
        if (!by_number.contains(number)) throw DataError({folder.string()}, "nobody has id " + std::to_string(number));
        fields.push_back(by_number.at(number));
    }
    return fields;
}

}  // namespace

std::vector<Person> ReadPersons(const std::filesystem::path& folder, const std::vector<City>& cities) {
    const Field schools = Field::ReadFile(folder / "schools.toml");
    const std::vector<Field> fields = ReadEntriesByNumber(folder / "persons");
    std::vector<Person> persons;
    for (const Field& field : fields) {
        persons.push_back(ReadPerson(field, schools, cities));
        // The new person is in the table already, so the search succeeds; finding a different
        // element means that an earlier person has the same name. Names must be unique because
        // parents and scenarios refer to persons by them.
        const Person& first = FindPerson(persons, persons.back().name, field);
        if (&first != &persons.back()) field.Fail("this name is taken at " + first.place.Describe());
    }
    // Has to come before the clans, which follow the links set here.
    LinkParents(fields, persons);
    NumberClans(fields, persons);
    return persons;
}

// The result refers into the given vector, so it must not be kept while the vector can still grow.
const Person& FindPerson(const std::vector<Person>& persons, const std::string& name, const Field& where) {
    for (const Person& person : persons) {
        if (person.name == name) return person;
    }
    where.Fail("there is no person called " + name);
}

}  // namespace tessaral::tools
