#pragma once

#include "game/core/ValueTypes.h"
#include "game/core/design/Table.h"

#include <string>
#include <vector>

// Design rows of the things that stand on grids, and of their effects and HUDs.
namespace saltmarrow {

// The base of every placeable object; on its own, a tile.
struct ObjectData {
    std::string objectId;
    std::string typeId; // objects of one type form a chain of levels
    std::string prefab; // asset id of the view template

    FIELDS(objectId, typeId, prefab)
};

using ObjectDataRoot = Table<ObjectData>;

struct GridObjectData : ObjectData {
    using Base = ObjectData;

    std::vector<std::vector<int>> footprintData; // empty: a single cell
    bool canSwap = false;
    std::vector<std::string> positionOnTypeCells;

    FIELDS_AFTER(ObjectData, footprintData, canSwap, positionOnTypeCells)
};

// An object on an island or ship grid.
struct GridObjectDataExtension : GridObjectData {
    using Base = GridObjectData;

    int level = 0;
    bool canDrag = false;
    bool persistInLevel = false;

    std::string onDragEndCommand;
    std::string onTapCommand;
    std::string onDoubleTapCommand;
    std::string onLevelLoadCommand;
    std::string onDiscoverCommand;
    std::string onSpawnCommand;
    std::string onDestroyCommand;
    std::string onHarvestCommand;
    std::string onTimeoutCommand;
    std::string onPremiumUnlockCommand;

    bool disableTimeoutOnAwake = false;
    FloatRange timeout;
    std::string containObject;
    int containerStorage = 0;
    std::string orderListId;

    float hpPerSecond = 0;
    float shipHpExtension = 0;
    float shipSpeedExtension = 0;
    float shipAccelerationExtension = 0;

    int softCurrencyPrice = 0; // gold received when sold
    int hardCurrencyPrice = 0; // gems to unlock it or to finish its timer, or gems it gives when collected
    std::string icon;
    std::string mapIslandIconPrefab;

    FIELDS_AFTER(GridObjectData, level, canDrag, persistInLevel, onDragEndCommand, onTapCommand, onDoubleTapCommand,
                 onLevelLoadCommand, onDiscoverCommand, onSpawnCommand, onDestroyCommand, onHarvestCommand,
                 onTimeoutCommand, onPremiumUnlockCommand, disableTimeoutOnAwake, timeout, containObject,
                 containerStorage, orderListId, hpPerSecond, shipHpExtension, shipSpeedExtension,
                 shipAccelerationExtension, softCurrencyPrice, hardCurrencyPrice, icon, mapIslandIconPrefab)
};

using GameGridObjecDataRoot = Table<GridObjectDataExtension>;

struct VFXData {
    std::string id;
    std::string prefab;
    float activeTime = 0; // 0 or less: the effect stays
    bool ignoreTimescale = false;
    bool isGUI = false;
    std::string moveToPanel; // "panel.view" that a GUI effect flies to
    std::string flashPanel;  // "panel.view" that flashes when it arrives

    FIELDS(id, prefab, activeTime, ignoreTimescale, isGUI, moveToPanel, flashPanel)
};

using VFXDataRoot = Table<VFXData>;

// The HUD widgets of one object id.
struct ObjectHUDData {
    std::string objectId;
    bool centerCameraOnSelect = false;
    FloatVector3 cameraOffset;
    std::string idleHUD;
    std::string selectedHUD;
    std::string orderListDropHUD;
    std::string orderListDenyHUD;
    std::string holdSelectHUD;
    bool animateSelection = false;

    FIELDS(objectId, centerCameraOnSelect, cameraOffset, idleHUD, selectedHUD, orderListDropHUD, orderListDenyHUD,
           holdSelectHUD, animateSelection)
};

using ObjectHUDDataRoot = Table<ObjectHUDData>;

} // namespace saltmarrow
