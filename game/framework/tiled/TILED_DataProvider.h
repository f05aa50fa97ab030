#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/framework/tiled/TILED_Map.h"

namespace saltmarrow {

class DatabaseService;

// Reads and caches maps and tilesets, and turns tile ids into object ids. A broken map throws an error that names the
// file and the layer.
class TILED_DataProvider {
public:
    Ptr<const TILED_Map> GetMap(const std::string& path);
    Ptr<const TILED_Tileset> GetTileset(const std::string& path);
    void UnloadMaps() { mapCache.clear(); }
    void UnloadTilesets() { tilesetCache.clear(); }

    IntVector2 GetMapSize(const std::string& path);
    int GetMapArea(const std::string& path);
    // References and pointers into a map or tileset last until it is unloaded.
    const std::vector<TILED_Layer>& GetMapLayers(const std::string& path);
    const TILED_Layer& GetMapLayer(const std::string& path, int index);
    // The first of that name, or null.
    const TILED_Layer* GetMapLayer(const std::string& path, std::string_view name);

    // The tileset that owns the tile id, or null.
    const TILED_MapTileset* GetMapTilesetWithFirstgid(const std::string& mapPath, int gid);
    Ptr<const TILED_Tileset> GetMapTileset(const std::string& mapPath, int gid);
    const TILED_TilesetItemProperty& GetMapTilesetProperties(const std::string& mapPath, int gid);
    std::string GetMapTilesetObjectId(const std::string& mapPath, int gid);

    // Every occupied cell of a layer. A missing layer is empty in the first form, and throws in the second.
    TiledObjects ReadLayer(const std::string& mapPath, std::string_view layer);
    TiledObjects ReadRequiredLayer(const std::string& mapPath, std::string_view layer);

    // These two take a level's id, not its map's path.
    OrderedMap<std::string, std::vector<Vec2>> GetLayerObjects(const std::string& zoneId, std::string_view layer);
    TiledLevelData GetGridObjects(const std::string& levelId);

private:
    Inject<DatabaseService> database;
    std::unordered_map<std::string, Ptr<const TILED_Map>> mapCache;
    std::unordered_map<std::string, Ptr<const TILED_Tileset>> tilesetCache;
};

} // namespace saltmarrow
