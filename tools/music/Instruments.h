// The band's instruments: each makes the samples of one note, with its dying away.
#pragma once

#include <vector>

namespace saltmarrow::music {

constexpr int kSampleRate = 32000;

using Sound = std::vector<float>;

Sound Whistle(int pitch, double seconds);
Sound Concertina(int pitch, double seconds);
Sound Guitar(int pitch, double seconds);
Sound Bass(int pitch, double seconds);
Sound Drum();
Sound Shaker();

} // namespace saltmarrow::music
