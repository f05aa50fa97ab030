// The fixture of tests that play: a new game on its first island, with the opening story and the tutorials behind it.
#pragma once

#include "engine/base/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "tests/game/support/GameTest.h"

namespace saltmarrow {

class PlayTest : public GameTest {
protected:
    void SetUp() override;

    static GUIService& Gui() { return Resolve<GUIService>(); }
    static GridService& Grid() { return Resolve<GridService>(); }
    static CommandSystem& Commands() { return Resolve<CommandSystem>(); }
    static CurrencyData& Purse() { return *Data().GetCurrencyData(); }

    // The objects of the level

    static std::vector<GameEntity> All(const std::string& objectId);
    static GameEntity Find(const std::string& objectId);
    static int CountOf(const std::string& objectId) { return Count(All(objectId)); }

    // Both return what the command spawned, if anything.
    static GameEntity Run(const CommandData& record, GameEntity trigger = {});
    static GameEntity Run(const char* commandId, GameEntity trigger = {});
    // Puts the object on the grid and lets it land.
    GameEntity Spawn(const std::string& objectId);
    // Leaves no room for an object like this one.
    static void FillGridWith(const std::string& objectId);
    // By way of the loading screen.
    void Travel(const std::string& levelId);

    // The interface

    static ObjectRef Panel(const std::string& panelId) { return Gui().GetPanelView(panelId)->Object(); }
    static ObjectRef View(const std::string& panelId, const std::string& viewId);
    static bool IsOpen(const std::string& panelId) { return Panel(panelId)->ActiveSelf(); }
    static void Click(ObjectRef button) { button->GetComponent<Button>()->Click(); }
    static void Click(const std::string& panelId, const std::string& viewId) { Click(View(panelId, viewId)); }
    // Whether a label has exactly that text: anywhere, or on one open panel.
    static bool Shows(const std::string& text);
    static bool Shows(const std::string& panelId, const std::string& text);
};

} // namespace saltmarrow
