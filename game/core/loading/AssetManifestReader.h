#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"

namespace saltmarrow {

class DatabaseService;

// Puts the resource path of every asset id into the data store.
class AssetManifestReader final : public IInitializeSystem {
public:
    void Initialize() override { ReadAssetManifest(); }

private:
    void ReadAssetManifest();

    Inject<DatabaseService> dataBase;
};

} // namespace saltmarrow
