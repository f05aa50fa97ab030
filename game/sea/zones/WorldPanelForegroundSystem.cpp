/*
 * Holds the fog picture of one zone at a time and clears round patches in it. Loading a zone turns
 * on tracking of the ship, while loading an island clears a patch around that island and turns
 * tracking off. Discover writes the picture back to the zone's record after each patch, and
 * LoadTexture reads it from there when the zone changes. SwitchToZone has to come before anything
 * that converts tiles to pixels, as it sets both the texture and the map size.
 */
#include "game/sea/zones/WorldPanelForegroundSystem.h"

#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/core/Utils.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/framework/tiled/TILED_MapReader.h"
#include "game/islands/levels/LevelPersistentSystem.h"

namespace saltmarrow {

void WorldPanelForegroundSystem::Awake()
{
    if (!templateTexture)
        templateTexture = MakePtr(Texture::Load(database->GetAssetPath(Constants::TEXTURE_MAP_FOREGROUND)));
    gameConfig = dataProvider->GetGameConfig();
    playerData = dataProvider->GetPlayerData();
    // Squared to match the squared distance in Execute: a setting of 4 pixels is kept as 16.
    minimumDistanceToRedraw = std::pow(gameConfig->fogRedrawMinDistance, 2);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

void WorldPanelForegroundSystem::Receive(const std::string&, const std::string& levelId)
{
    const Ptr<const LevelDetailsData> level = dataProvider->GetLevelDetails(levelId);
    if (!level)
        return;

    // Set for each known level, so the camp also stops the tracking although nothing is cleared
    // for it. An unknown level has returned above and leaves the tracking unchanged.
    autoUpdate = level->isZone;
    if (level->isZone)
        SwitchToZone(levelId);
    else if (level->isIsland && levelId != Constants::CAMP_LEVEL_ID)
        UpdateForegroundForIsland(playerData->currentZoneLevelId, level->zoneObjectId);
}

void WorldPanelForegroundSystem::Execute()
{
    if (!autoUpdate || !playerData->playerShipPosition)
        return;

    const GridSettings& grid = gameConfig->cartGridSettings;
    const Vec3 ship = *playerData->playerShipPosition;
    const Vec2 point = TileToTexture(Vec2(ship.x - grid.startPos.x, grid.startPos.y - ship.z) / Vec2(grid.cellSpacing));
    // Measured from the last patch and not from the last frame, so slow sailing adds up until it
    // is far enough.
    if (SqrMagnitude(point - previousPosition) >= minimumDistanceToRedraw)
        Discover(point, gameConfig->fogSailCircleRadius);
}

void WorldPanelForegroundSystem::UpdateForegroundForIsland(const std::string& zoneId, const std::string& islandId)
{
    // Turned off here as well as in Receive, because this method can be called directly.
    autoUpdate = false;
    SwitchToZone(zoneId);
    // If the zone's map does not list the island, the zone is still switched but nothing is
    // cleared or saved.
    if (const std::optional<Vec2> point = GetIslandPositionInForeground(islandId))
        Discover(*point, gameConfig->fogIslandCircleRadius);
}

std::optional<Vec2> WorldPanelForegroundSystem::GetIslandPositionInForeground(const std::string& islandId)
{
    for (const auto& [tile, objectId] : mapReader->TILED_ReadZoneObjects(zonePath)) {
        if (objectId == islandId)
            return TileToTexture({tile.x, tile.y});
    }
    return std::nullopt;
}

void WorldPanelForegroundSystem::ClearForegroundInPos(int x, int y, int radius)
{
    Utils::ClearTexture(*texture, transparentColor, x, y, radius);
}

void WorldPanelForegroundSystem::SaveTexture()
{
    // The whole picture is encoded at each save; the distance test in Execute limits how often
    // that happens while sailing.
    GameUtils::GetRuntimeLevelData(*database, *levelPersistent, currentZoneId)->mapForeground.bytes =
        texture->EncodePng();
}

void WorldPanelForegroundSystem::LoadTexture()
{
    // A zone that is being entered for the first time has no record yet.
    const Ptr<RuntimeLevelData> record = database->Get<RuntimeLevelData>(LevelRecordKey(currentZoneId));
    const bool isSaved = record && !record->mapForeground.bytes.empty();
    // The template is copied, so patches cleared in one zone do not show up in the next new one.
    texture = MakePtr(isSaved ? Texture::DecodePng(record->mapForeground.bytes) : *templateTexture);
}

bool WorldPanelForegroundSystem::IsPositionDiscovered(Vec2 point) const
{
    constexpr float kTolerance = 0.1f;
    // Red and alpha are ignored. A green of 0.05 with no blue counts as discovered, a green of 0.2
    // does not. A picture must have been loaded before this is called.
    const Color difference = texture->GetPixel(TruncToInt(point.x), TruncToInt(point.y)) - transparentColor;
    return std::abs(difference.g) < kTolerance && std::abs(difference.b) < kTolerance;
}

void WorldPanelForegroundSystem::SwitchToZone(const std::string& zoneId)
{
    // The picture in memory is kept when the zone is the same.
    if (zoneId == currentZoneId)
        return;
    // Set before LoadTexture, which builds the record's key from it.
    currentZoneId = zoneId;
    zonePath = database->GetAssetPath(zoneId);
    mapSize = tiledDataProvider->GetMapSize(zonePath);
    LoadTexture();
}

Vec2 WorldPanelForegroundSystem::TileToTexture(Vec2 tile) const
{
    // On a picture of 512 by 512 for a map of 64 by 32 tiles, tile (16, 8) becomes (128, -128).
    return tile * Vec2(texture->Width(), -texture->Height()) / Vec2(mapSize.x, mapSize.y);
}

void WorldPanelForegroundSystem::Discover(Vec2 point, int radius)
{
    // Island patches move this point too, so the next patch made while sailing is measured from
    // the island.
    previousPosition = point;
    ClearForegroundInPos(TruncToInt(point.x), TruncToInt(point.y), radius);
    SaveTexture();
}

} // namespace saltmarrow
