#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "engine/render/Sprite.h"

namespace saltmarrow {

class DatabaseService;

// Finds the sprites that code and tables name by id.
class SpriteAtlasService final : public IInitializeSystem {
public:
    void Initialize() override;
    // An unknown id logs an error and gives no sprite.
    Sprite GetSprite(std::string_view id);

private:
    Inject<DatabaseService> database;
    std::vector<SpriteAtlas> spriteAtlases;
};

} // namespace saltmarrow
