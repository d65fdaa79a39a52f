/*
 * Plays an envoy's audience as an animation with speeches, and asks the host for his answer.
 * StageAudience builds the scene and passes it as presenter to HoldAudience, which returns the
 * outcome. The show methods share one AnimationPlayer: they run it up to an event and then let a
 * figure speak, so the order of the calls decides what is seen. RunNegotiationScene puts the
 * announcement and the court music around all this.
 */
#include "strategy/commands/audience_scene.h"

#include <span>

#include "core/records/force.h"
#include "core/state/preferences.h"
#include "framework/text/big5.h"
#include "messages/commands/audience.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/speech_window.h"
#include "ui/scenes/animation_player.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

// In the play area.
constexpr Point kTitlePlace{112, 24};
constexpr Point kEnvoySpeechPlace{0, 272};
constexpr Point kCourtSpeechPlace{272, 0};
constexpr Point kAnswerMenuPlace{kTitlePlace.x + 336, kTitlePlace.y + 200};

constexpr int kTitleHeight = 32;
constexpr int kTitleMargin = 8;
constexpr int kByteWidth = 8;

// In the order of AudienceAnswer, because AskAnswer casts the chosen row straight to it. The last
// one needs an adviser and has to stay last, since it is dropped by shortening the span.
constexpr std::string_view kAnswers[] = {"同意"_big5, "拒絕"_big5, "斬首"_big5, "諫言"_big5};

/// One of the runs of the scene in which the host answers and the envoy takes his leave.
struct Ending {
    SceneEvent begins;
    SceneEvent host_speaks;
    SceneEvent envoy_speaks;
};

// A new ending needs its three events in this order on the timeline, because PlayEnding runs
// forward from one to the next.
constexpr Ending kAgreement{SceneEvent::kAgreementBegins, SceneEvent::kRulerAgrees, SceneEvent::kEnvoyThanks};
constexpr Ending kRefusal{SceneEvent::kRefusalBegins, SceneEvent::kRulerRefuses, SceneEvent::kEnvoyRegrets};
constexpr Ending kEscape{SceneEvent::kEscapeBegins, SceneEvent::kRulerThreatens, SceneEvent::kEnvoyEscapes};
constexpr Ending kExecution{SceneEvent::kExecutionBegins, SceneEvent::kRulerCondemns, SceneEvent::kEnvoyLastWords};

Point InPlayArea(Point place) { return GetPlayArea().Position() + place; }

class TitleWindow final : public StandardWindow {
public:
    // The width counts bytes, not characters. A title of ten two-byte Big5 characters has 20
    // bytes, which gives 20 * 8 + 2 * 8 = 176.
    explicit TitleWindow(std::string_view title)
        : StandardWindow(
              RectFromPoints(InPlayArea(kTitlePlace),
                             {static_cast<int>(title.size()) * kByteWidth + 2 * kTitleMargin, kTitleHeight})) {
        Context().DrawTextAt({kTitleMargin, kTitleMargin}, title);
    }
};

class AudienceScene final : public AudiencePresenter {
public:
    // Looks up the people once, before the audience is held, so the speeches keep naming the same
    // rulers whatever the outcome brings.
    AudienceScene(const Audience& audience, const AudienceScript& script)
        : script_(script),
          favourable_(audience.favourable),
          host_(GetForceRuler(audience.proposal.target)),
          envoy_(audience.proposal.envoy),
          sender_(GetForceRuler(audience.proposer)),
          adviser_(GetAdviserAtCourt(audience.proposal.target)),
          title_(script.title),
          player_(Scene::kAudience, SkipMode::kToNextEvent) {
        // Without an adviser his figure is hidden for the whole scene, and AskAnswer leaves out
        // the answer that would call on him.
        if (IsNoOfficer(adviser_)) player_.SetActorLook(kAudienceAdviserActor, ActorLook::kHidden);
    }

    void ShowAmbush(OfficerId warrior) override {
        player_.ResetActors(SceneEvent::kAmbushBegins);
        player_.RunUntilEvent(SceneEvent::kWarriorStrikes);
        Speak(msg::kWarriorAmbushesEnvoy, warrior, host_);
    }

    void ShowOpening() override {
        player_.RunUntilEvent(SceneEvent::kRulerGreets);
        Speak(msg::kHostGreetsEnvoy, host_, envoy_, sender_);
        player_.RunUntilEvent(SceneEvent::kEnvoyProposes);
        Speak(script_.lines.proposal, envoy_, host_, sender_);
    }

    void ShowCounsel() override {
        player_.ResetActors(SceneEvent::kCounselBegins);
        player_.RunUntilEvent(SceneEvent::kAdviserSpeaks);
        // An obstacle takes the place of the adviser's opinion, however favourable the audience
        // is. It has no arguments of its own and is converted so that both branches have the same
        // type.
        const Message<4> opinion = favourable_ ? script_.lines.counsel_for : script_.lines.counsel_against;
        Speak(script_.obstacle ? Message<4>(*script_.obstacle) : opinion, adviser_, host_, envoy_, sender_);
        player_.RunUntilEvent(SceneEvent::kCounselEnds);
        // Puts the figures back as they stood when the envoy had made his proposal, ready for the
        // answer to be asked.
        player_.ResetActors(SceneEvent::kEnvoyProposes);
    }

    std::optional<AudienceAnswer> AskAnswer() override {
        // Four answers with an adviser at court, three without.
        const std::span<const std::string_view> answers(kAnswers,
                                                        std::size(kAnswers) - (IsNoOfficer(adviser_) ? 1 : 0));
        const std::optional<int> row = ShowListMenu(answers, {.position = InPlayArea(kAnswerMenuPlace)});
        // A menu closed without a choice is passed on as no answer; what follows from that is left
        // to the caller.
        if (!row) return std::nullopt;
        return static_cast<AudienceAnswer>(*row);
    }

    // Explains why an answer does not count. Agreement may be rejected only when the script has an
    // obstacle, because its text is read here without a test; any other rejected answer gets the
    // message about an ally's envoy.
    void RejectAnswer(AudienceAnswer answer) override {
        ShowTimedMessage(
            FormatMessage(answer == AudienceAnswer::kAgree ? *script_.obstacle : msg::kCannotBeheadAllysEnvoy));
    }

    // Shows the answer and the envoy's parting words. An ambush has its own scene in ShowAmbush,
    // and an unanswered audience has no ending to play, so both return at once.
    void ShowOutcome(AudienceOutcome outcome) override {
        switch (outcome) {
            case AudienceOutcome::kAccepted:
                PlayEnding(kAgreement, script_.lines.acceptance);
                return Speak(script_.lines.thanks, envoy_, host_, sender_);
            case AudienceOutcome::kRefused:
                PlayEnding(kRefusal, script_.lines.refusal);
                return Speak(script_.lines.regrets, envoy_, host_, sender_);
            case AudienceOutcome::kAngered:
                PlayEnding(kEscape, msg::kHostOrdersBeheading);
                // This line takes the sender before the host, unlike the envoy's other parting
                // words.
                return Speak(msg::kEnvoyFlees, envoy_, sender_, host_);
            case AudienceOutcome::kExecuted:
                PlayEnding(kExecution, msg::kHostOrdersBeheading);
                return Speak(msg::kEnvoysLastWords, envoy_, host_, sender_);
            case AudienceOutcome::kAmbushed:
            case AudienceOutcome::kUnanswered: return;
        }
    }

    /// The other outcomes follow in the same timeline, so the rest is not shown.
    void Close() { player_.FastForwardToEnd(); }

private:
    /// Plays up to the envoy's parting words.
    void PlayEnding(const Ending& ending, Message<3> answer) {
        player_.ResetActors(ending.begins);
        player_.RunUntilEvent(ending.host_speaks);
        Speak(answer, host_, envoy_, sender_);
        player_.RunUntilEvent(ending.envoy_speaks);
    }

    // The speaker is also the first argument of the message, so callers pass only the remaining
    // officers, in the order the line expects.
    template <typename... Others>
    void Speak(MessageTaking<OfficerId, Others...> line, OfficerId speaker, Others... others) const {
        // The envoy's window stands at the lower left and everybody else's at the upper right, so
        // the place shows which side is talking.
        const Point place = speaker == envoy_ ? kEnvoySpeechPlace : kCourtSpeechPlace;
        ShowOfficerSpeech(speaker, FormatMessage(line, speaker, others...), InPlayArea(place));
    }

    // Held by reference, so the script has to outlive the scene.
    const AudienceScript& script_;
    const bool favourable_;
    const OfficerId host_;
    const OfficerId envoy_;
    const OfficerId sender_;
    const OfficerId adviser_;
    TitleWindow title_;
    AnimationPlayer player_;
};

AudienceOutcome StageAudience(const Audience& audience, const AudienceScript& script) {
    AudienceScene scene(audience, script);
    const AudienceOutcome outcome = HoldAudience(audience, scene);
    // Comes after HoldAudience, when no presenter call can need the timeline any more.
    scene.Close();
    return outcome;
}

}  // namespace

AudienceOutcome RunNegotiationScene(const Audience& audience, const AudienceScript& script) {
    const ForceId target = audience.proposal.target;
    // Only a player who receives the envoy is told of his arrival. For a player who sent him the
    // scene starts directly.
    if (IsPlayerForce(target)) {
        ShowOkMessage(FormatMessage(msg::kEnvoyAnnounced, GetForceRuler(target), GetForceRuler(audience.proposer)));
    }
    PlayMusic(MusicPiece::kCourt);
    const AudienceOutcome outcome = StageAudience(audience, script);
    PlaySeasonMusic();
    return outcome;
}

}  // namespace tessaral
