/*
 * Applies the scripts in which lords become kings or emperors, and the revolts and honours that
 * hang on them. A title raises the loyalty of the lord's officers and of his people by an Acclaim,
 * and an imperial one also marks the force if he rules it. Kingship, enthronement and the offer to
 * a large force are three separate entries. Persons are looked up again after a script has run.
 */
#include "calendar/history/throne_events.h"

#include "calendar/history/event_steps.h"
#include "calendar/presenter/narration.h"
#include "calendar/rebellion/independence.h"
#include "calendar/upheaval.h"
#include "core/records/items.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "core/world/cast.h"
#include "core/world/cities.h"
#include "framework/text/big5.h"
#include "messages/events/shu.h"
#include "messages/events/thrones.h"

namespace tessaral {
namespace {

/// What a new title does for the loyalty of his officers and of his people.
struct Acclaim {
    int officers;
    int people;
};

constexpr Acclaim kAcclaimOfKing{10, 10};
constexpr Acclaim kAcclaimOfEmperor{10, 20};
constexpr Acclaim kAcclaimOfPretender{5, 10};

constexpr int kCitiesOfHegemon = 35;
constexpr int kCitiesOfHegemonWithSeal = 30;

// Also guards an array: RunTigerGenerals uses the outcome as an index into five places.
constexpr bool IsOneOfFourOutcomes(int outcome) { return outcome >= 1 && outcome <= 4; }

void ReceiveAcclaim(ForceId force, Acclaim acclaim) {
    AdjustForceLoyalty(force, acclaim.officers);
    AdjustForceCitySupport(force, acclaim.people);
}

void Enthrone(OfficerId officer, Acclaim acclaim = kAcclaimOfEmperor) {
    const ForceId force = GetOfficerForce(officer);
    if (IsNoForce(force)) return;
    ReceiveAcclaim(force, acclaim);
    // If he only serves the force, its officers and people still gain loyalty, but the force does
    // not become imperial.
    if (IsOfficerRuler(officer)) SetForceImperial(force);
}

// Tells whether the event took place, so that the caller can let another follow in the same month.
bool RunKingship(Message<> script, PersonId person) {
    if (RunMessageForResult(script) == 0) return false;
    ReceiveAcclaim(GetPersonForce(person), kAcclaimOfKing);
    return true;
}

void ShowHistoricalEventError(int number) {
    GetEventPresenter().ShowNotice(Format("歷史事件錯誤。[ no.%d"_big5, number), std::nullopt, kNoticeUnits);
}

void HonourTigerGeneral(OfficerId general) {
    constexpr int kHonour = 1000;
    constexpr int kLeastFame = 6000;
    AddOfficerLoyalty(general, kMaxLoyalty);
    AddOfficerExperience(general, kHonour);
    // Fame rises by 1000 and then to at least 6000: 3000 becomes 4000 and is lifted to 6000, while
    // 5500 becomes 6500 and stays.
    if (AddOfficerFame(general, kHonour) < kLeastFame) SetOfficerFame(general, kLeastFame);
}

/// An outcome from 2 on is the place that Wei Yan takes.
void RunTigerGenerals() {
    const int outcome = RunMessageForResult(msg::kFiveTigerGenerals);
    if (!IsOneOfFourOutcomes(outcome)) return;
    PersonId generals[] = {cast::kGuanYu, cast::kZhangFei, cast::kZhaoYun, cast::kHuangZhong, cast::kMaChao};
    // The places count from 0, so outcome 2 replaces Zhao Yun, 3 Huang Zhong and 4 Ma Chao. Guan
    // Yu and Zhang Fei keep theirs in every case.
    if (outcome > 1) generals[outcome] = cast::kWeiYan;
    for (PersonId person : generals) {
        if (AreInPlay({person})) {
            HonourTigerGeneral(FindOfficerByPortrait(person));
        } else {
            // A missing general brings up a notice, and the rest are honoured all the same.
            ShowHistoricalEventError(0);
        }
    }
}

// Tested before the script runs, so that no revolt is told that could not be carried out: he must
// serve in Xiangping, and a slot must be free for the new force.
bool CanLiaodongRevolt() {
    const OfficerId rebel = FindOfficerByPortrait(cast::kGongsunYuan);
    return GetOfficerCity(rebel) == cities::kXiangping && IsOfficerServing(rebel) && !IsNoForce(FindFreeForceSlot()) &&
           CanGovernorRebel(cities::kXiangping);
}

void RunLiaodongRevolt() {
    enum Outcome { kNobodyDies = 1, kJiaFanDies, kLunZhiDies, kBothDie };
    if (!CanLiaodongRevolt()) return;
    const int outcome = RunMessageForResult(msg::kLiaodongRevolts);
    if (!IsOneOfFourOutcomes(outcome)) return;

    const OfficerId rebel = FindOfficerByPortrait(cast::kGongsunYuan);
    if (outcome == kJiaFanDies || outcome == kBothDie) RemoveEventPerson(cast::kJiaFan);
    if (outcome == kLunZhiDies || outcome == kBothDie) RemoveEventPerson(cast::kLunZhi);
    // Without loyalty they are sure to follow him.
    for (PersonId person : {cast::kBeiYan, cast::kYangZuo}) {
        const OfficerId captain = FindOfficerByPortrait(person);
        if (GetOfficerForce(captain) == GetOfficerForce(rebel) && GetOfficerCity(captain) == cities::kXiangping) {
            // Taking off kMaxLoyalty leaves none, whatever it was. Captains of another force or in
            // another city are not touched.
            SubOfficerLoyalty(captain, kMaxLoyalty);
        }
    }
    // He may be an ordinary officer of the city until now, and the revolt below is a governor's,
    // so he gets the post first.
    MakeGovernor(cities::kXiangping, rebel);
    const ScriptedUpheaval upheaval;
    MakeGovernorIndependent(cities::kXiangping, rebel, FindFreeForceSlot());
}

void RunYuanShusClaim() {
    enum Outcome { kClaimed = 1, kSunCeBreaksAway };
    // His presence is tested first, so that a missing officer is never compared with the owner of
    // the seal.
    if (!AreInPlay({cast::kYuanShu}) || GetItemOwner(item::kImperialSeal) != FindOfficerByPortrait(cast::kYuanShu))
        return;
    const int outcome = RunMessageForResult(msg::kYuanShuClaimsThrone);
    if (outcome != kClaimed && outcome != kSunCeBreaksAway) return;

    Enthrone(FindOfficerByPortrait(cast::kYuanShu), kAcclaimOfPretender);
    const ForceId yuan = GetForceRuledBy(cast::kYuanShu);
    const ForceId sun = GetForceRuledBy(cast::kSunCe);
    // Raised only when both men rule forces of their own, and only in the direction from Yuan
    // Shu's force to Sun Ce's.
    if (outcome == kSunCeBreaksAway && !IsNoForce(yuan) && !IsNoForce(sun)) AddForceHostility(yuan, sun, 100);
}

// Returns the ruler of the first force in the list that has enough cities; the forces are not
// compared with one another. A force without a capital is passed over.
OfficerId FindLargestForceRuler() {
    for (ForceId force : CollectAllForces()) {
        if (IsNoCity(GetForceCapital(force))) continue;
        const OfficerId ruler = GetForceRuler(force);
        // The seal lowers the bar by five: with 32 cities its owner qualifies, and a ruler without
        // it does not.
        const int needed = DoesOfficerOwnItem(ruler, item::kImperialSeal) ? kCitiesOfHegemonWithSeal : kCitiesOfHegemon;
        if (std::ssize(ListForceCityChain(force)) >= needed) return ruler;
    }
    return kNoOfficer;
}

// Lowers what the others feel toward this force. Its own hostility toward them stays as it is.
void EaseHostilityTowardForce(ForceId force) {
    for (ForceId other : CollectForces(ForceFilter::kExisting, force)) SubForceHostility(other, force, 20);
}

}  // namespace

void RunKingshipEvents() {
    RunKingship(msg::kKingOfWei, cast::kCaoCao);
    // The five generals are honoured only in the call in which Liu Bei becomes king.
    if (RunKingship(msg::kKingOfHanzhong, cast::kLiuBei)) RunTigerGenerals();
    RunKingship(msg::kKingOfWu, cast::kSunQuan);
    RunLiaodongRevolt();
}

void RunEnthronementEvents() {
    enum WeiOutcome { kByCaoCao = 1, kByCaoPi };
    if (RunMessageForResult(msg::kShuTakesThrone) == 1) Enthrone(FindOfficerByPortrait(cast::kLiuBei));
    const int wei = RunMessageForResult(msg::kWeiTakesThrone);
    if (wei == kByCaoCao) Enthrone(FindOfficerByPortrait(cast::kCaoCao));
    if (wei == kByCaoPi) Enthrone(FindOfficerByPortrait(cast::kCaoPi));
    if (RunMessageForResult(msg::kWuTakesThrone) == 1) Enthrone(FindOfficerByPortrait(cast::kSunQuan));
    RunYuanShusClaim();
}

// The ruler is handed to the script as its argument. If he declines, the other forces' hostility
// toward him eases by 20; outcome 0 changes nothing.
void RunLargestForceEvent() {
    enum Outcome { kAccepted = 1, kDeclined };
    const OfficerId ruler = FindLargestForceRuler();
    if (IsNoOfficer(ruler)) return;
    const int outcome = RunMessageForResult(msg::kThroneForHegemon, ruler);
    if (outcome == kAccepted) Enthrone(ruler);
    if (outcome == kDeclined) EaseHostilityTowardForce(GetOfficerForce(ruler));
}

}  // namespace tessaral
