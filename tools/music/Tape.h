// A stereo loop onto which sounds are laid. What runs over its end comes in at its start, so it has no seam.
#pragma once

#include "tools/music/Instruments.h"

#include <array>
#include <string>

namespace saltmarrow::music {

class Tape {
public:
    explicit Tape(double seconds);

    // `pan` goes from -1, left, to 1.
    void Add(const Sound& sound, double atSeconds, float volume, float pan);
    void AddEchoes();
    // As 16-bit samples, with the loudest just below full scale.
    void WriteWave(const std::string& path) const;

private:
    std::array<Sound, 2> channels;
};

} // namespace saltmarrow::music
