/*
 * Loads the manifest named by the application config and files each asset's path under its id;
 * AsyncDataLoader runs this before it asks for table paths.
 */
#include "game/core/loading/AssetManifestReader.h"

#include "engine/resources/Resources.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ApplicationConfig.h"
#include "game/framework/core/LogWrapper.h"

namespace saltmarrow {

void AssetManifestReader::ReadAssetManifest()
{
    // The config comes from the store, which must therefore be initialized first.
    const auto config = dataBase->Get<ApplicationConfig>(Constants::DB_KEY_APP_CONFIG);
    for (const Asset& asset : Resources::Load<AssetManifest>(config->assetManifestPath).root)
        dataBase->AddReadonly(asset.id, asset.path, false, false);
    LogWrapper::DebugLog("[{0}] assets loaded successfully and all paths added to the database", "AssetManifestReader");
}

} // namespace saltmarrow
