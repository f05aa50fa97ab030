#include "game/screens/widgets/SeaMarkHUDs.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/GameUtils.h"
#include "game/screens/widgets/ObjectIcons.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(TapNerbyShipHUD)
REGISTER_BEHAVIOUR(ZoneGroupSpawnerHUD)

namespace {

void ShowIconOf(GameEntity zoneObject, Image& image)
{
    image.SetSprite(ObjectIcons::OfZoneObject(zoneObject.objectId()));
    image.Object()->SetActive(bool(image.sprite));
}

} // namespace

void TapNerbyShipHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    playerShip = sceneSystem->GetPlayerShip();
    ShowIconOf(owner, *icon);
    tapContainer->SetActive(false);
    noSpaceContainer->SetActive(false);
}

void TapNerbyShipHUD::UpdateHUD()
{
    if (!playerShip.hasView()) {
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    const Vec3 offset = playerShip.position() - entity.position();
    const bool isNear = Magnitude(Vec2(offset.x, offset.z)) < dataProvider->GetGameConfig()->minShipTapCollectDistance;
    const bool isFull = dataProvider->GetPlayerData()->nonOccupiedShipCellsCount <= 0;
    tapContainer->SetActive(isNear && !isFull);
    noSpaceContainer->SetActive(isNear && isFull);
}

void ZoneGroupSpawnerHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    ShowIconOf(owner, *helperIcon);
}

void ZoneGroupSpawnerHUD::UpdateHUD()
{
    const bool isCounting = entity.hasGroupSpawner() && entity.hasTimedCommand() && entity.timedCommand().enabled;
    Container->SetActive(isCounting);
    if (isCounting)
        timer->SetText(GameUtils::GetFormattedTime(entity.timedCommand().remainingTime, false));
}

} // namespace saltmarrow
