/*
 * Carries out the five plots against foreign cities, with one row of kPlotItemTable for each menu
 * item. CommandPlotGroup turns the command down if it cannot start, lets RunPlotDialog fill a
 * PlotOrder, then hands the order and the row's forecast to the row's run function. That function
 * picks its scene from the forecast, then applies the effect and has the plotter report what the
 * effect returned. The forecast also feeds the adviser's remark while the player is still
 * choosing, so it must not change the game's records.
 */
#include "strategy/commands/plots.h"

#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "messages/commands/plots.h"
#include "messages/commands/shared.h"
#include "strategy/commands/command_dialog.h"
#include "strategy/commands/refusal.h"
#include "strategy/rules/advice.h"
#include "strategy/rules/plots.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/speech_window.h"
#include "ui/scenes/animation_player.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {
namespace {

constexpr int kPledgeNoticeUnits = 3;

struct PlotOrder {
    // The order of the members matters: RunRumourPlot builds an order from bare values as city,
    // target, plotter. Both officers have the same type, so swapping them would still compile.
    CityId city;
    /// The would-be defector or the governor; none for the other plots.
    OfficerId target;
    OfficerId plotter;
};

/// (city, plotter, his ruler, target, the city's ruler)
using PlotReport = Message<4, 1>;

// The callers apply their plot while working out `report`, so both rulers are looked up
// afterwards, in the state the plot left behind.
void ShowPlotReport(const PlotOrder& order, PlotReport report) {
    const OfficerId plotter = order.plotter;
    ShowOfficerSpeech(plotter, FormatMessage(report, order.city, plotter, GetOfficerRuler(plotter), order.target,
                                             GetCityRulerOfficer(order.city)));
}

OfficerList ListVassals(CityId city) { return CollectCityOfficers(OfficerFilter::kVassals, city); }

bool HasVassals(CityId city) { return !ListVassals(city).empty(); }
// A city without a head does not qualify, nor one headed by the ruler himself, since there is then
// no vassal to turn against him.
bool HasVassalGovernor(CityId city) {
    const OfficerId head = GetCityOfficerHead(city);
    return !IsNoOfficer(head) && !IsOfficerRuler(head);
}
// Fills the table's filter slot for plots that need nobody in particular in the city. The foreign
// filter in CommandPlotGroup still applies.
bool IsAnyCity(CityId /*city*/) { return true; }

bool WinsDefector(const PlotOrder& order) { return SecretDefectorTest(order.plotter, order.target); }
bool IncitesGovernor(const PlotOrder& order) { return InciteGovernorTest(order.plotter, order.city); }
bool IncitesRiot(const PlotOrder& order) { return InciteRiotTest(order.plotter, order.city); }
// Any result but kFoiled counts as success, so a plain success and a triumph share one scene and
// differ in the report.
bool DamagesDefence(const PlotOrder& order) {
    return SabotageDefenceTest(order.plotter, order.city) != SabotageResult::kFoiled;
}
bool SpreadsRumours(const PlotOrder& order) { return SpreadRumoursDegree(order.plotter, order.city) > 0; }

void RunDefectorPlot(const PlotOrder& order, bool succeeds) {
    // Indexed by the number of the result, so the texts must stand in the order of that enum's
    // values, and a new value needs a new text. The same holds for the tables in the other run
    // functions.
    constexpr PlotReport kReports[] = {msg::kDefectorRefusedReport, msg::kOfficerShakenReport, msg::kDefectorWonReport};
    Scene scene = Scene::kDefectorWon;
    if (!succeeds) scene = PickScene(Scene::kDefectorRefuses, Scene::kDefectorDrawsSword);
    PlayCommandAnimation(scene, {order.target, order.plotter});
    // The effect takes place inside the index, after the animation. The scene therefore relies on
    // the forecast agreeing with what WinSecretDefector goes on to do.
    ShowPlotReport(order, kReports[ToNumber(WinSecretDefector(order.plotter, order.target))]);
}

void RunGovernorPlot(const PlotOrder& order, bool succeeds) {
    constexpr PlotReport kReports[] = {msg::kGovernorLoyalReport, msg::kOfficerShakenReport,
                                       msg::kGovernorIncitedReport};
    PlayCommandAnimation(succeeds ? Scene::kGovernorIncited : Scene::kGovernorLoyal, {order.target, order.plotter});
    ShowPlotReport(order, kReports[ToNumber(InciteGovernor(order.plotter, order.city))]);
}

void RunRiotPlot(const PlotOrder& order, bool succeeds) {
    constexpr PlotReport kReports[] = {msg::kRiotFailedReport, msg::kRiotBackfiredReport, msg::kRiotIncitedReport};
    PlayCommandAnimation(succeeds ? Scene::kRiotIncited : Scene::kRiotFails, {order.plotter});
    ShowPlotReport(order, kReports[ToNumber(InciteRiot(order.plotter, order.city))]);
}

void RunSabotagePlot(const PlotOrder& order, bool succeeds) {
    constexpr PlotReport kReports[] = {msg::kSabotageFoiledReport, msg::kSabotageDoneReport,
                                       msg::kSabotageTriumphReport};
    PlayCommandAnimation(succeeds ? Scene::kSabotageDone : Scene::kSabotageFoiled);
    ShowPlotReport(order, kReports[ToNumber(SabotageDefence(order.plotter, order.city))]);
    // The defence is read after SabotageDefence has run, so the message gives the figure that is
    // left.
    if (succeeds) ShowSuccessMessage(msg::kDefenceFell, order.city, order.plotter, GetCityDefence(order.city));
}

void RunRumourPlot(const PlotOrder& order, bool succeeds) {
    constexpr PlotReport kReports[] = {msg::kRumoursDiedReport,        msg::kRumoursHurtPeopleReport,
                                       msg::kRumoursHurtOfficerReport, msg::kRumoursHurtBothReport,
                                       msg::kRumoursHurtNameReport,    msg::kRumoursHurtAllReport};
    PlayCommandAnimation(succeeds ? Scene::kRumoursSpread : Scene::kRumoursFail);
    if (succeeds) ShowTimedMessage(FormatMessage(msg::kRumoursGoRound, order.city, GetCityRulerOfficer(order.city)));
    const RumourResult result = SpreadRumours(order.plotter, order.city);
    // Rumours are aimed at a city and the dialog names no target, so the report gets the officer
    // from the result in that place.
    ShowPlotReport({order.city, result.officer, order.plotter}, kReports[ToNumber(result.effect)]);
}

/// What a plot is aimed at, and so what its dialog asks and checks.
enum class Aim { kOfficer, kGovernor, kUnrest, kCity };

struct Plot {
    Aim aim;
    bool (*is_target)(CityId);
    bool (*succeeds)(const PlotOrder&);
    // `succeeds` is the answer of the row's own test, taken before the plot changes anything.
    void (*run)(const PlotOrder&, bool succeeds);
    Message<> no_target;
    Message<> city_title;
    Message<> plotter_title;
    CommandComment hopeful;
    CommandComment doubtful;
};

// The row number is the menu item, so the rows must keep the order given in the header. Item 3,
// for instance, is sabotage: it takes any foreign city and its dialog has no field for a target
// officer.
constexpr Plot kPlotItemTable[] = {
    {Aim::kOfficer, HasVassals, WinsDefector, RunDefectorPlot, msg::kNoDefectorCity, msg::kDefectorCityTitle,
     msg::kDefectorPlotterTitle, msg::kDefectorHopeful, msg::kDefectorDoubtful},
    {Aim::kGovernor, HasVassalGovernor, IncitesGovernor, RunGovernorPlot, msg::kNoGovernorCity, msg::kGovernorCityTitle,
     msg::kGovernorPlotterTitle, msg::kGovernorHopeful, msg::kGovernorDoubtful},
    {Aim::kUnrest, IsAnyCity, IncitesRiot, RunRiotPlot, msg::kNoRiotCity, msg::kRiotCityTitle, msg::kRiotPlotterTitle,
     msg::kRiotHopeful, msg::kRiotDoubtful},
    {Aim::kCity, IsAnyCity, DamagesDefence, RunSabotagePlot, msg::kNoSabotageCity, msg::kSabotageCityTitle,
     msg::kSabotagePlotterTitle, msg::kSabotageHopeful, msg::kSabotageDoubtful},
    {Aim::kCity, IsAnyCity, SpreadsRumours, RunRumourPlot, msg::kNoRumourCity, msg::kRumourCityTitle,
     msg::kRumourPlotterTitle, msg::kRumoursHopeful, msg::kRumoursDoubtful},
};

FieldInput AskCity(const Plot& plot, const CityList& cities, PlotOrder& order, TableFlag flags) {
    const CityId city =
        SelectCityFromTable(cities, {FormatMessage(plot.city_title), kUsualCityColumns.With({CityColumn::kBordering}),
                                     CityColumn::kBordering, flags});
    if (IsNoCity(city)) return FieldInput::kCancelled;
    // A city already in unrest through this force is turned away and asked for again. The order is
    // not yet written at this point, so an earlier choice survives.
    if (plot.aim == Aim::kUnrest && IsCityUnrestCausedBy(city, CurrentForce())) {
        ShowMessageNumber(msg::kUnrestAlreadySown, city);
        return FieldInput::kAskAgain;
    }
    order.city = city;
    // The governor plot has no officer field, so its target is filled in along with the city, and
    // choosing another city replaces both.
    if (plot.aim == Aim::kGovernor) order.target = GetCityGovernor(city);
    // The defector is picked from this city's vassals, so a new city makes the old target stale.
    // The plotter does not depend on the city, so the other plots need no such follow-up.
    return plot.aim == Aim::kOfficer ? FieldInput::kLeadsOn : FieldInput::kEntered;
}

FieldInput AskDefector(PlotOrder& order, TableFlag flags) {
    const OfficerId target =
        SelectOfficer(ListVassals(order.city),
                      {FormatMessage(msg::kDefectorTitle), kOfficerLoyaltyColumns, OfficerColumn::kLoyalty, flags});
    // Enter receives both the closed table and the usable choice; what remains below is an officer
    // who is already pledged to this force.
    if (IsNoOfficer(target) || !IsOfficerPledgedTo(target, CurrentForce())) return Enter(order.target, target);
    ShowTimedMessage(FormatMessage(msg::kAlreadyPledged, order.city, target), SoundEffect::kFailure,
                     kPledgeNoticeUnits);
    // Gives the answer of a cancelled field, where the unrest check in AskCity asks again. The
    // target keeps its former value.
    return FieldInput::kCancelled;
}

// Tired officers are listed here with a mark, an option that CommandPlotGroup does not ask for
// when it checks whether anyone is fit.
OfficerId SelectPlotter(const Plot& plot, TableFlag flags) {
    return SelectOfficer(ListPlotters(CurrentForce(), TiredOfficers::kMarked),
                         {FormatMessage(plot.plotter_title), kOfficerTaskColumns, OfficerColumn::kIntelligence, flags});
}

ConditionsPanel DescribePlot(const Plot& plot, const PlotOrder& order) {
    const OfficerId adviser = GetUsableAdvisor(CurrentForce());
    const bool names_officer = plot.aim == Aim::kOfficer;
    // The key depends only on who is sent and against what: plotter 12 and officer 30 give 42
    // however often the panel is described, so the same choice hands JudgeWithAdvisor the same
    // key.
    const int key = order.plotter.number() + (names_officer ? order.target.number() : order.city.number());
    const CommandComment comment = JudgeWithAdvisor(adviser, key, plot.succeeds(order)) ? plot.hopeful : plot.doubtful;

    ConditionsPanel panel{adviser, FormatAdviserComment(comment, order.city, adviser, order.plotter, order.target)};
    // The values follow the order of the fields in RunPlotDialog, and the officer's name is added
    // under the same condition as his field. A governor is a target without a field, so he gets no
    // value.
    panel.values.push_back(GetCityName(order.city));
    if (names_officer) panel.values.push_back(GetOfficerName(order.target));
    panel.values.push_back(GetOfficerName(order.plotter));
    return panel;
}

std::optional<PlotOrder> RunPlotDialog(const Plot& plot, const CityList& cities) {
    PlotOrder order;
    CommandDialog dialog(BackSteps::kToPreviousField);
    dialog.AddField(kTargetCityLabel, [&] { return AskCity(plot, cities, order, dialog.TableFlags()); });
    if (plot.aim == Aim::kOfficer) {
        dialog.AddField(kTargetOfficerLabel, [&] { return AskDefector(order, dialog.TableFlags()); });
    }
    dialog.AddField(kActingOfficerLabel,
                    [&] { return Enter(order.plotter, SelectPlotter(plot, dialog.TableFlags())); });
    // The order is reverted as a whole, because a new city left beside an officer of the old one
    // would make no sense.
    dialog.RevertOnCancel(order);
    if (!dialog.Run([&] { return DescribePlot(plot, order); })) return std::nullopt;
    return order;
}

}  // namespace

bool CommandPlotGroup(int item) {
    const Plot& plot = kPlotItemTable[item];
    const ForceId force = CurrentForce();
    if (!CheckCommandsLeft(force)) return false;
    if (ListPlotters(force).empty()) return Refuse(msg::kNoOfficerFit);
    const CityList cities = CollectCitiesKeyed(CityFilter::kForeign, GetForceCapital(force), plot.is_target);
    if (cities.empty()) return Refuse(plot.no_target);

    const std::optional<PlotOrder> order = RunPlotDialog(plot, cities);
    // The test is evaluated as an argument, before `run` begins, so the forecast rests on the
    // records as they were before the effect.
    if (order) plot.run(*order, plot.succeeds(*order));
    return order.has_value();
}

}  // namespace tessaral
