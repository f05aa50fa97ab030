/*
 * Mixes sounds into two channels of equal, fixed length, treated as rings, and writes them as a
 * stereo wave. The echoes go round the same ring, so the end of the loop still rings at its start.
 * AddEchoes belongs after the last Add, as it works on what is laid by then. Loudness is settled
 * only in WriteWave, so the mix may go beyond 1 before that.
 */
#include "tools/music/Tape.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace saltmarrow::music {
namespace {

// One dull, repeating echo of a looping sound. The first lap only fills the line with the loop's end.
void AddEcho(const Sound& dry, std::size_t delay, Sound& wet)
{
    Sound line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < 2 * dry.size(); ++i) {
        float& slot = line[i % delay];
        if (i >= dry.size())
            wet[i - dry.size()] += 0.045f * slot;
        // Moves only part of the way to the delayed sample, which takes off the highs a little
        // more at each repeat. The 0.7 below makes the echo die out.
        dulled += 0.45f * (slot - dulled);
        slot = dry[i % dry.size()] + 0.7f * dulled;
    }
}

void Put(std::string& bytes, std::size_t value, int size)
{
    // Lowest byte first: 44100 in two bytes becomes 68, 172.
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

std::string WaveHeader(std::size_t dataBytes)
{
    std::string bytes = "RIFF";
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2); // plain samples
    Put(bytes, 2, 2); // channels
    Put(bytes, kSampleRate, 4);
    Put(bytes, kSampleRate * 4, 4); // bytes a second
    Put(bytes, 4, 2);               // bytes a frame
    Put(bytes, 16, 2);              // bits a sample
    bytes += "data";
    Put(bytes, dataBytes, 4);
    return bytes;
}

} // namespace

Tape::Tape(double seconds)
{
    channels.fill(Sound(static_cast<std::size_t>(seconds * kSampleRate)));
}

void Tape::Add(const Sound& sound, double atSeconds, float volume, float pan)
{
    const auto start = static_cast<std::size_t>(atSeconds * kSampleRate);
    for (int side = 0; side < 2; ++side) {
        // The squares of both gains add up to that of `volume`, so a sound is equally strong
        // wherever it is panned; in the middle each side gets 0.71 of it.
        const float gain = volume * std::sqrt((side == 0 ? 1 - pan : 1 + pan) / 2);
        for (std::size_t i = 0; i < sound.size(); ++i)
            channels[side][(start + i) % channels[side].size()] += gain * sound[i];
    }
}

void Tape::AddEchoes()
{
    for (int side = 0; side < 2; ++side) {
        // A copy, so that each echo hears the plain sound and not the echoes already added.
        const Sound dry = channels[side];
        for (std::size_t delay : {1009, 1213, 1459, 1693, 1951, 2243})
            AddEcho(dry, delay + 46 * side, channels[side]);
    }
}

void Tape::WriteWave(const std::string& path) const
{
    // Above 0, so that a silent tape does not divide by 0. Both channels share one peak, which
    // keeps their balance.
    float peak = 1e-6f;
    for (const Sound& channel : channels) {
        for (float sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    std::string bytes = WaveHeader(channels[0].size() * 4);
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Sound& channel : channels)
            Put(bytes, static_cast<std::uint16_t>(std::lround(channel[i] / peak * 28000)), 2);
    }
    // The flush brings out a failed write before the stream is tested; in the destructor it would
    // go unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

} // namespace saltmarrow::music
