// The fixture of the mission tests: a new game whose tutorials are out of the way.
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

class StoryTest : public GameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GameTest::SetUp());
        TutorialService::CompleteAllTutorials();
        Gui().ClosePanelView("intro_tutorial_panel");
    }

    static GUIService& Gui() { return Resolve<GUIService>(); }
    static MissionProgressionData& Chain() { return *Data().GetMissionProgressionData(); }
    static int CountOf(const std::string& id) { return Count(Resolve<SceneSystem>().GetAllEntitiesWithObjectId(id)); }
    static GameEntity Find(const std::string& id) { return Resolve<SceneSystem>().GetEntityWithObjectId(id); }

    static void Run(const CommandData& record, GameEntity trigger = {})
    {
        Resolve<CommandSystem>().Execute({}, record, trigger);
    }

    static ObjectRef Panel(const std::string& id) { return Gui().GetPanelView(id)->Object(); }
    static bool IsOpen(const std::string& id) { return Panel(id)->ActiveSelf(); }
    static void Click(ObjectRef button) { button->GetComponent<Button>()->Click(); }
    static void Click(const std::string& panel, const std::string& view)
    {
        Click(Gui().GetPanelView(panel)->ViewObject(view));
    }
    static bool Shows(const std::string& panel, const std::string& text)
    {
        const auto labels = Panel(panel)->GetComponentsInChildren<Label>();
        return IsOpen(panel) && std::ranges::any_of(labels, [&](auto label) { return label->Text() == text; });
    }

    // Makes the step current, and the player experienced enough for it.
    static MissionData& JumpTo(const std::string& stepId)
    {
        Chain().currentMissionStepId = stepId;
        Chain().currentMission = MakePtr(*Data().GetMissionDataFromStep(stepId));
        Data().GetProgressionData()->pirateLevel = Chain().currentMission->unlockShipLevel;
        return *Chain().currentMission;
    }

    void GoTo(const std::string& levelId)
    {
        Resolve<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId);
        ASSERT_TRUE(StepUntil([&] { return Player().currentLevelId == levelId && !IsOpen("loading"); }));
    }

    // Leaves no room for an object like this one.
    static void FillGridWith(const std::string& objectId)
    {
        const auto row = Database().Get<GridObjectDataExtension>(objectId);
        while (Resolve<GridService>().HasFreeSpace(row->positionOnTypeCells))
            Run(SpawnOnGridRecord(objectId));
    }
};

} // namespace saltmarrow
