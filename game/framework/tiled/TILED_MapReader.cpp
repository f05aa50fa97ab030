/*
 * Gives layers their meaning on top of the data provider: the tile layer becomes a grid of cell
 * entities, and other layers stay as object ids by cell. Nothing is cached here, so each call
 * walks its layer again.
 */
#include "game/framework/tiled/TILED_MapReader.h"

#include "game/core/Constants.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/islands/grid/GridData.h"

namespace saltmarrow {

Ptr<GridData> TILED_MapReader::TILED_ReadGrid(const std::string& mapPath, const GridSettings& settings)
{
    // The grid gets the size of the whole map, but `cells` gets entries for occupied cells alone,
    // so a place inside the size may have no cell.
    const Ptr<GridData> grid = MakePtr(GridData{mapPath, tiledDataProvider->GetMapSize(mapPath), settings});
    for (const auto& [cell, objectId] :
         tiledDataProvider->ReadRequiredLayer(mapPath, Constants::DB_KEY_LAYER_TILED_TILE))
        grid->cells[cell] = factoryEntity->CreateCell(cell.x, cell.y, objectId);
    return grid;
}

TiledObjects TILED_MapReader::TILED_ReadLayerObjects(const std::string& mapPath, std::string_view layer)
{
    return tiledDataProvider->ReadLayer(mapPath, layer);
}

TiledObjects TILED_MapReader::TILED_ReadZoneObjects(const std::string& mapPath)
{
    return TILED_ReadLayerObjects(mapPath, Constants::DB_KEY_LAYER_TILED_ZONE_OBJECTS);
}

TiledObjects TILED_MapReader::TILED_ReadCrew(const std::string& mapPath)
{
    return TILED_ReadLayerObjects(mapPath, Constants::DB_KEY_LAYER_TILED_CREW);
}

std::optional<IntVector2> TILED_MapReader::TILED_GetObjectPositionInLayers(const std::string& mapPath,
                                                                           std::string_view objectId,
                                                                           const std::vector<std::string>& layers)
{
    for (const std::string& layer : layers) {
        // A missing layer reads as empty and the search goes on to the next one. Layers after the
        // first match are not read, so their order decides which cell wins when an object is in
        // several.
        for (const auto& [cell, id] : TILED_ReadLayerObjects(mapPath, layer)) {
            if (id == objectId)
                return cell;
        }
    }
    return std::nullopt;
}

bool TILED_MapReader::HasLayer(const std::string& mapPath, std::string_view layerId)
{
    // True for a layer that is there but has no objects, which TILED_ReadLayerObjects cannot tell
    // from a missing one.
    return tiledDataProvider->GetMapLayer(mapPath, layerId) != nullptr;
}

} // namespace saltmarrow
