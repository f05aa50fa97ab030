// The parts of a chest's widget that show what the chest may hold.
#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"
#include "game/core/entities/GameEntity.h"

#include <string>
#include <vector>

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
struct LootData;

// A row of item icons. They go back to their pool when the part does.
class LootPreviewHUD : public Behaviour {
public:
    ObjectRef componentsParent;
    FIELDS(componentsParent)

    void Init(const LootData& loot);
    // Each object id once, in the order first met.
    std::vector<std::string> ItemsOf(const LootData& loot) const;

protected:
    using Items = std::vector<std::string>;

    virtual void Collect(const LootData& loot, Items& items) const = 0;
    static void CollectOwnObjects(const LootData& loot, Items& items);
    bool IsUnlocked(const LootData& loot) const;

    Inject<DatabaseService> database;

private:
    void OnDisable() override;

    Inject<DataProviderSystem> dataProvider;
};

// What a loot table surely gives.
class LockedChestGuaranteedCompHUD final : public LootPreviewHUD {
private:
    void Collect(const LootData& loot, Items& items) const override;
};

// What a loot table may give.
class LockedChestChanceCompHUD final : public LootPreviewHUD {
private:
    void Collect(const LootData& loot, Items& items) const override;
};

// Adds the pooled previews that suit the chest's loot table; WidgetParts::ReleaseChildren takes them away.
void AddLootPreviews(GameEntity chest, ObjectRef parent);

} // namespace saltmarrow
