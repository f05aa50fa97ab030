/*
 * Reads a score line by line into passages, each a copy of a tune's bars with the players who take
 * part. Reader keeps what must last between lines: the tunes so far, and the name of the one that
 * new bars join. A tune therefore has to be written out before the line that plays it. Helpers
 * throw plain errors, to which Score::Load adds the path and line number.
 */
#include "tools/music/Score.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace saltmarrow::music {
namespace {

// Band in main.cpp looks for these same words, so a name added only here would be accepted but
// stay silent.
const std::set<std::string> kPlayers{"whistle", "concertina", "strum", "bass", "squeeze", "drum", "shaker"};

// Takes a name such as "C", "F#" or "Bb" off the front of the word.
int TakeSemitone(std::string& word)
{
    // The place in the string is the semitone, with dots for the black keys: F is found at 5, so
    // "F#" gives 6. "Cb" gives -1 and "B#" 12.
    const std::size_t natural = std::string_view("C.D.EF.G.A.B").find(word[0]);
    if (natural == std::string_view::npos || word[0] == '.')
        throw std::runtime_error("'" + word + "' is no note");
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    word.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(natural) + accidental;
}

Chord ReadChord(std::string word)
{
    const int root = TakeSemitone(word);
    if (!word.empty() && word != "m")
        throw std::runtime_error("a chord is major or minor");
    return {root, word == "m"};
}

Bar ReadBar(std::string word, std::istream& words)
{
    Bar bar;
    // A lone chord holds for both beats; a second one before the "|" replaces it on the second
    // beat.
    bar.chords.fill(ReadChord(word));
    while (words >> word && word != "|")
        bar.chords[1] = ReadChord(word);
    int position = 0;
    while (words >> word) {
        const std::size_t colon = word.find(':');
        const int length = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
        if (word[0] != '-') {
            const int semitone = TakeSemitone(word);
            // "F#4:2" has become "4:2" here, and stoi stops at the colon: 12 * (4 + 1) + 6 is
            // pitch 66, for two eighths. A word that starts with "-" is a rest and only moves the
            // position on.
            bar.melody.push_back({12 * (std::stoi(word) + 1) + semitone, position, length});
        }
        position += length;
    }
    if (position != kEighthsPerBar)
        throw std::runtime_error("the bar has " + std::to_string(position) + " eighths");
    return bar;
}

struct Reader {
    Score score;
    std::map<std::string, std::vector<Bar>> tunes;
    std::string tune;

    void ReadLine(std::istringstream words)
    {
        std::string word;
        if (!(words >> word) || word[0] == '#')
            return;
        if (word == "tempo")
            words >> score.beatsPerMinute;
        else if (word == "tune")
            words >> tune;
        else if (word == "play")
            ReadPassage(words);
        else
            tunes[tune].push_back(ReadBar(word, words));
        if (score.beatsPerMinute <= 0)
            throw std::runtime_error("the tempo must be above 0");
    }

    void ReadPassage(std::istream& words)
    {
        std::string word;
        if (!(words >> word) || !tunes.contains(word))
            throw std::runtime_error("there is no tune '" + word + "'");
        // The bars are copied, so any added to the tune further down do not reach this passage.
        Passage& passage = score.passages.emplace_back(Passage{tunes[word]});
        while (words >> word) {
            if (!kPlayers.contains(word))
                throw std::runtime_error("nobody plays '" + word + "'");
            passage.players.insert(word);
        }
    }
};

} // namespace

std::array<int, 3> Chord::Pitches(int lowest) const
{
    std::array<int, 3> pitches{root, root + (isMinor ? 3 : 4), root + 7};
    for (int& pitch : pitches)
        pitch = lowest + (pitch + 120 - lowest) % 12;
    return pitches;
}

Score Score::Load(const std::string& path)
{
    std::ifstream file(path);
    Reader reader;
    int number = 1;
    for (std::string line; std::getline(file, line); ++number) {
        try {
            reader.ReadLine(std::istringstream(line));
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    // A path that cannot be opened yields no lines and ends here too.
    if (reader.score.passages.empty())
        throw std::runtime_error(path + ": there is nothing to play");
    return reader.score;
}

} // namespace saltmarrow::music
