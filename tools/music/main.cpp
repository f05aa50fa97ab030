// Plays a score into a looping sound file; the build runs it as `saltmarrow-music SCORE WAVE`.
#include "tools/music/Score.h"
#include "tools/music/Tape.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace saltmarrow::music {
namespace {

constexpr int kEighthsPerBeat = 3;
// Chord tones are folded into the octave from here up, 55 to 66, and those of the bass into 38 to
// 49.
constexpr int kLowestChordPitch = 55;
constexpr int kLowestBassPitch = 38;

// Lays bars on the tape one after another. It keeps the time at which the next bar starts, so bars
// must be played in order, and it holds only a reference to the tape, which has to outlive it.
class Band {
public:
    Band(Tape& tape, double eighth) : tape(tape), eighth(eighth) {}

    void Play(const Bar& bar, const std::set<std::string>& players)
    {
        for (const Note& note : bar.melody)
            PlayMelody(note, players);
        for (int beat = 0; beat < 2; ++beat) {
            PlayHarmony(bar, beat, players);
            PlayPercussion(beat, players);
        }
        barStart += kEighthsPerBar * eighth;
    }

private:
    // A jig leans on the first eighth of each beat, so the second comes a little late.
    double At(int position) const
    {
        // Positions 1 and 4 fall at 1.1 and 4.1 eighths. Position 6 is the start of the next bar,
        // so a note's end can be asked for as well.
        return barStart + (position + (position % kEighthsPerBeat == 1 ? 0.1 : 0)) * eighth;
    }

    void PlayMelody(const Note& note, const std::set<std::string>& players)
    {
        // Measured between shifted times, so a note that ends on a late eighth is held until then.
        // With eighths of 0.2 seconds, the first of a beat lasts 0.22 - 0.045 = 0.175 and the
        // second 0.135. The release sounds on after that and covers the gap.
        const double seconds = At(note.start + note.length) - At(note.start) - 0.045;
        const float accent = note.start % kEighthsPerBeat == 0 ? 1 : 0.82f;
        if (players.contains("whistle"))
            tape.Add(Whistle(note.pitch, seconds), At(note.start), 0.3f * accent, 0.15f);
        if (players.contains("concertina")) {
            tape.Add(Concertina(note.pitch - 12, seconds), At(note.start), 0.3f * accent, -0.1f);
            tape.Add(Whistle(note.pitch, seconds), At(note.start), 0.08f * accent, 0.3f);
        }
    }

    void PlayHarmony(const Bar& bar, int beat, const std::set<std::string>& players)
    {
        const Chord& chord = bar.chords[beat];
        const int start = beat * kEighthsPerBeat;
        std::array<int, 3> pitches = chord.Pitches(kLowestChordPitch);
        // The strum needs rising pitches: it runs from low to high on the beat, and back from high
        // to low on the third eighth.
        std::ranges::sort(pitches);
        for (int string = 0; string < 3; ++string) {
            if (players.contains("strum")) {
                tape.Add(Guitar(pitches[string], 1.6 * eighth), At(start) + 0.012 * string, 0.1f, -0.5f);
                tape.Add(Guitar(pitches[2 - string], 0.7 * eighth), At(start + 2) + 0.008 * string, 0.08f, -0.5f);
            }
            if (players.contains("squeeze"))
                tape.Add(Concertina(pitches[string], 2.8 * eighth), At(start), 0.05f, 0.5f);
        }
        if (players.contains("bass")) {
            // If the root stays the same, the second beat moves to the fifth: G on both beats
            // gives 43, then 38. After a change of root the bass plays the new one.
            const bool takesFifth = beat == 1 && chord.root == bar.chords[0].root;
            tape.Add(Bass(chord.Pitches(kLowestBassPitch)[takesFifth ? 2 : 0], 2.3 * eighth), At(start), 0.3f, 0);
        }
    }

    void PlayPercussion(int beat, const std::set<std::string>& players)
    {
        const int start = beat * kEighthsPerBeat;
        if (players.contains("drum")) {
            tape.Add(Drum(), At(start), beat == 0 ? 0.3f : 0.2f, 0);
            tape.Add(Drum(), At(start + 2), 0.09f, 0);
        }
        if (players.contains("shaker")) {
            for (int i = 0; i < kEighthsPerBeat; ++i)
                tape.Add(Shaker(), At(start + i), i == 0 ? 0.05f : 0.025f, 0.6f);
        }
    }

    Tape& tape;
    double eighth;
    double barStart = 0;
};

Tape Perform(const Score& score)
{
    // At 100 beats a minute an eighth is 60 / 100 / 3 = 0.2 seconds, and a bar 1.2.
    const double eighth = 60 / score.beatsPerMinute / kEighthsPerBeat;
    // The length must be known before anything is laid down, since the tape wraps round at its
    // end.
    double seconds = 0;
    for (const Passage& passage : score.passages)
        seconds += static_cast<double>(passage.bars.size()) * kEighthsPerBar * eighth;

    Tape tape(seconds);
    Band band(tape, eighth);
    for (const Passage& passage : score.passages) {
        for (const Bar& bar : passage.bars)
            band.Play(bar, passage.players);
    }
    tape.AddEchoes();
    return tape;
}

} // namespace
} // namespace saltmarrow::music

int main(int count, char** words)
{
    using namespace saltmarrow::music;
    try {
        if (count != 3)
            throw std::runtime_error("usage: saltmarrow-music SCORE WAVE");
        // The score is read and played before the output is opened, so a mistake in it leaves an
        // earlier wave untouched.
        Perform(Score::Load(words[1])).WriteWave(words[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
