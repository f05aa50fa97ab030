// Runs a game in a window, from start-up to the last save.
#pragma once

namespace saltmarrow {

class App {
public:
    // Gives the process's exit status. A failure at start-up is told to the player in a plain message.
    static int Run(void (*loadFirstScene)());
};

} // namespace saltmarrow
