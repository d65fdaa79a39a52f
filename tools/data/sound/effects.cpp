/*
 * Turns each recipe of a TOML file into a finished mono sound. RenderEffect lays the layers into
 * one mix, AddLayer repeats a layer with its shifts in pitch, time and level, and RenderSound
 * makes each repeat, either from a Glide or with a named instrument. One Noise runs through all
 * layers of an effect, so a draw added or removed early on changes what comes after it.
 */
#include "tools/data/sound/effects.h"

#include <algorithm>

#include "tools/data/sound/source.h"

namespace tessaral::tools::sound {
namespace {

/// A sound that glides from one pitch to another while it swells and dies.
struct Glide {
    double from;
    double to;
    double seconds;
    double rise;  ///< The share of its length at which it is loudest.
    // The flutter sways the loudness in Rush, but the pitch in Whistle and Voice.
    double flutter_hertz;
    double flutter;

    double Wobble(double time) const { return flutter * std::sin(kTurn * flutter_hertz * time); }
    // Moves by equal ratios in equal times: from 400 to 100 Hz, the halfway point is 200. Both
    // ends must be above 0.
    double Pitch(double time) const { return from * std::pow(to / from, time / seconds); }

    double Level(double time) const {
        const double along = time / seconds;
        // With a rise of 0.5, the level three quarters along is 0.5 to the power of 1.6, about
        // 0.33. A rise of 0 goes straight to this branch and so never divides by zero.
        return along < rise ? along / rise : std::pow((1 - along) / (1 - rise), 1.6);
    }
};

// Calls the source once a sample, in order of time, so a source may carry a phase or a filter from
// call to call. The peak is brought to 1 so that a layer's level means the same for every kind of
// sound.
template <typename Source>
Samples Shape(const Glide& glide, Source source) {
    Samples out(SampleCount(glide.seconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(source(Seconds(i)) * glide.Level(Seconds(i)));
    ScaleToPeak(out, 1);
    return out;
}

/// Wind, water, fire and rubble: a moving band of noise.
Samples Rush(const Glide& glide, double sharpness, Noise& noise) {
    BandPass band(glide.from, sharpness);
    return Shape(glide, [&](double time) {
        band.Tune(glide.Pitch(time));
        return band.Next(noise.Next()) * (1 + glide.Wobble(time));
    });
}

Samples Whistle(const Glide& glide) {
    double phase = 0;
    return Shape(glide, [&](double time) {
        // The phase is summed step by step because the pitch moves; multiplying the current pitch
        // by the time would bend the glide.
        phase += kTurn * glide.Pitch(time) * (1 + glide.Wobble(time)) / kSampleRate;
        return std::sin(phase);
    });
}

/// A throat: a rough buzz through the resonances of an open "ah", which `mouth` scales.
Samples Voice(const Glide& glide, double mouth, Noise& noise) {
    BandPass first(730 * mouth, 5);
    BandPass second(1150 * mouth, 6);
    BandPass third(2600 * mouth, 7);
    double phase = 0;
    return Shape(glide, [&](double time) {
        phase += glide.Pitch(time) * (1 + glide.Wobble(time) + 0.25 * noise.Next()) / kSampleRate;
        // Here the phase counts whole turns and stays within 0 to 1, which the next line stretches
        // into a ramp from -1 to 1.
        phase -= std::floor(phase);
        const double buzz = 2 * phase - 1 + 0.5 * noise.Next();
        return first.Next(buzz) + 0.8 * second.Next(buzz) + 0.35 * third.Next(buzz);
    });
}

Samples RenderSound(const toml::table& layer, double detune, Noise& noise) {
    const std::string kind = RequiredValue<std::string>(layer, "sound");
    const double hertz = layer["hz"].value_or(440.0);
    // The detune shifts both ends alike and so keeps the interval of the glide. Without "to" the
    // pitch stays level.
    const Glide glide{Transposed(hertz, detune),         Transposed(layer["to"].value_or(hertz), detune),
                      layer["for"].value_or(0.2),        layer["rise"].value_or(0.03),
                      layer["flutter"][0].value_or(0.0), layer["flutter"][1].value_or(0.0)};
    if (kind == "rush") return Rush(glide, layer["sharp"].value_or(1.0), noise);
    if (kind == "whistle") return Whistle(glide);
    if (kind == "voice") return Voice(glide, layer["mouth"].value_or(1.0), noise);
    return PlayNamed(layer, kind, {glide.from, glide.seconds}, noise);
}

void AddLayer(Samples& mix, const toml::table& layer, Noise& noise) {
    const toml::array* tune = layer["tune"].as_array();
    const int times = layer["times"].value_or(tune != nullptr ? static_cast<int>(tune->size()) : 1);
    for (int repeat = 0; repeat < times; ++repeat) {
        double detune = layer["vary"].value_or(0.0) * noise.Next();
        // A tune shorter than the number of repeats starts over: 3 notes over 5 repeats give notes
        // 0, 1, 2, 0, 1.
        if (tune != nullptr && !tune->empty()) detune += (*tune)[repeat % tune->size()].value_or(0.0);
        // The first repeat lands exactly on time, and scatter can only delay the later ones.
        const double scatter = repeat == 0 ? 0 : layer["scatter"].value_or(0.0) * std::abs(noise.Next());
        const double start = layer["at"].value_or(0.0) + repeat * layer["every"].value_or(0.0) + scatter;
        // With a fade of 0.5, the third repeat has a quarter of the level.
        const double level = layer["level"].value_or(1.0) * std::pow(layer["fade"].value_or(1.0), repeat);
        MixInto(mix, RenderSound(layer, detune, noise), SampleCount(start), level);
    }
}

Samples RenderEffect(const toml::table& recipe) {
    const auto seconds = RequiredValue<double>(recipe, "seconds");
    Samples mix(SampleCount(seconds));
    Noise noise(1);
    for (const toml::node& layer : As<toml::array>(Required(recipe, "layers"))) {
        AddLayer(mix, As<toml::table>(layer), noise);
    }
    AddHall(mix, recipe["hall"].value_or(0.15), 0);
    // The closing fade takes the last fifth, 0.4 of 2 seconds. It follows the hall so that the
    // echoes fade too, and mastering comes last to set the loudness of the result.
    FadeEdges(mix, 0.001, seconds / 5);
    Master({&mix}, kEffectLoudness);
    return mix;
}

}  // namespace

std::map<std::string, Samples> RenderEffects(const std::string& path) {
    std::map<std::string, Samples> effects;
    const toml::table recipes = ReadSource(path);
    for (const auto& [name, recipe] : recipes) effects.emplace(name.str(), RenderEffect(As<toml::table>(recipe)));
    return effects;
}

}  // namespace tessaral::tools::sound
