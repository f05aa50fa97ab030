#pragma once

#include "engine/di/Inject.h"
#include "engine/render/Texture.h"
#include "game/core/Ptr.h"
#include "game/core/ValueTypes.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"

#include <optional>

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
class LevelPersistentSystem;
class TILED_DataProvider;
class TILED_MapReader;

// Keeps a fog picture for each zone, cleared where the ship has sailed and around the islands entered, in the zone's
// saved record. It is in no system group, and the world map shows no fog.
// A point on the picture counts pixels from the top left corner, so its y is negative.
class WorldPanelForegroundSystem final : public AwakeStateSystem,
                                         public IExecuteSystem,
                                         public IEventListener<std::string> {
public:
    void Execute() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;

    void UpdateForegroundForIsland(const std::string& zoneId, const std::string& islandId);
    std::optional<Vec2> GetIslandPositionInForeground(const std::string& islandId);
    void ClearForegroundInPos(int x, int y, int radius);
    void SaveTexture();
    void LoadTexture();

    // Empty until a zone's fog has been loaded.
    Ptr<const Texture> GetTexture() const { return texture; }
    bool IsPositionDiscovered(Vec2 point) const;

    Ptr<const Texture> templateTexture; // from the asset manifest unless set beforehand

private:
    static constexpr Color transparentColor{0, 0, 0, 1};

    void Awake() override;
    void SwitchToZone(const std::string& zoneId);
    Vec2 TileToTexture(Vec2 tile) const;
    void Discover(Vec2 point, int radius);

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<LevelPersistentSystem> levelPersistent;
    Inject<TILED_DataProvider> tiledDataProvider;
    Inject<TILED_MapReader> mapReader;

    Ptr<const GameConfig> gameConfig;
    Ptr<PlayerData> playerData;
    Ptr<Texture> texture;
    std::string currentZoneId;
    std::string zonePath;
    IntVector2 mapSize;
    Vec2 previousPosition{0};           // of the last clearing
    double minimumDistanceToRedraw = 0; // squared
    bool autoUpdate = false;
};

} // namespace saltmarrow
