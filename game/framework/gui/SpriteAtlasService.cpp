/*
 * Loads the atlases from the path in the application config and searches them one after another
 * for a sprite, loading them early if a request comes first.
 */
#include "game/framework/gui/SpriteAtlasService.h"

#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ApplicationConfig.h"
#include "game/framework/core/LogWrapper.h"

namespace saltmarrow {

void SpriteAtlasService::Initialize()
{
    spriteAtlases =
        SpriteAtlas::LoadAll(database->Get<ApplicationConfig>(Constants::DB_KEY_APP_CONFIG)->spriteAtlasPath);
}

Sprite SpriteAtlasService::GetSprite(std::string_view id)
{
    // The panels are built, and may ask, before this system's turn.
    if (spriteAtlases.empty())
        Initialize();
    // The first atlas that has the id wins, so the load order decides between duplicates.
    for (const SpriteAtlas& atlas : spriteAtlases) {
        if (Sprite sprite = atlas.GetSprite(id))
            return sprite;
    }
    LogWrapper::Error("Could not find image with id {0}", id);
    return nullptr;
}

} // namespace saltmarrow
