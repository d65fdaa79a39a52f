/*
 * Plays wave files on the effect channel, one at a time, and keeps no state of its own: whether
 * something sounds is asked of the host. The effect's number is the index into the file table, so
 * the two must stay in step.
 */
#include "framework/sound/sound_effects.h"

#include <array>

#include "framework/input/message_pump.h"
#include "platform/host.h"

namespace tessaral {
namespace {

using platform::Channel;

// In the order of `SoundEffect`: `kStorm` is 3 and finds "STORM.wav", the fourth name. Inserting
// or moving a name shifts the effects behind it.
constexpr std::array<std::string_view, kSoundEffectCount> kEffectFiles = {
    "HOUSAKU.wav",  "EKIBYOU.wav", "HANRAN.wav",   "STORM.wav",   "INAGO.wav",    "MAPWAR.wav",  "SEIKOU.wav",
    "SIPPAI.wav",   "LEVELUP.wav", "SAISOKU.wav",  "MUHON.wav",   "KOUSAKU.wav",  "KAKEI.wav",   "KONRAN.wav",
    "KONRAN2.wav",  "SIKI.wav",    "AMAGOI.wav",   "SENBOKU.wav", "RAKURAI.wav",  "YOUJUTU.wav", "YOUJUT2.wav",
    "SUIKEI.wav",   "SUISIN.wav",  "TOUKOU.wav",   "HANKEI.wav",  "TUJYO.wav",    "ISSEI.wav",   "TOTUGEKI.wav",
    "YUMIYA.wav",   "HIYA.wav",    "NUKARUMI.wav", "SYOUKA.wav",  "HEISI.wav",    "NANORI.wav",  "UMA.wav",
    "GAKIN.wav",    "KIRARE.wav",  "FON.wav",      "RAKUBA.wav",  "YUMIUCHI.wav", "TANTOU.wav",  "100TUKI.wav",
    "CRITICAL.wav", "DOSHA.wav",   "RAKUSEKI.wav", "KIAI.wav",
};

platform::Audio& Audio() { return platform::GetHost().GetAudio(); }

}  // namespace

// `at` throws `std::out_of_range` for an unknown number; `PlaySoundEffect` checks the range first
// and returns false instead.
std::string_view GetSoundEffectFile(SoundEffect effect) { return kEffectFiles.at(static_cast<std::size_t>(effect)); }

bool PlaySoundEffect(SoundEffect effect, bool effects_on) {
    // The cast turns a negative number into a huge one, so one comparison covers both ends.
    if (!effects_on || static_cast<std::size_t>(effect) >= kEffectFiles.size()) return false;
    // Comes before the file is measured, so the old effect falls silent even when the new one
    // cannot be played.
    StopSoundEffect();
    const std::string file(GetSoundEffectFile(effect));
    const std::optional<platform::Time> length = Audio().Measure(file);
    if (length) Audio().Play(Channel::kEffect, file, *length);
    return length.has_value();
}

void StopSoundEffect() { Audio().Stop(Channel::kEffect); }

bool IsSoundEffectPlaying() {
    // Pumping first lets a caller's waiting loop handle messages before the channel is asked.
    PumpForPoll(Poll::kPlayback);
    return Audio().IsPlaying(Channel::kEffect);
}

}  // namespace tessaral
