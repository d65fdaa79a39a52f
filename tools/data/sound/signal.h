// Samples and the small building blocks that every instrument and effect is made from.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tessaral::tools::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;
};

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
inline double Seconds(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }
inline double Transposed(double hertz, double semitones) { return hertz * std::exp2(semitones / 12); }

/// White noise in -1..1. Our own generator, so that every build renders the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761U | 1) {}

    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483648.0 - 1;
    }

private:
    std::uint32_t state_;
};

/// A resonant band-pass whose centre may move while it runs.
class BandPass {
public:
    BandPass(double hertz, double sharpness) : damping_(1 / sharpness) { Tune(hertz); }

    void Tune(double hertz) { gain_ = std::tan(std::numbers::pi * hertz / kSampleRate); }

    double Next(double input) {
        const double band = (gain_ * (input - low_) + band_) / (1 + gain_ * (gain_ + damping_));
        band_ = 2 * band - band_;
        low_ += 2 * gain_ * band;
        return band * damping_;
    }

private:
    double damping_;
    double gain_ = 0;
    double band_ = 0;
    double low_ = 0;
};

/// Adds `sound` to `mix` from `start` on, dropping what runs past the end.
void MixInto(Samples& mix, const Samples& sound, std::size_t start, double level);

void FadeEdges(Samples& samples, double fade_in_seconds, double fade_out_seconds);
void ScaleToPeak(Samples& samples, double peak);

/// The echo of a hall; `spread` detunes it, so that two channels differ.
void AddHall(Samples& samples, double amount, int spread);

/// Mean power in decibels below full scale, leaving out pauses and faint tails.
double Loudness(const Samples& samples);

/// Brings channels to one common loudness, rounding off the peaks that would clip.
void Master(const std::vector<Samples*>& channels, double loudness);

}  // namespace tessaral::tools::sound
