/*
 * Fills a fresh game's city profiles with the fixed roads, and replaces the running game by
 * copying over the single Game() value.
 */
#include "core/records/game_records.h"

#include "core/records/geography.h"
#include "core/records/turn.h"
#include "core/rules/network.h"

namespace tessaral {

GameRecords::GameRecords() {
    for (CityId city : AllCities()) city_profiles[city.index()].neighbours = GetFixedNeighbours(city);
}

void ReplaceGame(const GameRecords& records) {
    Game() = records;
    SetCurrentForce(kNoForce);
    SetCurrentRuler(kNoOfficer);
    RebuildCityNetwork();
}

}  // namespace tessaral
