/*
 * Registers the classes for loading, commands, saving, migration and timed clean-up with the
 * catalogue, which stores a resolver under each class name for the system groups to use later.
 */
#include "game/core/startup/bindings/Bindings.h"

#include "game/core/commands/CommandSystem.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/loading/AsyncDataLoader.h"
#include "game/core/migration/DataMigratorBlock0_3_0to0_3_1.h"
#include "game/core/migration/DataVersionService.h"
#include "game/core/save/DefaultDataSetupSystem.h"
#include "game/core/save/SaveNoticeSystem.h"
#include "game/core/time/GameBackgroundCalculator.h"
#include "game/core/triggers/AutoDestroySystem.h"
#include "game/core/triggers/TapCommandSystem.h"
#include "game/core/triggers/TimedCommandSystem.h"
#include "game/debug/DebugOptions.h"
#include "game/debug/ShortcutSystem.h"

namespace saltmarrow {

void BindCoreSystems(SystemCatalogue& catalogue)
{
    catalogue.Single<AsyncDataLoader>();
    catalogue.Single<DataProviderSystem>();
    catalogue.Single<SceneSystem>();
    catalogue.Single<CommandSystem>();
    catalogue.Single<TapCommandSystem>();
    catalogue.Single<TimedCommandSystem>();
    // Each resolution makes a new object, so two groups that name this system do not share its
    // fields.
    catalogue.PerResolution<AutoDestroySystem>();
    catalogue.Single<GameBackgroundCalculator>();
    catalogue.Single<DefaultDataSetupSystem>();
    catalogue.Single<SaveNoticeSystem>();
    catalogue.Single<DataVersionService>();
    catalogue.PerResolution<DataMigratorBlock0_3_0to0_3_1>();
#ifdef SALTMARROW_DEBUG_TOOLS
    // These two names are known only in builds that define SALTMARROW_DEBUG_TOOLS. Elsewhere
    // Resolve throws for them, so a list that names them needs the same condition.
    catalogue.Single<DebugOptions>();
    catalogue.Single<ShortcutSystem>();
#endif
}

} // namespace saltmarrow
