// The icons of the world map.
#pragma once

#include "engine/di/Inject.h"
#include "engine/render/Sprite.h"
#include "game/sea/logic/Infos.h"
#include "game/sea/presenters/PooledPresenter.h"

#include <optional>

namespace saltmarrow {

class Button;
class IGameDataProvider;
class IGameServiceLocator;
class Image;
class Label;
struct IslandDetailsPanelTutorialEvent;
struct LevelDetailsData;

// Covers an area that is not unlocked, and unlocks it when it is ready.
class ZoneMapCloudViewPresenter final : public PooledPresenter {
public:
    Handle<Button> unlockButton;
    ObjectRef lockedState;
    ObjectRef lockedIcon;
    ObjectRef readyToUnlockState;
    Handle<Label> unlockLevelText;
    FIELDS(unlockButton, lockedState, lockedIcon, readyToUnlockState, unlockLevelText)

    void SetData(const ZoneAreaInfo& zoneAreaInfo, Vec2 position, bool isLockedIconVisible);

private:
    void Awake() override;
    void OnUnlock();

    Inject<IGameServiceLocator> serviceLocator;
    ZoneAreaLockStateInfo lockState = ZoneAreaLockStateInfo::Locked;
    std::string zoneId;
    std::string areaId;
};

class ZoneMapIslandViewPresenter final : public PooledPresenter {
public:
    Handle<Button> islandButton;
    Handle<Label> islandNameText;
    ObjectRef questState;
    ObjectRef unvisitedState;
    ObjectRef island;
    ObjectRef woodIslandIcon;
    ObjectRef ropeIslandIcon;
    ObjectRef ironIslandIcon;
    ObjectRef clothIslandIcon;
    ObjectRef readyIcon;
    ObjectRef timerIcon;
    Handle<Image> typeIcon;
    FIELDS(islandButton, islandNameText, questState, unvisitedState, island, woodIslandIcon, ropeIslandIcon,
           ironIslandIcon, clothIslandIcon, readyIcon, timerIcon, typeIcon)

    void SetData(const std::string& zoneLevelId, const std::string& islandObjectId, Vec2 position, Sprite spriteIcon);

private:
    void Awake() override;
    void Update() override;
    void OnIslandDetailsPanelTutorial(const IslandDetailsPanelTutorialEvent& message);
    // Seconds until something on the island is ready: 0 when something is, and none when nothing is under way.
    std::optional<float> TimeToReady(const LevelDetailsData& level) const;
    void ShowReady(bool isReady);

    Inject<IGameServiceLocator> serviceLocator;
    Inject<IGameDataProvider> dataProvider;
    std::string zoneId;
    std::string islandId;
    bool isUnvisited = false;
    // The clock counts while the map is open, so that it gives way to the ready mark when that time comes.
    std::optional<float> readyIn;
};

class ZoneMapCampViewPresenter final : public Behaviour {
public:
    Handle<Button> campButton;
    ObjectRef questIndicator;
    ObjectRef questHolder;
    FIELDS(campButton, questIndicator, questHolder)

    void SetData(const std::string& zoneLevelId, Vec2 position);

private:
    void Awake() override;

    Inject<IGameServiceLocator> serviceLocator;
    Inject<IGameDataProvider> dataProvider;
    std::string zoneId;
};

// Stands where a spawner is refilling; a tap shows how long that will take.
class ZoneMapTimerViewPresenter final : public PooledPresenter {
public:
    Handle<Button> button;
    ObjectRef content;
    Handle<Label> timerText;
    FIELDS(button, content, timerText)

    void SetData(Vec2 position, float remainingTimerTime);
    void OnDespawn() override;

private:
    void Awake() override;
    void Update() override;

    float remainingTime = 0;
};

} // namespace saltmarrow
