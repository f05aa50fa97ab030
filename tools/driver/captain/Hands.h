// The touches of a simulated player. It may look at the game's state, and changes it in no other way.
#pragma once

#include "game/core/components/Components.h"
#include "tools/driver/Game.h"
#include "tools/driver/Session.h"
#include "tools/driver/captain/Survey.h"

namespace saltmarrow::driver {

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
    // The object is looked at in the middle of the screen, or first that share of the screen from it.
    void Tap(GameEntity object, int times = 1, Vec2 fromMiddle = Vec2(0));
    // Drags the object onto another, or onto a cell. When the two lie too far apart for one drag, it is put down on a
    // free cell partway first, and the view moved.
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
    // Where a touch takes hold of an object, if it does.
    struct Grasp {
        std::optional<Vec2> spot;
        // The object could not be touched with the place it is to go to in view as well.
        bool isTooFar = false;
    };

    bool ClearOneHindrance();
    // Brings the object into view, with the place it is to go to, and finds where a touch takes hold of it; nothing
    // when it has gone meanwhile, or, if it `mayGiveWay`, when something that stays stands in front of it. If it
    // `mayStopShort`, it gives up early, as too far, when the object stays out of reach with both ends in view.
    Grasp Grip(GameEntity object, GameEntity destination = {}, bool mayGiveWay = false, bool mayStopShort = false,
               Vec2 fromMiddle = Vec2(0));
    // Takes hold of the object to drag it to the destination. When one drag will not do, it carries it there in two,
    // and leaves nothing to drag.
    std::optional<Vec2> GripToCarry(GameEntity object, GameEntity destination, bool mayGiveWay = false);
    // Carries the object to the free cell that best halves the way, best one that no building hides, and on from there;
    // false when no cell shortens it.
    bool CarryInTwo(GameEntity object, GameEntity destination);
    void Drag(Vec2 grip, GameEntity object, GameEntity destination);
    // Where the object, carried to the drop point, is let go so that the destination takes it: a sailor before a
    // building takes the drop instead, so another spot on its picture is found, or he is waited for.
    Vec2 ClearDrop(GameEntity object, GameEntity destination, Vec2 drop);
    // Gets rid of the bubbles that may cover it: a stall's offer, or the panel of what is selected.
    void Uncover(GameEntity object);

    // Carries something that stands in front of the object to a free cell a little way off, where it can be taken
    // again.
    void MoveAside(GameEntity other, GameEntity object);

    bool isFollowingFinger = false;
    bool isMovingAside = false;
    int stopovers = 0; // of the carry under way
};

} // namespace saltmarrow::driver
