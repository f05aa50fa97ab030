// What the game reads of the Tiled editor's JSON maps and tilesets.
#pragma once

#include "engine/base/OrderedMap.h"
#include "game/core/ValueTypes.h"

#include <string>
#include <vector>

namespace saltmarrow {

struct TILED_Layer {
    std::vector<int> data; // a global tile id for each cell, line by line from the top left; 0 is empty
    std::string name;

    FIELDS(data, name)
};

struct TILED_MapTileset {
    int firstgid = 0;
    std::string source;

    FIELDS(firstgid, source)
};

struct TILED_Map {
    int height = 0;
    int width = 0;
    std::vector<TILED_Layer> layers;
    std::vector<TILED_MapTileset> tilesets; // in ascending firstgid

    FIELDS(height, width, layers, tilesets)
};

struct TILED_TilesetItemProperty {
    std::string objectId;

    FIELDS(objectId)
};

struct TILED_Tileset {
    std::string name;
    int tilecount = 0;
    OrderedMap<int, TILED_TilesetItemProperty> tileproperties; // by local tile id

    FIELDS(name, tilecount, tileproperties)
};

// Object ids by cell, in the map's order. A cell's x is the horizontal index, which the grid calls its row.
using TiledObjects = OrderedMap<IntVector2, std::string>;

struct TiledLevelData {
    TiledObjects objectDictionary;
    TiledObjects cloudDictionary;
};

} // namespace saltmarrow
