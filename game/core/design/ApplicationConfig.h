#pragma once

#include "game/core/design/Table.h"

#include <string>

// The two files that tell the game where everything else is.
namespace saltmarrow {

struct ApplicationConfig {
    std::string version; // two to four dotted integers
    float doubleTapElapseTime = 0;
    float dragMinDistance = 0;
    float holdMinElapseTime = 0;
    std::string databaseId; // the save file's name without ".db"
    std::string assetManifestPath;
    std::string spriteAtlasPath;

    FIELDS(version, doubleTapElapseTime, dragMinDistance, holdMinElapseTime, databaseId, assetManifestPath,
           spriteAtlasPath)
};

// An id and the resource path it stands for.
struct Asset {
    std::string id;
    std::string path;

    FIELDS(id, path)
};

using AssetManifest = Table<Asset>;

} // namespace saltmarrow
