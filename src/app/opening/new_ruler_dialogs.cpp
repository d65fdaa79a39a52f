/*
 * Leads the player through the founding of a force: obstacles first, then the ruler, the city and
 * the followers. The choice is written only once ruler and city are settled, which is why
 * cancelling before then needs no undoing. While an officer table is open, a guard object lends
 * the candidates a living status and takes it back when the question is over.
 */
#include "app/opening/new_ruler_dialogs.h"

#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "framework/text/big5.h"
#include "messages/opening.h"
#include "ui/dialogs/message_box.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {
namespace {

constexpr OfficerColumns kCandidateColumns = kOfficerAbilityColumns.With({OfficerColumn::kAge});
constexpr CityColumns kBaseColumns{CityColumn::kPopulation, CityColumn::kDevelopment, CityColumn::kFloodControl,
                                   CityColumn::kCommerce,   CityColumn::kDefence,     CityColumn::kFreeOfficers,
                                   CityColumn::kMarket};

/// Officers who wait to be placed count as empty slots; the table must show them as living men.
class ListedCandidates {
public:
    explicit ListedCandidates(const OfficerList& officers) : officers_(officers) { SetAll(OfficerStatus::kOfficer); }
    // Restores one fixed status rather than a remembered one, so the list may hold only officers
    // who were marked dead before.
    ~ListedCandidates() { SetAll(OfficerStatus::kDead); }
    // A copy would mark the officers dead as soon as it was destroyed, even with the table still
    // open.
    ListedCandidates(const ListedCandidates&) = delete;
    ListedCandidates& operator=(const ListedCandidates&) = delete;

private:
    void SetAll(OfficerStatus status) const {
        for (OfficerId officer : officers_) SetOfficerStatus(officer, status);
    }

    // Only a reference: the list must outlive this object, so callers declare it first.
    const OfficerList& officers_;
};

CityList ListUnownedCities() { return CollectAllCitiesKeyed(CityFilter::kAll, IsCityUnowned); }

/// Empty when nothing stands in the way.
std::string FindObstacle(const PlayerChoice& choice) {
    // Only the first obstacle found is reported.
    if (choice.NewForces().size() >= kMaxNewForces) return std::string("新君主最多３人。"_big5);
    if (IsNoForce(PlayerChoice::FindFreeForce())) return FormatMessage(msg::kNoRoomForNewForce);
    if (PlayerChoice::ListCandidates().empty()) {
        // An empty list has two causes with a message each: candidates who are all too young, or
        // none registered.
        return std::string(PlayerChoice::IsAnyCandidateTooYoung()
                               ? "沒有登錄１５歲以上的新武將，\n新君主不能登場。 "_big5
                               : "沒有登錄新武將。"_big5);
    }
    return ListUnownedCities().empty() ? FormatMessage(msg::kNoCityForNewForce) : std::string();
}

OfficerId AskForRuler() {
    const OfficerList candidates = PlayerChoice::ListCandidates();
    const ListedCandidates listed(candidates);
    // The guard lasts until this function returns, so the candidates are empty slots again before
    // the force is founded.
    return SelectOfficer(candidates, {.title = FormatMessage(msg::kChooseNewRuler), .columns = kCandidateColumns});
}

CityId AskForBase() {
    return SelectCityFromTable(ListUnownedCities(),
                               {.title = std::string("以那個城市為據點？"_big5), .columns = kBaseColumns});
}

OfficerList AskForFollowers(OfficerId ruler) {
    const OfficerList candidates = PlayerChoice::ListCandidates();
    // With nobody left to choose, the question is not even asked.
    if (candidates.empty() || !AskYesNo("配置屬下嗎？"_big5)) return {};
    const ListedCandidates listed(candidates);
    const OfficerTableRequest request{.title = FormatMessage(msg::kChooseFollowers, ruler),
                                      .columns = kCandidateColumns};
    // Cancelling the table counts as choosing nobody; the force is founded all the same.
    return SelectOfficersMulti(candidates, kMaxFollowers, request).value_or(OfficerList{});
}

}  // namespace

ForceId AskForNewForce(PlayerChoice& choice, CityId base) {
    // Refuses without a message, unlike the obstacles below.
    if (!choice.HasRoomForPlayer()) return kNoForce;
    if (const std::string obstacle = FindObstacle(choice); !obstacle.empty()) {
        ShowOkMessage(obstacle);
        return kNoForce;
    }
    const OfficerId ruler = AskForRuler();
    if (IsNoOfficer(ruler)) return kNoForce;
    if (IsNoCity(base)) base = AskForBase();
    if (IsNoCity(base)) return kNoForce;

    // From here on the choice is changed, and no later answer takes the force back. The followers
    // are asked for afterwards, from a freshly made list of candidates.
    const ForceId force = choice.FoundForce(ruler, base);
    choice.SetFollowers(force, AskForFollowers(ruler));
    return force;
}

}  // namespace tessaral
