/*
 * Plays each finished script with the game's own SceneScript and compares what happens with a
 * contract. A contract names the scene, the actors who may appear as warrior or official, those
 * who may be hidden, and the events in their order. Rehearse dresses the actors for each case and
 * PlayThrough runs the script tick by tick to its end. Any difference is a DataError at the
 * scene's place in the source.
 */
#include "tools/data/scenes/rehearsal.h"

#include <algorithm>
#include <numeric>

#include "framework/base/arithmetic.h"
#include "ui/scenes/scene_script.h"
#include "ui/scenes/sprite_sets.h"

namespace tessaral::tools {
namespace {

// `end` is not included: 0 and 2 give the actors 0 and 1, and equal numbers give none.
std::vector<int> ActorsBetween(int first, int end) {
    std::vector<int> actors(end - first);
    std::iota(actors.begin(), actors.end(), first);
    return actors;
}

/// For callers who only count: 1, 2, 3...
std::vector<SceneEvent> CountedEvents(int count) {
    std::vector<SceneEvent> events;
    for (int code = 1; code <= count; ++code) events.push_back(static_cast<SceneEvent>(code));
    return events;
}

SceneContract CouncilContract() {
    constexpr int kAdviserSlot = 1;
    // The slots after the adviser's. These members can wear either look and can also be hidden,
    // hence both lists below.
    const std::vector<int> proposers = ActorsBetween(kAdviserSlot + 1, kCouncilSlots);
    SceneContract contract{Scene::kCouncil, proposers, proposers};
    // The adviser speaks last, and the scene is played to its end from there.
    std::vector<int> order = proposers;
    // With four slots the order would be 0, 2, 3, 1, and with three events for each speaker the
    // contract would have twelve.
    order.insert(order.begin(), 0);
    order.push_back(kAdviserSlot);
    for (const int slot : order) {
        for (const SceneEvent event : {CouncilTurn(slot), SceneEvent::kMemberSpeaks, SceneEvent::kMemberHasSpoken}) {
            contract.events.push_back(event);
        }
    }
    return contract;
}

// The outcomes stand one after another, because a rehearsal plays the script from beginning to end
// and so meets the events of all of them.
SceneContract AudienceContract() {
    using enum SceneEvent;
    return {Scene::kAudience,
            {},
            {kAudienceAdviserActor},
            {kRulerGreets, kEnvoyProposes, kCounselBegins, kAdviserSpeaks, kCounselEnds, kAgreementBegins, kRulerAgrees,
             kEnvoyThanks, kRefusalBegins, kRulerRefuses, kEnvoyRegrets, kEscapeBegins, kRulerThreatens, kEnvoyEscapes,
             kExecutionBegins, kRulerCondemns, kEnvoyLastWords, kAmbushBegins, kWarriorStrikes}};
}

// BuildScripts demands a source for each scene listed here and refuses those that are not, so a
// new scene needs a contract as well.
std::vector<SceneContract> ListContracts() {
    using enum Scene;
    std::vector<SceneContract> contracts = {
        {kVolunteers, {}, ActorsBetween(kFewestVolunteerActors, kMostVolunteerActors)},
        {kBanquet, {}, {}, CountedEvents(3)},
        CouncilContract(),
        AudienceContract(),
    };
    // The officers are the first actors of the scene: 2 officers and 3 events mean actors 0 and 1
    // and the events 1, 2, 3.
    const auto add = [&](std::initializer_list<Scene> scenes, int officers, int events) {
        for (const Scene scene : scenes) {
            contracts.push_back({scene, ActorsBetween(0, officers), {}, CountedEvents(events)});
        }
    };
    add({kConscription, kPlunder, kSabotageDone, kSabotageFoiled, kRumoursSpread, kRumoursFail, kInspectMarket,
         kInspectVillage},
        0, 0);
    add({kSearchInVain, kRiotIncited, kRiotFails, kAgentRefusedAtGate, kAgentRefusedInCamp, kAgentPlantedAtGate,
         kAgentPlantedInCamp},
        1, 0);
    add({kSearchJoinedAtHut, kSearchFoundAtHut, kSearchFoundOnRoad, kSearchJoinedOnRoad, kDefectorWon, kDefectorRefuses,
         kDefectorDrawsSword, kGovernorIncited, kGovernorLoyal},
        2, 0);
    add({kRecruitAccepted, kRecruitRefused, kRecruitAcceptedGift}, 2, 1);
    add({kRecruiterStandsFirm, kRecruiterWonOver}, 2, 3);
    return contracts;
}

std::string Describe(const std::vector<SceneEvent>& events) {
    std::string text;
    for (const SceneEvent event : events) text += " " + std::to_string(static_cast<int>(event));
    return events.empty() ? " none" : text;
}

void CheckSprites(const SceneScript& script, const std::vector<SpriteCell>& loaded, const SourcePlace& place) {
    for (const Actor& actor : script.ActorsByDepth()) {
        // A sprite set is loaded for particular looks, so a frame that exists for the warrior may
        // still be lacking for the official.
        const SpriteCell cell{actor.sprite_set, static_cast<int>(actor.look)};
        if (std::find(loaded.begin(), loaded.end(), cell) == loaded.end()) {
            throw DataError(place,
                            "set " + std::to_string(cell.set) + " is not loaded in look " + std::to_string(cell.look));
        }
    }
}

void PlayThrough(SceneScript& script, const SceneContract& contract, const SourcePlace& place) {
    const std::vector<SpriteCell> loaded = GetSpriteGroup(script.SpriteGroup());
    std::vector<SceneEvent> events;
    // The limit turns a script that loops for ever into an error.
    for (int tick = 0; tick < kMaxU16; ++tick) {
        const SceneScript::TickResult result = script.StepAnimationActors();
        // The event is noted before the end is tested, so that one which comes with the last tick
        // still counts.
        if (result.event) events.push_back(*result.event);
        if (result.frame_due) CheckSprites(script, loaded, place);
        if (!result.ended) continue;
        // The events must agree in number and order, not only in kind.
        if (events == contract.events) return;
        throw DataError(place, "the events are" + Describe(events) + ", not" + Describe(contract.events));
    }
    throw DataError(place, "the scene does not end");
}

void Dress(SceneScript& script, const std::vector<int>& actors, ActorLook look, const SourcePlace& place) {
    for (const int number : actors) {
        Actor& actor = script.Actors()[number];
        // A contract may name only actors whom the scene really has; an unused record is known by
        // its x.
        if (actor.position.x == kEmptyActorX) throw DataError(place, "actor " + std::to_string(number) + " is missing");
        actor.look = look;
    }
}

}  // namespace

const std::vector<SceneContract>& SceneContracts() {
    static const std::vector<SceneContract> contracts = ListContracts();
    return contracts;
}

void Rehearse(ByteSpan entry, const SceneContract& contract, const SourcePlace& place) {
    SceneScript script(entry);
    // All officers change together, so mixed looks are not tried. Each playing leaves the script
    // at its end, and it must be restarted before the next.
    for (const ActorLook look : {ActorLook::kWarrior, ActorLook::kOfficial}) {
        Dress(script, contract.officers, look, place);
        PlayThrough(script, contract, place);
        script.Restart();
    }
    // The last playing hides all who may be hidden at once: the script must still end and give the
    // same events without them.
    Dress(script, contract.hideable, ActorLook::kHidden, place);
    PlayThrough(script, contract, place);
}

}  // namespace tessaral::tools
