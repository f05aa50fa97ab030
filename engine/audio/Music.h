// The one music source. Without an audio device it keeps its state and stays silent.
#pragma once

#include <string>

namespace saltmarrow {

class Music {
public:
    // Starts the looping track, or goes on from where it was paused.
    static void Play();
    static void Pause();
    static bool IsPlaying();

    // For the windowed app: opens the audio device with a sound file as the track, silences the track while the app
    // is paused without changing IsPlaying, and closes the device.
    static void Open(const std::string& trackFile);
    static void SetSuspended(bool suspended);
    static void Close();
};

} // namespace saltmarrow
