// A player who does anything at all, and notices when the game no longer lets it play.
#pragma once

#include "tools/driver/monkey/Moves.h"

#include <cstdint>

namespace saltmarrow::driver {

class Monkey {
public:
    explicit Monkey(Session& session);

    // Throws on a logged error, on a grid that contradicts itself, and on a screen that has no way out.
    void MakeMove();
    // Whether it has not been able to play freely for a while. A restart or a pause must not be what frees it then.
    bool IsHeld() const;

    // How often each move took, and after how many moves each level and panel was seen. It outlasts restarts.
    const std::map<std::string, int>& Tally() const { return tally; }
    // Notes the tally in the session, for the process that follows.
    void HandOver();

private:
    void MakeOneOf(std::span<const Move> moves);
    void NoteSurroundings();
    void WatchForWayOut();

    Session& session;
    std::map<std::string, int> tally;
    std::string tutorialStep;
    std::int64_t lastFreeFrame;
};

} // namespace saltmarrow::driver
