// The touches of a simulated player. It may look at the game's state, and changes it in no other way.
#pragma once

#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "tools/driver/Game.h"
#include "tools/driver/Session.h"

namespace saltmarrow::driver {

DataProviderSystem& Facts();
Ptr<const GridObjectDataExtension> DesignOf(const std::string& objectId);
Ptr<const LevelDetailsData> CurrentLevel();
// The type of the cell that the object stands on; empty while it stands on none.
std::string GroundOf(GameEntity object);
std::vector<GameEntity> FreeCells(std::string_view type);
// The objects with that id that stand on the grid and can be taken, so not those on a gun ring.
std::vector<GameEntity> Loose(const std::string& objectId);
bool IsPanelOpen(std::string_view panelId);

class Hands {
public:
    explicit Hands(Session& session) : session(session) {}

    // Reads dialogs and tips, and sits out raids and loading, until the game waits for the player.
    void Settle();
    void Run(std::string_view line);
    // Whether a condition of the script language holds now.
    bool Sees(std::string_view condition);
    // Short waits are played; for longer ones the game is put away.
    void Wait(float seconds);

    // Whether a touch can get at the object once it is in view and what may be closed is closed: a bubble that always
    // stands over it, such as a trader's offer, stays.
    bool CanReach(GameEntity object);
    // Whether a press can take hold of it besides: no building stands in front of it, though a thing that can be moved
    // aside may.
    bool CanHold(GameEntity object);
    void Tap(GameEntity object, int times = 1);
    // Drags the object onto another, or onto a cell.
    void Carry(GameEntity object, GameEntity destination);
    // Drags the object onto its twin; when a press cannot take hold of it with both in view, as when a building stands
    // in front of it, the twin is dragged onto it instead.
    void Merge(GameEntity object, GameEntity twin);
    // Taps a control that is on the screen, or on the HUD of something that the camera looks at.
    void Push(ObjectRef control);
    void Push(std::string_view panelId, std::string_view viewId);
    bool CanPush(std::string_view panelId, std::string_view viewId) const;

    Session& session;

private:
    bool ClearOneHindrance();
    // Brings the object into view, with the place it is to go to, and finds where a touch takes hold of it; nothing
    // when it has gone meanwhile, or, if it `mayGiveWay`, when something that stays stands in front of it.
    std::optional<Vec2> Grip(GameEntity object, GameEntity destination = {}, bool mayGiveWay = false);
    void Drag(Vec2 grip, GameEntity object, GameEntity destination);
    // Gets rid of the bubbles that may cover it: a stall's offer, or the panel of what is selected.
    void Uncover(GameEntity object);

    // Carries something that stands in front of the object to a free cell a little way off.
    void MoveAside(GameEntity other, GameEntity object);

    bool isFollowingFinger = false;
    bool isMovingAside = false;
};

} // namespace saltmarrow::driver
