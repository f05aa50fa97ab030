// The fixture of the mission tests: a new game that can be put at any step of the story.
#pragma once

#include "tests/game/support/PlayTest.h"

namespace saltmarrow {

class StoryTest : public PlayTest {
protected:
    static MissionProgressionData& Chain() { return *Data().GetMissionProgressionData(); }

    // Makes the step current, and the player experienced enough for it.
    static MissionData& JumpTo(const std::string& stepId)
    {
        Chain().currentMissionStepId = stepId;
        Chain().currentMission = MakePtr(*Data().GetMissionDataFromStep(stepId));
        Data().GetProgressionData()->pirateLevel = Chain().currentMission->unlockShipLevel;
        return *Chain().currentMission;
    }
};

} // namespace saltmarrow
