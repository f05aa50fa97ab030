// Makes, carries, sells and delivers things for a simulated player, finding out from the tables how.
#pragma once

#include "tools/driver/captain/Navigator.h"

namespace saltmarrow::driver {

class Quartermaster {
public:
    Quartermaster(Hands& hands, Navigator& navigator) : hands(hands), navigator(navigator) {}

    // Sees the order list of that building, or ship, through once.
    void Fulfil(const std::string& levelId, const std::string& buildingId);
    // Lifts clouds, unpacks chests, cashes coins, fits cannons and clears the deck.
    void Tidy();
    void Earn(int gold);
    // Fills the empty gun rings, once there is a foundry.
    void Arm();
    // Sees to it that one more such object lies loose than has been promised, and promises it.
    void Make(const std::string& objectId);

private:
    struct Source {
        std::string levelId;
        std::string objectId;
    };

    int Spare(const std::string& objectId) const;
    GameEntity NearestReachable(GameEntity place, std::vector<GameEntity> objects);
    void Produce(const std::string& objectId);
    void Merge(const std::string& objectId);
    void Gather(const Source& producer);
    void Fish();
    // A producer or workshop of the object, on this level if there is one.
    std::optional<Source> FindSource(const std::string& objectId) const;
    std::vector<std::string> Wanted(GameEntity building) const;
    void Finish(GameEntity building);

    // Takes what has been promised along.
    void GoTo(const std::string& levelId);
    void Stow();
    void Sell(GameEntity object);
    void Fit(GameEntity fitting);
    void LiftClouds();
    void PutAway(GameEntity object);

    Hands& hands;
    Navigator& navigator;
    std::map<std::string, int> promised;
};

} // namespace saltmarrow::driver
