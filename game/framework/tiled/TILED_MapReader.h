#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/framework/tiled/TILED_Map.h"

#include <optional>

namespace saltmarrow {

class FactoryEntity;
class TILED_DataProvider;
struct GridData;
struct GridSettings;

// Turns the layers of a map into cells and into objects by cell.
class TILED_MapReader {
public:
    // Creates a cell entity for every tile of "Tiles"; throws without that layer.
    Ptr<GridData> TILED_ReadGrid(const std::string& mapPath, const GridSettings& settings);

    // A missing layer gives nothing.
    TiledObjects TILED_ReadLayerObjects(const std::string& mapPath, std::string_view layer);
    TiledObjects TILED_ReadZoneObjects(const std::string& mapPath);
    TiledObjects TILED_ReadCrew(const std::string& mapPath);
    // The first cell that holds the object, searching the layers in the order given.
    std::optional<IntVector2> TILED_GetObjectPositionInLayers(const std::string& mapPath, std::string_view objectId,
                                                              const std::vector<std::string>& layers);
    bool HasLayer(const std::string& mapPath, std::string_view layerId);

private:
    Inject<TILED_DataProvider> tiledDataProvider;
    Inject<FactoryEntity> factoryEntity;
};

} // namespace saltmarrow
