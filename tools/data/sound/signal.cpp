/*
 * Mixes, fades, levels and colours buffers of samples in place. The hall feeds the sound through
 * parallel echo loops, smears their sum in a chain of diffusers and mixes that back under the dry
 * sound. Mastering measures the channels with Loudness, applies one common gain and bends the
 * peaks under a ceiling, twice over.
 */
#include "tools/data/sound/signal.h"

#include <algorithm>
#include <array>

namespace tessaral::tools::sound {
namespace {

/// A ring of past samples.
class Delay {
public:
    explicit Delay(int length) : ring_(length) {}

    // The sample pushed a full ring length ago. Read it before Push, which overwrites it.
    float Oldest() const { return ring_[at_]; }

    void Push(float sample) {
        ring_[at_] = sample;
        if (++at_ == ring_.size()) at_ = 0;
    }

private:
    Samples ring_;
    std::size_t at_ = 0;
};

float RoundOffPeak(float sample) {
    // The ceiling leaves room for the overshoot of the lossy codec.
    constexpr float kKnee = 0.5F;
    constexpr float kCeiling = 0.82F;
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    // Above the knee the curve starts with slope 1, so there is no kink, and flattens towards the
    // ceiling: 0.82 becomes about 0.74.
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), sample);
}

}  // namespace

void MixInto(Samples& mix, const Samples& sound, std::size_t start, double level) {
    // Without this return the unsigned subtraction below would wrap round for a start past the
    // end.
    if (start >= mix.size()) return;
    const std::size_t count = std::min(sound.size(), mix.size() - start);
    const auto gain = static_cast<float>(level);
    for (std::size_t i = 0; i < count; ++i) mix[start + i] += sound[i] * gain;
}

void FadeEdges(Samples& samples, double fade_in_seconds, double fade_out_seconds) {
    const std::size_t in = std::min(SampleCount(fade_in_seconds), samples.size());
    const std::size_t out = std::min(SampleCount(fade_out_seconds), samples.size());
    // The factor starts at 0, so the outermost sample is silenced entirely; the loop below does
    // the same from the other end.
    for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void ScaleToPeak(Samples& samples, double peak) {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    // Silence has no peak to divide by.
    if (highest == 0) return;
    for (float& sample : samples) sample *= static_cast<float>(peak) / highest;
}

void AddHall(Samples& samples, double amount, int spread) {
    constexpr std::array kEchoLengths = {1327, 1511, 1699, 1873, 2053, 2251};
    constexpr std::array kDiffuserLengths = {557, 337, 191};
    constexpr float kFeedback = 0.82F;
    constexpr float kBrightness = 0.6F;
    constexpr float kDiffusion = 0.5F;
    // Keeps a dying echo out of the denormal range, where arithmetic is slow.
    constexpr float kFloor = 1e-12F;

    Samples wet(samples.size());
    for (const int length : kEchoLengths) {
        Delay delay(length + spread);
        float dulled = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            wet[i] += delay.Oldest();
            // Follows the echo by 60% of the difference at each sample, a low-pass that dulls the
            // sound more with every pass through the loop.
            dulled += (delay.Oldest() - dulled) * kBrightness;
            delay.Push(samples[i] + dulled * kFeedback + kFloor);
        }
    }
    for (const int length : kDiffuserLengths) {
        Delay delay(length + spread);
        for (float& sample : wet) {
            // An all-pass filter: it spreads echoes in time but leaves the strength of each
            // frequency as it was.
            const float fed = sample + delay.Oldest() * kDiffusion;
            sample = delay.Oldest() - fed * kDiffusion;
            delay.Push(fed);
        }
    }
    MixInto(samples, wet, 0, amount / kEchoLengths.size());
}

double Loudness(const Samples& samples) {
    // Blocks of 2205 samples, a twentieth of a second.
    constexpr std::size_t kBlock = kSampleRate / 20;
    constexpr double kGate = 0.01;
    // The extra block takes the remainder and keeps the list from being empty for max_element.
    std::vector<double> powers(samples.size() / kBlock + 1);
    for (std::size_t i = 0; i < samples.size(); ++i) powers[i / kBlock] += samples[i] * samples[i] / double{kBlock};
    const double gate = *std::max_element(powers.begin(), powers.end()) * kGate;
    double sum = 0;
    int counted = 0;
    for (const double power : powers) {
        // Drops blocks more than 20 decibels below the loudest. The loudest itself stays, so the
        // count below is at least one.
        if (power < gate) continue;
        sum += power;
        ++counted;
    }
    // The small addend keeps the logarithm finite: silence measures -120.
    return 10 * std::log10(sum / counted + 1e-12);
}

void Master(const std::vector<Samples*>& channels, double loudness) {
    // Rounding off peaks costs a little loudness, which the second round gives back.
    for (int round = 0; round < 2; ++round) {
        double measured = 0;
        for (const Samples* channel : channels) measured += Loudness(*channel) / static_cast<double>(channels.size());
        // One gain for all channels keeps the balance between them. From -26 to -20 decibels it is
        // about 2.
        const auto gain = static_cast<float>(std::pow(10, (loudness - measured) / 20));
        for (Samples* channel : channels) {
            for (float& sample : *channel) sample = RoundOffPeak(sample * gain);
        }
    }
}

}  // namespace tessaral::tools::sound
