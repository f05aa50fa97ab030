// Takes a simulated player from level to level, and through fights.
#pragma once

#include "tools/driver/captain/Hands.h"

#include <functional>

namespace saltmarrow::driver {

class Navigator {
public:
    explicit Navigator(Hands& hands) : hands(hands) {}

    // To an island, or out to sea in a zone.
    void GoTo(const std::string& levelId);
    void GoAshore();
    // One go at sinking, netting or picking up the nearest such object of the zone; it waits a while when there is
    // none.
    void Hunt(const std::string& zoneId, const std::string& objectId);
    // One go at the rival, from an island and back.
    void Duel(const std::string& opponentId);

private:
    void OpenAreas();
    void TakeNextLeg(const std::string& levelId);
    void Dock(const std::string& zoneObjectId);
    void FightOffAttackers();
    // Runs a voyage, if the ship is afloat, and picks the ship up again if it sank.
    void Sail(const std::function<void()>& voyage);
    void RecoverIfSunk();

    Hands& hands;
};

} // namespace saltmarrow::driver
