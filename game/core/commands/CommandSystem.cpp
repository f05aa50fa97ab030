/*
 * Finds the command registered for a record's type and runs it synchronously. The overloads fill
 * in what the caller left out, be it the record, the cell or the position, and all end in the
 * first Execute, which counts the depth and stops cycles. Commands come back into it through
 * chained and destroy commands, so depth, isUnwindingCycle and dying describe the whole nest of
 * runs and not a single one.
 */
#include "game/core/commands/CommandSystem.h"

#include "engine/base/Lists.h"
#include "game/core/commands/BaseCommand.h"
#include "game/core/components/GridComponents.h"
#include "game/core/data/DatabaseService.h"
#include "game/framework/core/LogWrapper.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

namespace {

constexpr char kName[] = "CommandSystem";

// Undoes a piece of bookkeeping, also when a command throws.
template <class Undo>
struct OnExit {
    Undo undo;
    ~OnExit() { undo(); }
};
template <class Undo>
OnExit(Undo) -> OnExit<Undo>;

} // namespace

CommandSystem& CommandSystem::AddCommand(const std::string& key, BaseCommand& command)
{
    // A taken key keeps its first command. The map holds a bare pointer, so the command must
    // outlive its use here.
    if (!commands.try_emplace(key, &command).second)
        Fail("The command type \"{}\" is registered already", key);
    return *this;
}

bool CommandSystem::HasCommand(const std::string& key) const
{
    return commands.contains(key);
}

void CommandSystem::Execute(const OnCommand& callback, const CommandData& commandData, Vec3 executePos,
                            GameEntity executeCell, GameEntity trigger)
{
    // Without this flag, every level would go on with its remaining commands on the way out of a
    // cycle, and each could dive to the limit again. With two per level that grows towards 2^64
    // runs.
    if (isUnwindingCycle)
        return;
    // depth counts the runs in progress, so 64 may nest and the 65th is dropped.
    if (depth >= kMaxDepth) {
        isUnwindingCycle = true;
        LogWrapper::Error("[{0}] Commands run in a cycle, dropped \"{1}\"", kName, commandData.id);
        return;
    }
    const auto command = commands.find(commandData.type);
    if (command == commands.end()) {
        LogWrapper::Error("[{0}] No command of type \"{1}\" for \"{2}\"", kName, commandData.type, commandData.id);
        return;
    }

    // Counted only after the early returns, so that a dropped command leaves the depth as it was.
    ++depth;
    const OnExit leave{[this] {
        if (--depth == 0)
            isUnwindingCycle = false;
    }};
    command->second->ExecuteCommand({callback, commandData, executePos, executeCell, trigger});
}

void CommandSystem::Execute(const OnCommand& callback, const CommandData& commandData, Vec3 executePos,
                            GameEntity trigger)
{
    Execute(callback, commandData, executePos, ClosestCell(executePos), trigger);
}

void CommandSystem::Execute(const OnCommand& callback, const CommandData& commandData, GameEntity executeCell,
                            GameEntity trigger)
{
    Execute(callback, commandData, trigger ? trigger.HUDPivot() : executeCell.position(), executeCell, trigger);
}

void CommandSystem::Execute(const OnCommand& callback, const CommandData& commandData, GameEntity trigger)
{
    Vec3 position = trigger.hasView() ? trigger.HUDPivot() : Vec3(0);
    const GameEntity cell = trigger.hasGrid() && trigger.grid().pivot ? trigger.grid().pivot : ClosestCell(position);
    // A position at the origin counts as unknown and gives way to the cell's. This also applies to
    // a trigger whose pivot really lies there.
    if (cell && SqrMagnitude(position) < kFloatEpsilon)
        position = cell.position();
    Execute(callback, commandData, position, cell, trigger);
}

void CommandSystem::Execute(const OnCommand& callback, std::string_view commandId, Vec3 executePos,
                            GameEntity executeCell, GameEntity trigger)
{
    if (const auto record = FindRecord(commandId))
        Execute(callback, *record, executePos, executeCell, trigger);
}

void CommandSystem::Execute(const OnCommand& callback, std::string_view commandId, Vec3 executePos, GameEntity trigger)
{
    if (const auto record = FindRecord(commandId))
        Execute(callback, *record, executePos, trigger);
}

void CommandSystem::Execute(const OnCommand& callback, std::string_view commandId, GameEntity executeCell,
                            GameEntity trigger)
{
    if (const auto record = FindRecord(commandId))
        Execute(callback, *record, executeCell, trigger);
}

void CommandSystem::Execute(const OnCommand& callback, std::string_view commandId, GameEntity trigger)
{
    if (const auto record = FindRecord(commandId))
        Execute(callback, *record, trigger);
}

void CommandSystem::DestroyAfter(GameEntity entity, const std::function<void()>& lastWords)
{
    // The entity's destroy command may lead back here for the same entity. Finding it in dying
    // ends that recursion.
    if (!entity || entity.isBeingDestroyed() || Contains(dying, entity))
        return;

    dying.push_back(entity);
    // Nested calls finish in reverse order, so the last entry is this call's own. It is removed
    // after Destroy, which therefore still runs with the entity listed.
    const OnExit forget{[this] { dying.pop_back(); }};
    Guard("A destroy command", lastWords);
    // Checked again, since the last words may have destroyed the entity by another way.
    if (entity)
        entity.Destroy();
}

Ptr<const CommandData> CommandSystem::FindRecord(std::string_view commandId) const
{
    // Design rows leave an id empty to mean no command, so this is not logged as an error.
    if (commandId.empty())
        return nullptr;
    const auto record = database->Get<CommandData>(commandId);
    if (!record)
        LogWrapper::Error("[{0}] No command with id \"{1}\"", kName, commandId);
    return record;
}

GameEntity CommandSystem::ClosestCell(Vec3 position) const
{
    return gridService->GetClosestCell(position);
}

} // namespace saltmarrow
