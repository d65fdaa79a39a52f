// Shorthands by which an event tells itself through the presenter. Each takes a message and its arguments:
//
//     TellBadNews(msg::kGoldShortage, city, ruler);
//     Speaker envoy(kGenericEnvoy, SpeechPlace::kUpper);
//     envoy.Say(msg::kGreeting, ruler);
#pragma once

#include <memory>

#include "calendar/presenter/event_presenter.h"
#include "core/records/force.h"
#include "core/script/format_message.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/speech_window.h"

namespace tessaral {

/// A timed box: silent, or with the sound of success or of failure.
template <typename... Given>
void Tell(MessageTaking<Given...> message, const Given&... arguments) {
    GetEventPresenter().ShowNotice(FormatMessage(message, arguments...), std::nullopt, kNoticeUnits);
}
template <typename... Given>
void TellOutcome(bool good, MessageTaking<Given...> message, const Given&... arguments) {
    const SoundEffect sound = good ? SoundEffect::kSuccess : SoundEffect::kFailure;
    GetEventPresenter().ShowNotice(FormatMessage(message, arguments...), sound, kNoticeUnits);
}
template <typename... Given>
void TellGoodNews(MessageTaking<Given...> message, const Given&... arguments) {
    TellOutcome(true, message, arguments...);
}
template <typename... Given>
void TellBadNews(MessageTaking<Given...> message, const Given&... arguments) {
    TellOutcome(false, message, arguments...);
}

/// A box that waits for its button.
template <typename... Given>
void Proclaim(std::optional<SoundEffect> sound, MessageTaking<Given...> message, const Given&... arguments) {
    GetEventPresenter().ShowOkBox(FormatMessage(message, arguments...), sound);
}

template <typename... Given>
bool Ask(MessageTaking<Given...> message, const Given&... arguments) {
    return GetEventPresenter().AskYesNo(FormatMessage(message, arguments...));
}

/// Someone's speech window, open for as long as the object lives. His words stand until he says more.
class Speaker {
public:
    explicit Speaker(OfficerId officer, SpeechPlace place = SpeechPlace::kCentre)
        : window_(GetEventPresenter().OpenSpeechWindow(officer, place)) {}

    template <typename... Given>
    void Say(MessageTaking<Given...> message, const Given&... arguments) {
        window_->Say(FormatMessage(message, arguments...), kSpeechUnits);
    }
    /// With a shorter pause, mostly before a question.
    template <typename... Given>
    void SayBriefly(MessageTaking<Given...> message, const Given&... arguments) {
        window_->Say(FormatMessage(message, arguments...), kNoticeUnits);
    }
    /// Then takes his words away, so that among several speakers it is plain whose turn it is.
    template <typename... Given>
    void SayAndYield(MessageTaking<Given...> message, const Given&... arguments) {
        Say(message, arguments...);
        Yield();
    }
    void Yield() { window_->Clear(); }

private:
    std::unique_ptr<OpenSpeech> window_;
};

/// One line in the middle of the screen.
template <typename... Given>
void Speak(OfficerId speaker, MessageTaking<Given...> message, const Given&... arguments) {
    Speaker(speaker).Say(message, arguments...);
}

/// Bad news for a player, which his adviser breaks if he has one. The adviser is the first officer of `speech`.
template <typename... Given>
void ReportSetback(ForceId force, MessageTaking<OfficerId, Given...> speech, MessageTaking<Given...> notice,
                   const Given&... arguments) {
    if (!IsPlayerForce(force)) return;
    const OfficerId advisor = GetForceAdvisor(force);
    if (IsNoOfficer(advisor)) return TellBadNews(notice, arguments...);
    Speak(advisor, speech, advisor, arguments...);
}

}  // namespace tessaral
