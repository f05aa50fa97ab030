// The fixture of the screens' tests: a new game on its first island, with the tutorials behind it.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/screens/GUIStates.h"
#include "game/screens/bindings/BindingKeys.h"
#include "tests/game/support/GameTest.h"

namespace saltmarrow {

class ScreensTest : public GameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GameTest::SetUp());
        Gui().ClosePanelView("intro_tutorial_panel");
        TutorialService::CompleteAllTutorials();
        Step(2);
    }

    static GUIService& Gui() { return Resolve<GUIService>(); }
    static CurrencyData& Purse() { return *Data().GetCurrencyData(); }
    static int& PirateLevel() { return Data().GetProgressionData()->pirateLevel; }
    static std::string Bound(const char* key) { return Resolve<DataBindingService>().GetData<std::string>(key)->value(); }

    static ObjectRef View(const char* panel, const char* id) { return Gui().GetPanelView(panel)->ViewObject(id); }
    static bool IsOpen(const char* panel) { return Gui().GetPanelView(panel)->Object()->ActiveSelf(); }
    static void Click(const char* panel, const char* id) { View(panel, id)->GetComponent<Button>()->Click(); }
    // The title of the yes/no dialog; empty while it is closed.
    static std::string Question()
    {
        const char* panel = "generic_yes_no_panel";
        return IsOpen(panel) ? View(panel, "title")->GetComponent<Label>()->Text() : "";
    }

    static std::vector<GameEntity> All(const std::string& objectId)
    {
        return Resolve<SceneSystem>().GetAllEntitiesWithObjectId(objectId);
    }

    GameEntity Spawn(const std::string& objectId)
    {
        const CommandData spawn{.type = Constants::COMMAND_SPAWN_ON_GRID, .output = objectId, .count = 1};
        Resolve<CommandSystem>().Execute({}, spawn, GameEntity());
        StepSeconds(1);
        return All(objectId).at(All(objectId).size() - 1);
    }

    void Travel(const std::string& levelId)
    {
        Resolve<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId);
        StepSeconds(2);
        ASSERT_EQ(Player().currentLevelId, levelId);
    }
};

} // namespace saltmarrow
