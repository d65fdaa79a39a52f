#include "tools/data/sound/instruments.h"

#include <algorithm>
#include <array>

namespace tessaral::tools::sound {
namespace {

/// A plucked string: a pulse that circles in a delay line, losing its treble.
struct String {
    std::string_view name;
    double sustain;     ///< Seconds to fall by 60 dB.
    double ring;        ///< Seconds that it sounds on after the note's written end.
    double brightness;  ///< 0..1: a finger's pad to a hard pick.
    double pluck_at;    ///< As a share of the string's length.
};

constexpr std::array kStrings = {
    String{"zither", 3.6, 1.3, 0.55, 0.16},
    String{"lute", 1.5, 0.35, 0.8, 0.11},
    String{"qin", 4.5, 1.0, 0.22, 0.21},
    String{"bass", 2.8, 0.25, 0.10, 0.30},
};

/// A blown or bowed note: a fixed spectrum with breath and vibrato.
struct Wind {
    std::string_view name;
    double attack;
    double release;
    double breath;
    double vibrato;  ///< In semitones.
    std::array<double, 10> harmonics;
};

constexpr std::array kWinds = {
    Wind{"flute", 0.045, 0.09, 0.30, 0.16, {1, 0.32, 0.24, 0.07, 0.07, 0.03, 0.02}},
    Wind{"xiao", 0.11, 0.18, 0.45, 0.13, {1, 0.12, 0.10, 0.02}},
    Wind{"fiddle", 0.09, 0.12, 0.10, 0.27, {0.8, 0.75, 0.38, 0.42, 0.2, 0.14, 0.13, 0.07, 0.04, 0.03}},
    Wind{"shawm", 0.025, 0.06, 0.10, 0.15, {0.6, 0.65, 0.7, 0.45, 0.35, 0.2, 0.14, 0.08, 0.05, 0.03}},
    Wind{"horn", 0.07, 0.16, 0.10, 0.05, {0.8, 0.8, 0.6, 0.4, 0.27, 0.16, 0.09, 0.05, 0.03}},
    Wind{"sheng", 0.25, 0.35, 0.05, 0.02, {1, 0.55, 0.35, 0.22, 0.1, 0.08, 0.03, 0.03}},
};

struct Mode {
    double ratio;
    double level;
    double decay;  ///< Seconds to fall to 1/e.
};

/// Something struck: ringing modes and the noise of the blow.
struct Struck {
    std::string_view name;
    double hertz;  ///< 0 for one that is tuned by the note.
    double sag;    ///< How far above its pitch it starts, as a drum's skin does.
    double noise_hertz;
    Mode noise;  ///< Its ratio is the sharpness of the band.
    std::array<Mode, 6> modes;
};

// clang-format off
constexpr std::array kStruck = {
    Struck{"bell", 0, 0, 3000, {1, 0.2, 0.006},
           {{{1, 1, 0.9}, {1.003, 0.4, 1.1}, {2, 0.35, 0.5}, {2.76, 0.25, 0.3}, {4.07, 0.14, 0.18}, {5.4, 0.08, 0.1}}}},
    Struck{"stone", 0, 0, 2500, {1, 0.3, 0.004}, {{{1, 1, 0.28}, {3.01, 0.25, 0.08}, {5.8, 0.1, 0.04}}}},
    Struck{"drum", 74, 0.55, 420, {0.8, 1.6, 0.022},
           {{{1, 1, 0.19}, {1.59, 0.5, 0.11}, {2.14, 0.35, 0.08}, {2.92, 0.2, 0.05}}}},
    Struck{"tom", 175, 0.3, 1300, {0.8, 0.9, 0.014}, {{{1, 1, 0.085}, {1.59, 0.4, 0.05}, {2.3, 0.25, 0.03}}}},
    Struck{"block", 840, 0.03, 2400, {1.5, 0.6, 0.004}, {{{1, 1, 0.024}, {1.72, 0.45, 0.014}, {2.9, 0.2, 0.008}}}},
    Struck{"cymbal", 610, 0, 6200, {0.9, 1.5, 0.2},
           {{{1, 0.1, 0.2}, {2.43, 0.12, 0.25}, {3.71, 0.12, 0.2}, {5.93, 0.1, 0.2}, {8.2, 0.08, 0.15}}}},
    Struck{"gong", 128, 0.035, 1500, {1.2, 0.45, 0.45},
           {{{1, 1, 1.0}, {1.52, 0.6, 0.9}, {2.09, 0.55, 0.8}, {2.78, 0.4, 0.7}, {3.63, 0.3, 0.55}, {5.1, 0.2, 0.4}}}},
    Struck{"chime", 2350, 0, 6000, {2, 0.2, 0.003}, {{{1, 1, 0.35}, {1.004, 0.6, 0.4}, {2.7, 0.25, 0.12}}}},
    Struck{"blade", 0, 0.01, 5000, {0.8, 2.0, 0.012},
           {{{1, 0.8, 0.12}, {1.47, 1, 0.15}, {2.09, 0.7, 0.1}, {2.56, 0.7, 0.12}, {3.39, 0.5, 0.06}, {4.6, 0.4, 0.05}}}},
};
// clang-format on

/// Pitch moves slowly, so it is worked out once for this many samples.
constexpr std::size_t kControlBlock = 32;

/// The note's pitch at a time, with its slide and a vibrato that sets in late, as a player's does.
double PitchAt(const Tone& tone, double time, double vibrato) {
    constexpr double kVibratoHertz = 5.4;
    constexpr double kSlideSeconds = 0.07;
    const double onset = std::clamp((time - 0.18) / 0.4, 0.0, 1.0);
    double semitones = vibrato * onset * std::sin(kTurn * kVibratoHertz * time);
    if (tone.ornament == Ornament::kSlide) semitones -= 2 * std::exp(-std::pow(time / kSlideSeconds, 2));
    return Transposed(tone.hertz, semitones);
}

/// One period of the shape in which the string is let go.
Samples PluckShape(const String& string, double hertz, Noise& noise) {
    Samples shape(static_cast<std::size_t>(kSampleRate / hertz));
    const double treble_edge = 300 + 5000 * string.brightness * string.brightness;
    for (int harmonic = 1; harmonic * hertz < 9000 && harmonic <= 30; ++harmonic) {
        const double level = std::sin(std::numbers::pi * harmonic * string.pluck_at) / harmonic /
                             (1 + std::pow(harmonic * hertz / treble_edge, 2));
        const double phase = noise.Next() * 0.8;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const double along = static_cast<double>(i) / static_cast<double>(shape.size());
            shape[i] += static_cast<float>(level * std::sin(kTurn * harmonic * along + phase));
        }
    }
    return shape;
}

Samples PluckOnce(const String& string, const Tone& tone, Noise& noise) {
    constexpr double kTrebleLoss = 0.22;
    Samples out(SampleCount(tone.seconds + string.ring));
    MixInto(out, PluckShape(string, PitchAt(tone, 0, 0), noise), 0, 1);
    const double keep = std::pow(0.001, 1 / (string.sustain * tone.hertz));
    const double vibrato = tone.seconds > 0.7 ? 0.14 : 0;
    double period = 0;
    double previous = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The loss filter delays the pulse too, so the line is shorter by as much.
        if (i % kControlBlock == 0) period = kSampleRate / PitchAt(tone, Seconds(i), vibrato) - kTrebleLoss;
        const double position = static_cast<double>(i) - period;
        if (position < 0) continue;
        const auto whole = static_cast<std::size_t>(position);
        const double back = out[whole] + (out[whole + 1] - out[whole]) * (position - static_cast<double>(whole));
        out[i] += static_cast<float>(keep * (back + (previous - back) * kTrebleLoss));
        previous = back;
    }
    ScaleToPeak(out, 1);
    FadeEdges(out, 0.0015, string.ring);
    return out;
}

Samples Play(const String& string, const Tone& tone, Noise& noise) {
    if (tone.ornament != Ornament::kShake) return PluckOnce(string, tone, noise);
    constexpr double kStrokeSeconds = 0.078;
    Samples out(SampleCount(tone.seconds + string.ring));
    String damped = string;
    damped.ring = 0.06;
    for (int stroke = 0; stroke * kStrokeSeconds < tone.seconds; ++stroke) {
        const double level = stroke == 0 ? 1 : 0.5 + 0.1 * noise.Next();
        MixInto(out, PluckOnce(damped, {tone.hertz, kStrokeSeconds}, noise), SampleCount(stroke * kStrokeSeconds),
                level);
    }
    return out;
}

Samples Play(const Wind& wind, const Tone& tone, Noise& noise) {
    constexpr std::size_t kWaveSize = 2048;
    Samples wave(kWaveSize);
    for (std::size_t h = 1; h <= wind.harmonics.size() && static_cast<double>(h) * tone.hertz < 12000; ++h) {
        for (std::size_t i = 0; i < kWaveSize; ++i) {
            wave[i] +=
                static_cast<float>(wind.harmonics[h - 1] * std::sin(kTurn * static_cast<double>(h * i) / kWaveSize));
        }
    }
    ScaleToPeak(wave, 1);

    // The note ends a little early, as a player tongues the next one.
    const double held = tone.seconds * 0.94;
    const double vibrato = tone.ornament == Ornament::kShake ? wind.vibrato * 2 + 0.1 : wind.vibrato;
    Samples out(SampleCount(held + wind.release));
    BandPass breath(tone.hertz * 2, 3);
    double phase = 0;
    double step = 0;
    double swell = 0;
    double chiff = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % kControlBlock == 0) {
            const double time = Seconds(i);
            step = PitchAt(tone, time, vibrato) / kSampleRate;
            swell = 0.42 + 0.13 * std::sin(std::numbers::pi * std::pow(time / (held + wind.release), 0.6));
            chiff = wind.breath * (0.5 + 2 * std::exp(-time / 0.05));
        }
        phase += step;
        phase -= std::floor(phase);
        const double sample = wave[static_cast<std::size_t>(phase * kWaveSize)] + chiff * breath.Next(noise.Next());
        out[i] = static_cast<float>(sample * swell);
    }
    FadeEdges(out, std::min(wind.attack, held / 2), wind.release);
    return out;
}

Samples Play(const Struck& struck, const Tone& tone, Noise& noise) {
    constexpr double kDecaysHeard = 5;
    const double hertz = struck.hertz > 0 ? struck.hertz : tone.hertz;
    double longest = struck.noise.decay;
    for (const Mode& mode : struck.modes) longest = std::max(longest, mode.decay);
    Samples out(SampleCount(longest * kDecaysHeard));
    const auto fall_per_sample = [](double decay) { return std::exp(-1 / (decay * kSampleRate)); };

    for (const Mode& mode : struck.modes) {
        if (mode.level == 0 || hertz * mode.ratio > kSampleRate / 2.5) continue;
        const double fall = fall_per_sample(mode.decay);
        const double settle = fall_per_sample(struck.modes[0].decay / 6);
        double level = mode.level;
        double sag = struck.sag;
        double phase = 0;
        for (std::size_t i = 0; i < out.size() && level > 1e-4; ++i, level *= fall, sag *= settle) {
            phase += kTurn * hertz * mode.ratio * (1 + sag) / kSampleRate;
            out[i] += static_cast<float>(level * std::sin(phase));
        }
    }
    BandPass blow(struck.noise_hertz, struck.noise.ratio);
    const double fall = fall_per_sample(struck.noise.decay);
    double level = struck.noise.level;
    for (std::size_t i = 0; i < out.size() && level > 1e-4; ++i, level *= fall) {
        out[i] += static_cast<float>(level * blow.Next(noise.Next()));
    }
    ScaleToPeak(out, 1);
    FadeEdges(out, 0.0005, longest);
    return out;
}

}  // namespace

std::optional<Samples> PlayInstrument(std::string_view name, const Tone& tone, Noise& noise) {
    std::optional<Samples> sound;
    const auto search = [&](const auto& family) {
        for (const auto& instrument : family) {
            if (instrument.name == name) sound = Play(instrument, tone, noise);
        }
    };
    search(kStrings);
    search(kWinds);
    search(kStruck);
    return sound;
}

}  // namespace tessaral::tools::sound
