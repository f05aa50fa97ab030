/*
 * Builds notes sample by sample, the pitched ones as sums of sines and the percussion from noise,
 * to which the drum adds a falling sine. The pitched instruments differ in the Timbre they hand to
 * Tone, which shapes the note and leaves the sampling to Record. Record asks the wave for its
 * samples in order of time, and the waves rely on this, as they carry a phase or the last noise
 * from one call to the next.
 */
#include "tools/music/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace saltmarrow::music {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

struct Timbre {
    std::vector<double> harmonics;
    // Must be above 0, since the first sample divides a time of 0 by it.
    double attack = 0;  // seconds
    double release = 0; // seconds
    double decay = 0;   // per second, and faster for each higher harmonic
    double vibrato = 0; // fraction of the frequency, on long notes
    double detune = 0;  // fraction of the frequency
};

template <class Wave>
Sound Record(double seconds, Wave wave)
{
    Sound sound(static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] = static_cast<float>(wave(static_cast<double>(i) / kSampleRate));
    return sound;
}

// Eases from 0 to 1 with a level start and end, so that fades have no corner to click: 0.25 gives
// 0.16, and 0.5 gives 0.5.
double Ramp(double progress)
{
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

Sound Tone(const Timbre& timbre, int pitch, double seconds)
{
    const double frequency = 440 * std::exp2((pitch - 69) / 12.0) * (1 + timbre.detune);
    double phase = 0;
    return Record(seconds + timbre.release, [&](double time) {
        const double waver = timbre.vibrato * Ramp((time - 0.15) / 0.3) * std::sin(kTurn * 5.3 * time);
        // Summing the phase keeps the wave unbroken while the vibrato, which sets in between 0.15
        // and 0.45 seconds, bends the frequency.
        phase += kTurn * frequency * (1 + waver) / kSampleRate;
        const double fading = std::exp(-timbre.decay * time / 2);
        double strength = fading;
        double sum = 0;
        for (std::size_t i = 0; i < timbre.harmonics.size(); ++i) {
            // The first harmonic has faded twice by here, so it dies at exactly `decay`; the third
            // has faded four times and dies twice as fast.
            strength *= fading;
            sum += timbre.harmonics[i] * strength * std::sin(phase * static_cast<double>(i + 1));
        }
        return sum * Ramp(time / timbre.attack) * Ramp(1 - (time - seconds) / timbre.release);
    });
}

double Noise()
{
    // Kept between calls, so that successive beats differ, yet seeded alike in every run.
    static std::minstd_rand generator;
    return 2.0 * static_cast<double>(generator()) / std::minstd_rand::max() - 1;
}

} // namespace

Sound Whistle(int pitch, double seconds)
{
    return Tone({.harmonics = {1, 0.18, 0.1, 0.02}, .attack = 0.03, .release = 0.07, .decay = 0.3, .vibrato = 0.005},
                pitch, seconds);
}

// Two reeds, tuned a little apart.
Sound Concertina(int pitch, double seconds)
{
    Timbre reed{.harmonics = {0.6, 0.33, 0.3, 0.13, 0.12, 0.05, 0.04}, .attack = 0.03, .release = 0.06, .decay = 0.15};
    Sound sound = Tone(reed, pitch, seconds);
    // At 440 Hz the second reed sounds at 441.76, so the two beat about 1.8 times a second.
    reed.detune = 0.004;
    const Sound second = Tone(reed, pitch, seconds);
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] += 0.4f * second[i];
    return sound;
}

Sound Guitar(int pitch, double seconds)
{
    return Tone({.harmonics = {0.8, 0.55, 0.35, 0.22, 0.1, 0.08, 0.05}, .attack = 0.004, .release = 0.12, .decay = 4.5},
                pitch, seconds);
}

Sound Bass(int pitch, double seconds)
{
    return Tone({.harmonics = {0.9, 0.55, 0.25, 0.1}, .attack = 0.01, .release = 0.1, .decay = 2.4}, pitch, seconds);
}

Sound Drum()
{
    double phase = 0;
    return Record(0.4, [&](double time) {
        // The pitch drops from 138 Hz towards 68.
        phase += kTurn * (68 + 70 * std::exp(-35 * time)) / kSampleRate;
        return (std::sin(phase) * std::exp(-16 * time) + 0.12 * Noise() * std::exp(-120 * time)) * Ramp(time / 0.002);
    });
}

Sound Shaker()
{
    double last = 0;
    return Record(0.14, [&](double time) {
        const double noise = Noise();
        // Taking off most of the previous value weakens the low frequencies and leaves a hiss.
        const double hiss = noise - 0.7 * last;
        last = noise;
        return hiss * Ramp(time / 0.012) * std::exp(-48 * time);
    });
}

} // namespace saltmarrow::music
