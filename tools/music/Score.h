// A piece of music as its text file describes it; content/Music/shanty.score explains the notation.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

namespace saltmarrow::music {

constexpr int kEighthsPerBar = 6;

// Pitches count semitones, with 69 as the A of 440 Hz.
struct Note {
    int pitch = 0;
    int start = 0; // eighths into the bar
    int length = 1;
};

struct Chord {
    int root = 0; // semitones above C
    bool isMinor = false;

    // Root, third and fifth, each at its first pitch from `lowest` up.
    std::array<int, 3> Pitches(int lowest) const;
};

struct Bar {
    std::array<Chord, 2> chords; // one for each beat
    std::vector<Note> melody;
};

struct Passage {
    std::vector<Bar> bars;
    std::set<std::string> players;
};

struct Score {
    double beatsPerMinute = 100;
    std::vector<Passage> passages;

    // Throws an error that names the line.
    static Score Load(const std::string& path);
};

} // namespace saltmarrow::music
