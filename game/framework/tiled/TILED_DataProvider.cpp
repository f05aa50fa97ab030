/*
 * Loads a map or tileset at its first use, keeps it by path and answers from the cache after that.
 * A cell's tile id leads to the tileset that owns it, then to the id within that tileset, and from
 * there to the objectId. ReadLayer takes every occupied cell along this way, and the functions for
 * whole levels build on it once they have turned a level's id into a path.
 */
#include "game/framework/tiled/TILED_DataProvider.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/core/UtilsFiles.h"

namespace saltmarrow {

namespace {

constexpr char kName[] = "Services.Game.Tiled.TILED_DataProvider";

template <class Record>
Ptr<const Record> ReadOnce(std::unordered_map<std::string, Ptr<const Record>>& cache, const std::string& path,
                           std::string_view kind)
{
    if (!cache.contains(path)) {
        // A read that throws adds no entry, so the next call for that path tries again.
        cache.emplace(path, MakePtr(Utils::ReadJsonFromResources<Record>(path)));
        LogWrapper::DebugLog("[{0}] Loaded and cached {1} from resources {2}", kName, kind, path);
    }
    return cache.at(path);
}

std::string MissingLayerText(const std::string& mapPath, std::string_view layer)
{
    return fmt::format("Could not find layer in the map {} with name {}, please add a layer with that name.", mapPath,
                       layer);
}

} // namespace

Ptr<const TILED_Map> TILED_DataProvider::GetMap(const std::string& path)
{
    return ReadOnce(mapCache, path, "map");
}

Ptr<const TILED_Tileset> TILED_DataProvider::GetTileset(const std::string& path)
{
    return ReadOnce(tilesetCache, path, "tileset");
}

IntVector2 TILED_DataProvider::GetMapSize(const std::string& path)
{
    const Ptr<const TILED_Map> map = GetMap(path);
    return {map->width, map->height};
}

int TILED_DataProvider::GetMapArea(const std::string& path)
{
    const IntVector2 size = GetMapSize(path);
    return size.x * size.y;
}

const std::vector<TILED_Layer>& TILED_DataProvider::GetMapLayers(const std::string& path)
{
    // The Ptr from GetMap ends with this statement; the reference stays good because mapCache
    // still holds the map.
    return GetMap(path)->layers;
}

const TILED_Layer& TILED_DataProvider::GetMapLayer(const std::string& path, int index)
{
    // An index outside the list, a negative one included, throws.
    return GetMapLayers(path).at(index);
}

const TILED_Layer* TILED_DataProvider::GetMapLayer(const std::string& path, std::string_view name)
{
    // An empty name finds nothing, even where a layer has no name.
    return FindIf(GetMapLayers(path), [&](const TILED_Layer& layer) { return !name.empty() && layer.name == name; });
}

const TILED_MapTileset* TILED_DataProvider::GetMapTilesetWithFirstgid(const std::string& mapPath, int gid)
{
    if (gid == 0) {
        LogWrapper::Error("[{0}] the gid 0 is dedicated to void cells with no TILED_MapTileset, will return null",
                          kName);
        return nullptr;
    }
    const TILED_MapTileset* owner = nullptr;
    // Relies on the ascending order: with tilesets that start at 1, 101 and 201, the gid 150
    // passes 1 and 101 and ends with 101. A gid below the first start leaves null.
    for (const TILED_MapTileset& tileset : GetMap(mapPath)->tilesets) {
        if (tileset.firstgid <= gid)
            owner = &tileset;
    }
    return owner;
}

Ptr<const TILED_Tileset> TILED_DataProvider::GetMapTileset(const std::string& mapPath, int gid)
{
    const TILED_MapTileset* owner = GetMapTilesetWithFirstgid(mapPath, gid);
    if (!owner)
        Fail("No tileset holds the tile {}", gid);
    // With "maps" as the directory and ".json" as the extension, the source "dock.json" is read
    // from "maps/dock".
    return GetTileset(database->GetAssetPath(Constants::DB_KEY_TILED_MAP_DIR) + "/" +
                      ReplaceAll(owner->source, Constants::JSON_FILE_EXTENSION, ""));
}

const TILED_TilesetItemProperty& TILED_DataProvider::GetMapTilesetProperties(const std::string& mapPath, int gid)
{
    const auto& properties = GetMapTileset(mapPath, gid)->tileproperties;
    // GetMapTileset has already thrown if no tileset owns the gid, so there is an owner to
    // dereference here.
    const TILED_MapTileset& owner = *GetMapTilesetWithFirstgid(mapPath, gid);
    // The properties go by the id within the tileset: gid 150 in a tileset that starts at 101 is
    // tile 49.
    const auto found = properties.find(gid - owner.firstgid);
    if (found == properties.end())
        Fail("The tile {} of {} has no objectId", gid - owner.firstgid, owner.source);
    return found->second;
}

std::string TILED_DataProvider::GetMapTilesetObjectId(const std::string& mapPath, int gid)
{
    return GetMapTilesetProperties(mapPath, gid).objectId;
}

TiledObjects TILED_DataProvider::ReadLayer(const std::string& mapPath, std::string_view layerName)
{
    const TILED_Layer* layer = GetMapLayer(mapPath, layerName);
    if (!layer) {
        LogWrapper::DebugLog(MissingLayerText(mapPath, layerName));
        return {};
    }
    try {
        const auto [width, height] = GetMapSize(mapPath);
        // The product is taken in 64 bits so that large sides cannot overflow. A negative width is
        // refused on its own, since two negative sides would multiply to a plausible count.
        if (width < 0 || std::ssize(layer->data) != std::int64_t(width) * height)
            Fail("It has {} cells, but the map is {} x {}", layer->data.size(), width, height);
        TiledObjects objects;
        // In a map 10 cells wide, index 23 is the cell (3, 2). A width of 0 has passed the check
        // above only with no cells, so the division is not reached.
        for (int i = 0; i < Count(layer->data); ++i) {
            if (layer->data[i] != 0)
                objects.try_emplace({i % width, i / width}, GetMapTilesetObjectId(mapPath, layer->data[i]));
        }
        return objects;
    } catch (const std::exception& error) {
        // What fails further down knows a tile or a count at best; the map and the layer are added
        // here.
        Fail("{}, layer \"{}\": {}", mapPath, layerName, error.what());
    }
}

TiledObjects TILED_DataProvider::ReadRequiredLayer(const std::string& mapPath, std::string_view layer)
{
    // Asked beforehand because ReadLayer merely logs a missing layer and returns nothing.
    if (!GetMapLayer(mapPath, layer))
        throw Error(MissingLayerText(mapPath, layer));
    return ReadLayer(mapPath, layer);
}

OrderedMap<std::string, std::vector<Vec2>> TILED_DataProvider::GetLayerObjects(const std::string& zoneId,
                                                                               std::string_view layer)
{
    OrderedMap<std::string, std::vector<Vec2>> positions;
    // Turns cell to object round into object to cells: "crate" at (1, 0) and (4, 2) becomes one
    // entry with two positions.
    for (const auto& [cell, objectId] : ReadLayer(database->GetAssetPath(zoneId), layer))
        positions[objectId].push_back(ExtensionMethods::ToVector2(cell));
    return positions;
}

TiledLevelData TILED_DataProvider::GetGridObjects(const std::string& levelId)
{
    const std::string mapPath = database->GetAssetPath(levelId);
    // A level without its objects layer throws, while one without clouds gets an empty
    // cloudDictionary.
    return {ReadRequiredLayer(mapPath, Constants::DB_KEY_LAYER_TILED_OBJECTS),
            ReadLayer(mapPath, Constants::DB_KEY_LAYER_TILED_CLOUDS)};
}

} // namespace saltmarrow
