/*
 * Three fixed lists of calls, for the month, the season and the year, run calendar steps that are
 * defined elsewhere. Nothing is passed from one step to the next, so a later step sees an earlier
 * one only through the game records, and the order of the calls is part of the rules. The one
 * result that is looked at belongs to the governors' independence, which decides whether the
 * officers' revolt is tried.
 */
#include "calendar/event_chains.h"

#include "calendar/disasters/pests.h"
#include "calendar/disasters/riots.h"
#include "calendar/disasters/weather.h"
#include "calendar/economy/income.h"
#include "calendar/economy/market.h"
#include "calendar/economy/population.h"
#include "calendar/monthly/cities.h"
#include "calendar/monthly/officers.h"
#include "calendar/monthly/prestige.h"
#include "calendar/monthly/treaties.h"
#include "calendar/offers/imperial_court.h"
#include "calendar/offers/petitions.h"
#include "calendar/offers/treasures.h"
#include "calendar/officers/agents.h"
#include "calendar/officers/deaths.h"
#include "calendar/officers/debuts.h"
#include "calendar/officers/health.h"
#include "calendar/officers/service.h"
#include "calendar/rebellion/independence.h"
#include "calendar/rebellion/revolts.h"
#include "calendar/tournament/tournament.h"

namespace tessaral {

void RunMonthlyEvents() {
    UpdateProvisionRates();
    UpdateCitiesMonthly();
    RunSpecialPersonDepartures();
    RunDesertionsFromWeakRulers();
    RunServiceOffers();
    RunHealers();
    RunOfficersMonthly();
    RunAgentDetection();
    EndJointOperationRequests();
    AdvanceJointDevelopment();
    CountDownAlliances();
    RunFreeOfficerUprising();
    RunTreasureEvents();
    RunGovernorPetitions();
    RunTournament();
    ClearYearlyCityFlags();
    SetMonthlyActions();
    ApplyReputationToLoyalty();
}

void RunSeasonalEvents() {
    CollectCityGold();
    CollectCityProvisions();
    RunNaturalDeaths();
    // At most one of the two is carried through in a season: the revolt is tried only when the
    // first call returns false.
    if (!RunGovernorIndependence()) RunOfficerRevolt();
    RunRiots();
    RunOfficerIllness();
    RunPlague();
    RunLocusts();
    ReportTyphoons();
    ReportFloods();
    ReportGoodHarvests();
    ReportPoorHarvests();
    RunTributeEvents();
    RunFreeCityOffers();
    RunJulyEvents();
    SettleJulyRequests();
}

void RunYearlyEvents() {
    DebutStandbyOfficers();
    MigratePopulation();
    RollYearsWeather();
    GrowCityPopulations();
}

}  // namespace tessaral
