#include "calendar/succession/succession.h"

#include <algorithm>

#include "calendar/presenter/narration.h"
#include "calendar/succession/intervention.h"
#include "calendar/upheaval.h"
#include "core/game_observer.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "core/world/cast.h"
#include "framework/text/big5.h"
#include "messages/calendar/succession.h"

namespace tessaral {
namespace {

constexpr int kScoreOfChild = 1001;
constexpr int kScoreOfClan = 501;
constexpr int kClanEndUnits = 3;

void InstallHeir(ForceId force, OfficerId heir) {
    const OfficerId dead = GetForceRuler(force);
    Tell(msg::kHeirSucceeds, heir, IsForceImperial(force) ? "皇帝"_big5 : "君主"_big5);

    TransferAllItems(dead, heir);
    ClearPlantedAgent(heir);
    ClearOfficerPledged(heir);
    ClearOfficerDiscontent(heir);
    SetOfficerHoldMonths(heir, 0);
    ResignAsAdvisor(heir);
    SetOfficerGeneralRank(heir, kNoRank);
    SetOfficerStatus(heir, OfficerStatus::kRuler);
    SetForceRuler(force, heir);
    SetOfficerDuty(heir, Duty::kOfRuler);
    SetOfficerDebutMode(heir, GetOfficerDebutMode(dead));
    // Entering his own city anew puts him at its head.
    MoveOfficerToCity(heir, GetOfficerCity(heir));

    for (OfficerId vassal : CollectForceOfficers(OfficerFilter::kVassals, force)) {
        SetOfficerLoyalty(vassal, ComputeJoinLoyalty(vassal, force, JoinKind::kSuccession));
    }
}

OfficerId FindUsurper(const OfficerList& candidates) {
    if (!IsUpheavalScripted()) return kNoOfficer;
    const auto usurper = std::find(candidates.begin(), candidates.end(), FindOfficerByPortrait(cast::kLuBu));
    return usurper == candidates.end() ? kNoOfficer : *usurper;
}

void ChooseSuccessor(ForceId force, OfficerList candidates) {
    SortOfficersByKey(candidates, ScoreHeirCandidate);
    if (const OfficerId usurper = FindUsurper(candidates); !IsNoOfficer(usurper)) return InstallHeir(force, usurper);
    if (IsPlayerForce(force)) {
        const std::string title = FormatMessage(msg::kChooseHeir, GetForceRuler(force));
        return InstallHeir(force, GetEventPresenter().ChooseOfficer(candidates, title));
    }

    const ForceId protector = FindInterveningForce(force, candidates.front());
    if (IsNoForce(protector) || !RunSuccessionIntervention(protector, force)) InstallHeir(force, candidates.front());
}

void EndClan(ForceId force, OfficerId ruler, CityId city) {
    if (!IsNoCity(city)) {
        MakeCityUnowned(city);
        GetGameObserver().OnCityChangedHands(city);
    }
    DropAllItems(ruler);
    GetEventPresenter().ShowNotice(Format("%s一族從歷史舞臺上消失了。"_big5, GetOfficerName(ruler)),
                                   SoundEffect::kFailure, kClanEndUnits);
    EliminateForce(force);
}

}  // namespace

void AnnounceRulerDeath(OfficerId ruler) {
    const ForceId force = GetOfficerForce(ruler);
    const CityId city = GetOfficerCity(ruler);
    EventPresenter& presenter = GetEventPresenter();

    const std::optional<MusicPiece> interrupted = presenter.BeginMourning();
    if (!IsNoCity(city)) GetGameObserver().OnCityChangedHands(city);
    presenter.ShowPicture(EventPicture::kFuneral, Format("聞名於世的%s，不幸去世了…"_big5, GetOfficerName(ruler)),
                          SoundEffect::kFailure, CaptionFor(IsPlayerForce(force)));
    if (!IsPlayerForce(force)) presenter.WaitForMusicEnd();

    const OfficerList candidates = CollectForceOfficers(OfficerFilter::kVassals, force);
    if (candidates.empty()) {
        EndClan(force, ruler, city);
    } else {
        ChooseSuccessor(force, candidates);
    }
    presenter.EndMourning(interrupted);
}

int ScoreHeirCandidate(OfficerId officer) {
    const OfficerId ruler = GetOfficerRuler(officer);
    if (AreOfficersSameClan(officer, ruler)) {
        const bool child = AreOfficersRelated(officer, ruler) && GetOlderOfficer(officer, ruler) == ruler;
        return child ? kScoreOfChild + GetOfficerAge(officer) : kScoreOfClan + GetOfficerAmbition(officer);
    }
    const int talent =
        (GetOfficerBasePolitics(officer) + GetOfficerBaseIntelligence(officer) + GetOfficerBaseWar(officer)) / 3;
    return SubFloorZero(talent + GetOfficerBaseCharm(officer), GetCompatibilityDistance(officer, ruler));
}

}  // namespace tessaral
