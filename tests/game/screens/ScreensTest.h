// The fixture of the screens' tests: a new game whose HUDs have had time to fill.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/components/Components.h"
#include "game/core/data/Records.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/screens/GUIStates.h"
#include "game/screens/bindings/BindingKeys.h"
#include "tests/game/support/PlayTest.h"

namespace saltmarrow {

class ScreensTest : public PlayTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlayTest::SetUp());
        Step(2);
    }

    static int& PirateLevel() { return Data().GetProgressionData()->pirateLevel; }
    static std::string Bound(const char* key)
    {
        return Resolve<DataBindingService>().GetData<std::string>(key)->value();
    }

    // The title of the yes/no dialog; empty while it is closed.
    static std::string Question()
    {
        const char* panel = "generic_yes_no_panel";
        return IsOpen(panel) ? View(panel, "title")->GetComponent<Label>()->Text() : "";
    }
};

} // namespace saltmarrow
