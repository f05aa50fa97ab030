// The band's instruments: each makes the samples of one note, with its dying away.
#pragma once

#include <vector>

namespace saltmarrow::music {

// The rate at which the game opens its sound device, so that the music is played without being resampled.
constexpr int kSampleRate = 44100;

using Sound = std::vector<float>;

Sound Whistle(int pitch, double seconds);
Sound Concertina(int pitch, double seconds);
Sound Guitar(int pitch, double seconds);
Sound Bass(int pitch, double seconds);
Sound Drum();
Sound Shaker();

} // namespace saltmarrow::music
