/*
 * Builds the starting position of one scenario inside the global game records and returns a copy
 * of them. A ScenarioBuilder starts from a blank game and sets the date, the cities and the
 * forces, then relations, free and hidden officers, treasures and the standby list. The order
 * matters: the date fixes the year for which officers are made, and relations need the rulers.
 * Whoever is placed gets the next officer number and is remembered by name, which is how later
 * steps find him and how a second placement is noticed.
 */
#include "tools/data/world/scenario.h"

#include <algorithm>
#include <map>

#include "core/files/consistency.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/records/ranks.h"
#include "core/rules/network.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "tools/data/world/career.h"
#include "tools/data/world/names.h"
#include "tools/data/world/staffing.h"

namespace tessaral::tools {

namespace {

/// Three more are the player's to found.
constexpr int kMaxScenarioForces = kForceCount - 3;
// Scenario officers are numbered from 1 and have to stay below the registered ones.
constexpr int kMaxScenarioOfficers = kFirstRegisteredOfficer.number() - 1;
/// Left empty for the first years' debuts.
constexpr int kSlotsKeptFree = 20;
constexpr int kForceColourCount = 24;
constexpr int kMaxAllianceMonths = 63;
constexpr int kMaxArmy = 2'000'000;
/// The last bit belongs to the events themselves and is never left set.
constexpr int kLastPresetEvent = kEventBitCount - 2;
constexpr int kMonthsPerSeason = 3;
constexpr int kAlliedHostility = 10;
// The hostility from which a force counts another as its main enemy.
constexpr int kMainEnemyHostility = 80;
constexpr int kStrangerHostility = 40;
constexpr int kUnownedCityLoyalty = 50;
constexpr int kReserveQuality = 40;

class ScenarioBuilder {
public:
    // Keeps references to both arguments, which must outlive the builder.
    ScenarioBuilder(const World& world, const Field& source) : world_(world), source_(source) {}

    Scenario Build(int number);

private:
    void SetUpDate(int number);
    void SetUpCities();
    void SetUpForce(ForceId force, const Field& field);
    void Garrison(ForceId force, CityId city, const Field& names);
    void GrantRanks(ForceId force, const Field& field);
    void AppointAdviser(ForceId force, const Field& name);
    void SetUpColours(const std::vector<Field>& forces);
    void SetUpRelations();
    void PlaceFreeOfficers();
    void PlaceUndiscoveredOfficers();
    void HandOutTreasures();
    std::vector<OfficerData> ListStandby();

    OfficerId Enter(const Person& person, const Field& where);
    OfficerId Enter(const std::string& name, const Field& where);
    OfficerId FindOfficer(const std::string& name, const Field& where) const;
    OfficerId FindOfficerOf(ForceId force, const std::string& name, const Field& where) const;
    ForceId FindForce(const Field& ruler) const;

    const World& world_;
    const Field& source_;
    int year_ = 0;
    // Everybody placed so far, by name. It grows through Enter alone.
    std::map<std::string, OfficerId> officers_;
};

/// A realm's stores and its people's temper follow from its cities, its army and those who govern it.
void StockRealm(ForceId force, int soldiers) {
    // Reads the ruler and the owners of the cities, so both must be set beforehand. For example,
    // 20000 soldiers give 6000 + 5000 provisions before the cities add theirs.
    ForceRecord& record = GetForceRecord(force);
    record.gold = 2000;
    record.provisions = 6000 + soldiers / 4;
    for (const CityId id : AllCities()) {
        CityRecord& city = GetCityRecord(id);
        if (city.owner != force) continue;
        record.gold += 4 * city.commerce;
        record.provisions += 12 * city.development;
        // A ruler with charm 90 and honour 15 and a head with politics 80 give 46 + 18 + 7 + 10 =
        // 81. This replaces the value for unowned cities.
        city.loyalty = 46 + GetOfficerRecord(record.ruler).charm / 5 + GetOfficerProfile(record.ruler).honour / 2 +
                       GetOfficerRecord(city.serving_head).politics / 8;
        city.reserve += city.population / 100 * 100;
        city.reserve_training = city.reserve_morale = kReserveQuality;
    }
}

// Among equally hated forces the one with the lowest number is chosen. Below the threshold the
// field is left as it is.
void ChooseMainEnemy(ForceRecord& force) {
    const auto worst = std::max_element(force.hostility.begin(), force.hostility.end());
    if (*worst < kMainEnemyHostility) return;
    force.main_enemy = ForceId{ForceId::kFirst + static_cast<int>(worst - force.hostility.begin())};
}

// Writes both directions at once, so that the two forces of a pair agree.
void SetMutualHostility(ForceId a, ForceId b, int hostility) {
    GetForceRecord(a).hostility[b.index()] = GetForceRecord(b).hostility[a.index()] = hostility;
}

Scenario ScenarioBuilder::Build(int number) {
    source_.AllowOnly({"start", "prosperity", "population", "ruined", "alliances", "enmities", "past_events", "force",
                       "free", "treasures"});
    // Several scenarios are built in one run, and nothing of the one before may remain.
    ReplaceGame(GameRecords{});
    SetUpDate(number);
    SetUpCities();

    const auto forces = source_["force"].Items();
    if (forces.size() > kMaxScenarioForces) forces.back().Fail("there are too many forces");
    // SetUpRelations takes the number of existing forces from here.
    Game().calendar.ruler_count = forces.size();
    // Forces are numbered in the order of the source.
    for (const ForceId force : IdRange(ForceId{ForceId::kFirst}, static_cast<int>(forces.size()))) {
        SetUpForce(force, forces[force.index()]);
    }
    SetUpColours(forces);
    SetUpRelations();
    PlaceFreeOfficers();
    PlaceUndiscoveredOfficers();
    HandOutTreasures();
    // Also writes the debut years and the standby count to the calendar, so it must run before the
    // records are checked and copied.
    const auto standby = ListStandby();

    RebuildCityNetwork();
    // The first fault ends the build, since Fail throws.
    for (const std::string& fault : FindInconsistencies(Game())) source_.Fail(fault);
    return {Game(), standby};
}

/// The first monthly step moves on to the starting month, so the month before it is stored.
void ScenarioBuilder::SetUpDate(int number) {
    const auto start = source_["start"].Items(2);
    year_ = start[0].Number(kOpeningYear + 1, kLastYear);
    // One is taken off because months count from 0 here, and one to reach the month before. Year
    // 200, month 1 gives 200 * 12 + 1 - 2 = 2399, stored as month 12 of year 199; month 2 gives
    // 2400, month 1 of year 200.
    const int stored = year_ * kMonthsPerYear + start[1].Number(1, kMonthsPerYear) - 2;
    CalendarRecord& calendar = Game().calendar;
    calendar.year = stored / kMonthsPerYear;
    calendar.month = stored % kMonthsPerYear + 1;
    calendar.season = static_cast<Season>((calendar.month - 1) / kMonthsPerSeason);

    GameState& state = Game().state;
    state.scenario = number;
    // Any seed but 0 will do: with 0, every roll of the first step would come out alike.
    state.monthly_seed = stored;
    for (const Field& bit : source_.ItemsOf("past_events")) state.events.set(bit.Number(0, kLastPresetEvent));
}

void ScenarioBuilder::SetUpCities() {
    const int prosperity = source_["prosperity"].Number(1, 100);
    const int population = source_["population"].Number(1, 200);
    std::map<CityId, int> standing;
    for (const auto& [name, percent] : source_.EntriesOf("ruined")) {
        standing[FindCity(world_.cities, name, percent).id] = percent.Number(1, 100);
    }
    for (const City& city : world_.cities) {
        // The share in percent that ruin has left; a city that is not listed keeps all.
        const int left = standing.contains(city.id) ? standing[city.id] : 100;
        // Rounds down after each division: 155 at 50 percent is 77, and with half of that left by
        // ruin 38.
        const auto scale = [left](int full, int percent) { return full * percent / 100 * left / 100; };
        Game().city_profiles[city.id.index()] = city.profile;
        CityRecord& record = GetCityRecord(city.id);
        record.population = scale(city.population, population);
        record.development = scale(city.profile.max_development, prosperity);
        record.commerce = scale(city.profile.max_commerce, prosperity);
        // Suffers from ruin but not from low prosperity.
        record.defence = scale(city.defence, 100);
        // A city with a maximum development of 800 has 60 + 40 = 100 in full, and 70 at a
        // prosperity of 70.
        record.flood_control = scale(60 + city.profile.max_development / 20, prosperity);
        record.loyalty = kUnownedCityLoyalty;
    }
}

void ScenarioBuilder::SetUpForce(ForceId force, const Field& field) {
    field.AllowOnly({"ruler", "adviser", "colour", "reputation", "soldiers", "emperor", "weapons", "ranks", "cities"});
    // The cities come first, because ruler, adviser and rank holders are looked up among the
    // officers placed here.
    for (const auto& [name, officers] : field["cities"].Entries()) {
        Garrison(force, FindCity(world_.cities, name, officers).id, officers);
    }
    ForceRecord& record = GetForceRecord(force);
    record.ruler = FindOfficerOf(force, field["ruler"].Text(), field["ruler"]);
    if (!IsOfficerGovernor(record.ruler)) field["ruler"].Fail("a ruler is named first in his city");
    // Replaces the plain officer's status from Garrison. GrantRanks relies on it to refuse the
    // ruler a rank.
    SetOfficerStatus(record.ruler, OfficerStatus::kRuler);
    record.reputation = field["reputation"].Number(0, kMaxReputation);
    record.emperor = field.FlagOf("emperor");
    for (const Field& weapon : field.ItemsOf("weapons")) record.known_weapons |= GetWeaponBit(ReadWeapon(weapon));
    // With a companion in the ruler's city an adviser is compulsory, and a missing key fails in
    // the lookup. A ruler who is alone may go without.
    if (!IsNoOfficer(GetNextOfficerInList(record.ruler)) || field.Find("adviser")) {
        AppointAdviser(force, field["adviser"]);
    }
    GrantRanks(force, field);

    const int soldiers = field["soldiers"].Number(0, kMaxArmy);
    StaffForce(force, soldiers);
    StockRealm(force, soldiers);
}

void ScenarioBuilder::Garrison(ForceId force, CityId city, const Field& names) {
    if (!IsCityUnowned(city)) names.Fail("this city has an owner already");
    if (names.Words().empty()) names.Fail("a city needs a governor");
    SetCityOwner(city, force);
    AppendCityToForceChain(force, city);
    // The officers join the city in the order of the source, which is why the ruler has to be
    // named first in his.
    for (const std::string& name : names.Words()) {
        const OfficerId officer = Enter(name, names);
        SetOfficerStatus(officer, OfficerStatus::kOfficer);
        SetOfficerForce(officer, force);
        InsertOfficerIntoCity(city, officer);
    }
}

void ScenarioBuilder::GrantRanks(ForceId force, const Field& field) {
    // Made anew for each force, so two forces may both grant a rank that within one force has a
    // single holder.
    std::map<RankId, std::string> holders;
    for (const auto& [name, title] : field.EntriesOf("ranks")) {
        OfficerRecord& record = GetOfficerRecord(FindOfficerOf(force, name, title));
        if (record.status == OfficerStatus::kRuler) title.Fail("a ruler holds no rank");
        record.rank = ReadRank(title);
        // A failed insertion leaves the earlier holder in the map, and the message names him.
        if (!holders.emplace(record.rank, name).second) title.Fail(holders[record.rank] + " holds this rank already");
        // Raises fame to what the rank requires but does not lower it: with 500 required, 300
        // becomes 500 and 700 stays.
        record.fame = std::max<int>(record.fame, GetRankRequiredFame(record.rank));
    }
}

// Compares with the force's ruler, who must be set by then.
void ScenarioBuilder::AppointAdviser(ForceId force, const Field& name) {
    const OfficerId adviser = FindOfficerOf(force, name.Text(), name);
    const OfficerId ruler = GetForceRuler(force);
    if (adviser == ruler || GetOfficerCity(adviser) != GetOfficerCity(ruler)) {
        name.Fail("an adviser is another officer of the ruler's city");
    }
    SetForceAdvisor(force, adviser);
}

/// Forces founded during play take the colours that are left.
void ScenarioBuilder::SetUpColours(const std::vector<Field>& forces) {
    std::vector<int> colours;
    const auto is_taken = [&colours](int colour) { return std::count(colours.begin(), colours.end(), colour) != 0; };
    for (const Field& force : forces) {
        const int colour = force["colour"].Number(0, kForceColourCount - 1);
        if (is_taken(colour)) force["colour"].Fail("another force has this colour");
        colours.push_back(colour);
    }
    // Fills up with free colours in rising order. If two forces chose 3 and 0, the list goes on
    // with 1, 2, 4 and so forth.
    for (int colour = 0; colours.size() < kForceCount; ++colour) {
        if (!is_taken(colour)) colours.push_back(colour);
    }
    std::copy(colours.begin(), colours.end(), Game().calendar.force_colours.begin());
}

void ScenarioBuilder::SetUpRelations() {
    const IdRange forces(ForceId{ForceId::kFirst}, Game().calendar.ruler_count);
    for (const ForceId a : forces) {
        for (const ForceId b : AllForces()) {
            // Skips the force itself and pairs already done, since hostility is set both ways.
            if (b <= a) continue;
            const OfficerId other = GetForceRuler(b);
            // Rulers at a distance of 45 start at 25 + 15 = 40, the value that is also used
            // towards a force without a ruler.
            SetMutualHostility(
                a, b,
                IsNoOfficer(other) ? kStrangerHostility : 25 + GetCompatibilityDistance(GetForceRuler(a), other) / 3);
        }
    }
    // Alliances overwrite the hostility derived from the rulers, and enmities in turn overwrite
    // both.
    for (const Field& alliance : source_.ItemsOf("alliances")) {
        const auto terms = alliance.Items(3);
        SetAlliance(FindForce(terms[0]), FindForce(terms[1]), terms[2].Number(1, kMaxAllianceMonths));
        SetMutualHostility(FindForce(terms[0]), FindForce(terms[1]), kAlliedHostility);
    }
    for (const Field& enmity : source_.ItemsOf("enmities")) {
        const auto terms = enmity.Items(3);
        SetMutualHostility(FindForce(terms[0]), FindForce(terms[1]), terms[2].Number(0, kMaxHostility));
    }
    // Waits until all hostilities are final.
    for (const ForceId force : forces) ChooseMainEnemy(GetForceRecord(force));
}

void ScenarioBuilder::PlaceFreeOfficers() {
    for (const auto& [city_name, names] : source_.EntriesOf("free")) {
        const CityId city = FindCity(world_.cities, city_name, names).id;
        for (const std::string& name : names.Words()) AddFreeOfficerToCity(city, Enter(name, names));
    }
}

/// Everybody else who will see the year out waits at home to be found.
void ScenarioBuilder::PlaceUndiscoveredOfficers() {
    for (const Person& person : world_.persons) {
        // Somebody who dies in the starting year is passed over here, although a source may still
        // place him by name. The placed are known only after forces and free officers are done.
        if (person.debut > year_ || person.died <= year_ || officers_.contains(person.name)) continue;
        AddHiddenOfficerToCity(person.officer.record.city, Enter(person, source_));
    }
}

void ScenarioBuilder::HandOutTreasures() {
    for (const auto& [name, owner] : source_.EntriesOf("treasures")) {
        // The owner may be anybody in the scenario, even one still undiscovered, so this follows
        // all placements.
        GiveItem(FindTreasure(name, owner), FindOfficer(owner.Text(), owner));
    }
}

std::vector<OfficerData> ScenarioBuilder::ListStandby() {
    // Sorts by year of debut; persons of the same year stay in the order of their ids.
    std::multimap<int, const Person*> by_debut;
    for (const Person& person : world_.persons) {
        if (person.debut > year_) by_debut.emplace(person.debut, &person);
    }
    if (by_debut.size() > kMaxStandbyOfficers) source_["start"].Fail("too many persons have yet to make their debut");

    std::vector<OfficerData> standby;
    for (const auto& [debut, person] : by_debut) {
        // Written before the officer is appended, so that both lists use the same index.
        Game().calendar.debut_years[standby.size()] = debut - kStoredYearBase;
        // Made for the year of his debut, not for the start of the scenario.
        standby.push_back(MakeOfficer(*person, debut));
        for (const std::string& fault : FindInconsistencies(standby.back())) throw DataError(person->place, fault);
    }
    Game().calendar.standby_count = standby.size();
    return standby;
}

OfficerId ScenarioBuilder::Enter(const Person& person, const Field& where) {
    // The years of debut and death both count as active.
    if (year_ < person.debut || year_ > person.died) {
        where.Fail(person.name + " is active only from " + std::to_string(person.debut) + " to " +
                   std::to_string(person.died));
    }
    // The count is raised first, so it equals the number of the newest officer.
    const OfficerId officer{++Game().calendar.scenario_officer_count};
    if (officer.number() > kMaxScenarioOfficers - kSlotsKeptFree) where.Fail("there are too many officers");
    if (!officers_.emplace(person.name, officer).second) where.Fail(person.name + " is placed twice");
    const OfficerData data = MakeOfficer(person, year_);
    // Record and profile lie in separate tables and belong together by their index.
    Game().officers[officer.index()] = data.record;
    Game().officer_profiles[officer.index()] = data.profile;
    return officer;
}

OfficerId ScenarioBuilder::Enter(const std::string& name, const Field& where) {
    return Enter(FindPerson(world_.persons, name, where), where);
}

// Knows only those already placed, unlike FindPerson, which searches the whole world.
OfficerId ScenarioBuilder::FindOfficer(const std::string& name, const Field& where) const {
    if (!officers_.contains(name)) where.Fail(name + " is not in this scenario");
    return officers_.at(name);
}

OfficerId ScenarioBuilder::FindOfficerOf(ForceId force, const std::string& name, const Field& where) const {
    const OfficerId officer = FindOfficer(name, where);
    if (GetOfficerForce(officer) != force) where.Fail(name + " does not serve this force");
    return officer;
}

// Sources name a force by its ruler, so any other officer is refused.
ForceId ScenarioBuilder::FindForce(const Field& ruler) const {
    const OfficerId officer = FindOfficer(ruler.Text(), ruler);
    if (!IsOfficerRuler(officer)) ruler.Fail(ruler.Text() + " is no ruler");
    return GetOfficerForce(officer);
}

}  // namespace

World ReadWorld(const std::filesystem::path& folder) {
    World world;
    world.cities = ReadCities(Field::ReadFile(folder / "cities.toml"));
    // Needs the cities, because a person's home is looked up among them.
    world.persons = ReadPersons(folder, world.cities);
    return world;
}

// The result is a copy, so building the next scenario does not change it.
Scenario BuildScenario(const World& world, int number, const Field& source) {
    return ScenarioBuilder(world, source).Build(number);
}

}  // namespace tessaral::tools
