#pragma once

#include "engine/di/Inject.h"
#include "game/core/commands/CommandCallback.h"
#include "game/core/design/CommandData.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace saltmarrow {

class BaseCommand;
class DatabaseService;
class GridService;

// Runs command records, or the design rows of the given ids, at once and to their end. An empty id runs nothing; an
// unknown id or type is logged and skipped. Pass {} for no callback and GameEntity() for no cell or trigger.
class CommandSystem {
public:
    // A run nested deeper than this can only be a cycle in the design data; it is logged, and no further
    // command runs until the outermost one has ended.
    static constexpr int kMaxDepth = 64;

    // Throws for a key that is taken.
    CommandSystem& AddCommand(const std::string& key, BaseCommand& command);
    bool HasCommand(const std::string& key) const;

    void Execute(const OnCommand& callback, const CommandData& commandData, Vec3 executePos, GameEntity executeCell,
                 GameEntity trigger);
    // At the cell closest to the position.
    void Execute(const OnCommand& callback, const CommandData& commandData, Vec3 executePos, GameEntity trigger);
    // At the trigger's HUD pivot or, without a trigger, at the cell.
    void Execute(const OnCommand& callback, const CommandData& commandData, GameEntity executeCell, GameEntity trigger);
    // At the trigger's HUD pivot and cell or, without a trigger, at the cell closest to the origin.
    void Execute(const OnCommand& callback, const CommandData& commandData, GameEntity trigger);

    void Execute(const OnCommand& callback, std::string_view commandId, Vec3 executePos, GameEntity executeCell,
                 GameEntity trigger);
    void Execute(const OnCommand& callback, std::string_view commandId, Vec3 executePos, GameEntity trigger);
    void Execute(const OnCommand& callback, std::string_view commandId, GameEntity executeCell, GameEntity trigger);
    void Execute(const OnCommand& callback, std::string_view commandId, GameEntity trigger);

    // Runs `lastWords` (the entity's destroy command) and then destroys the entity, once: nothing happens for an
    // entity that is destroyed or already on its way through here.
    void DestroyAfter(GameEntity entity, const std::function<void()>& lastWords);

private:
    Ptr<const CommandData> FindRecord(std::string_view commandId) const;
    GameEntity ClosestCell(Vec3 position) const;

    Inject<DatabaseService> database;
    Inject<GridService> gridService;

    std::unordered_map<std::string, BaseCommand*> commands;
    std::vector<GameEntity> dying;
    int depth = 0;
    bool isUnwindingCycle = false;
};

} // namespace saltmarrow
