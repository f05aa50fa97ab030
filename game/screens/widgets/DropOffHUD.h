#pragma once

#include "engine/di/Inject.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class CommandSystem;
class DatabaseService;
class DragSystem;
class GridService;
class StarMissionSystem;

// Base of the widgets of buildings that take an object laid on one of their marked cells, and act on a tap.
class DropOffHUD : public HUD_Object, public IEventListener<GameEntity> {
public:
    void Setup(const std::string& hudId, GameEntity owner) override;
    void Disable() override;
    void Receive(const std::string& eventId, const GameEntity& tapped) override;

protected:
    // The cells that count have that mark in the building's footprint, and that type.
    DropOffHUD(int footprintMark, const char* cellTypeId) : footprintMark(footprintMark), cellTypeId(cellTypeId) {}

    void Awake() override;
    virtual void OnTapped() = 0;

    // Notices an object arriving or leaving; true when it did.
    bool TrackItem();
    bool IsItemInPlace() const;
    void ForgetItem() { item = {}; }
    void ReportItemToStarMissions(const char* objective) const;
    // While the player drags an object about the island, the offer fades and lets the pointer through, so that the
    // cells it covers can be seen and reached. Called each frame.
    void GiveWayToDrags(ObjectRef offer);
    void RunDestroyCommand(GameEntity object) const;

    Inject<GridService> gridService;
    Inject<CommandSystem> commandSystem;
    Inject<DatabaseService> database;
    GameEntity item;

private:
    std::vector<GameEntity> Cells() const;

    Inject<StarMissionSystem> starMissions;
    Inject<DragSystem> drags;
    int footprintMark;
    const char* cellTypeId;
};

} // namespace saltmarrow
