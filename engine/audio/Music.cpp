/*
 * Plays one looping track through SDL_mixer. Play, Pause and SetSuspended each change a flag in
 * the shared source and call Refresh, which brings the mixer in line with the flags. Without a
 * track Refresh does nothing, so a Play before Open takes effect once Open has loaded the track.
 */
#include "engine/audio/Music.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace saltmarrow {
namespace {

// That of the music, which is then played as it is.
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 4096;
// Multiplied first, since 6 / 10 alone is 0 in whole numbers.
constexpr int kVolume = MIX_MAX_VOLUME * 6 / 10;
constexpr int kFadeInMilliseconds = 600;

struct Source {
    Mix_Music* track = nullptr;
    bool isDeviceOpen = false;
    // Set only when the fade-in succeeded, so a failed start is tried again at the next Refresh.
    bool hasStarted = false;
    bool isPlaying = false;
    bool isSuspended = false;
};

Source source;

void Refresh()
{
    if (!source.track)
        return;
    if (!source.isPlaying || source.isSuspended)
        Mix_PauseMusic();
    else if (!source.hasStarted)
        source.hasStarted = Mix_FadeInMusic(source.track, -1, kFadeInMilliseconds) == 0;
    else
        Mix_ResumeMusic();
}

} // namespace

void Music::Play()
{
    source.isPlaying = true;
    Refresh();
}

void Music::Pause()
{
    source.isPlaying = false;
    Refresh();
}

bool Music::IsPlaying()
{
    return source.isPlaying;
}

void Music::Open(const std::string& trackFile)
{
    source.isDeviceOpen =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    source.track = source.isDeviceOpen ? Mix_LoadMUS(trackFile.c_str()) : nullptr;
    if (!source.track)
        return Log::Info(fmt::format("Playing without music: {}", SDL_GetError()));
    Mix_VolumeMusic(kVolume);
    Refresh();
}

void Music::SetSuspended(bool suspended)
{
    source.isSuspended = suspended;
    Refresh();
}

void Music::Close()
{
    if (source.track)
        Mix_FreeMusic(source.track);
    // The device may be open even though the track failed to load.
    if (source.isDeviceOpen)
        Mix_CloseAudio();
    source = {};
}

} // namespace saltmarrow
