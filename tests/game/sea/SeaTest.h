// The fixture of the sea tests: a new game with the first seaworthy ship, and its tutorials out of the way.
#pragma once

#include "engine/base/Lists.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"
#include "tests/game/support/GameTest.h"

namespace saltmarrow {

class SeaTest : public GameTest {
protected:
    static constexpr char kZone[] = "zone_level_0";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GameTest::SetUp());
        TutorialService::CompleteAllTutorials();
        Resolve<GUIService>().ClosePanelView("intro_tutorial_panel");
        Run("launch_ship_1");
    }

    static ZoneLevelObjectsLoaderSystem& Loader() { return Resolve<ZoneLevelObjectsLoaderSystem>(); }
    static ProgressionData& Progress() { return *Data().GetProgressionData(); }
    static GameConfig& Config() { return const_cast<GameConfig&>(*Data().GetGameConfig()); }
    static GameEntity Ship() { return Resolve<SceneSystem>().GetPlayerShip(); }
    static GameEntity Find(const std::string& id) { return Resolve<SceneSystem>().GetEntityWithObjectId(id); }
    static int CountOf(const std::string& id) { return Count(Resolve<SceneSystem>().GetAllEntitiesWithObjectId(id)); }

    static void Run(const CommandData& record, GameEntity trigger = {})
    {
        Resolve<CommandSystem>().Execute({}, record, trigger);
    }
    static void Run(const char* commandId, GameEntity trigger = {})
    {
        Resolve<CommandSystem>().Execute({}, commandId, trigger);
    }

    static bool Shows(const std::string& text)
    {
        return std::ranges::any_of(Resolve<GUIService>().Canvas()->GetComponentsInChildren<Label>(),
                                   [&](Handle<Label> label) { return label->Text() == text; });
    }

    void GoTo(const std::string& levelId)
    {
        bool hasArrived = false;
        Resolve<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [&] { hasArrived = true; });
        ASSERT_TRUE(StepUntil([&] { return hasArrived; }));
        Step();
    }
};

// The player's ship alone on the water, with its bow to the west.
class OpenWaterTest : public SeaTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SeaTest::SetUp());
        Config().maxCloudAmount = 0;
        GoTo(kZone);
        for (GameEntity object : Entities(GameMatcher::PersistZoneObject))
            object.Destroy();
        Ship().SetLocalEulerAngles(Vec3(0));
    }

    static GameEntity Launch(const std::string& objectId, float east, float north)
    {
        const GameEntity object = Resolve<FactoryEntity>().CreateZoneObject(objectId, kZone);
        object.SetPosition(Ship().position() + Vec3(east, 0, north));
        if (object.hasAIShip())
            object.aIShip().spawnPos = object.aIShip().moveToPosition = object.position();
        return object;
    }
};

} // namespace saltmarrow
