// The fixture of the sea tests: a new game with the first seaworthy ship.
#pragma once

#include "game/framework/factory/FactoryEntity.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"
#include "tests/game/support/PlayTest.h"

namespace saltmarrow {

// Gives each sea test its ship and short ways to the save, the settings and the zone loader. Tests
// that need islands use it directly.
class SeaTest : public PlayTest {
protected:
    static constexpr char kZone[] = "zone_level_0";

    void SetUp() override
    {
        // A fatal failure leaves only the function it happens in, so without this the set-up would
        // carry on with a game that did not start.
        ASSERT_NO_FATAL_FAILURE(PlayTest::SetUp());
        Run("launch_ship_1");
    }

    static ZoneLevelObjectsLoaderSystem& Loader() { return Resolve<ZoneLevelObjectsLoaderSystem>(); }
    static ProgressionData& Progress() { return *Data().GetProgressionData(); }
    // Casts away const so that a test can change the very settings the game reads.
    static GameConfig& Config() { return const_cast<GameConfig&>(*Data().GetGameConfig()); }
    // Looked up anew on each call, so it still gives the right ship after one was destroyed and
    // spawned again.
    static GameEntity Ship() { return Resolve<SceneSystem>().GetPlayerShip(); }
};

// The player's ship alone on the water, with its bow to the west.
class OpenWaterTest : public SeaTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SeaTest::SetUp());
        // Set before travelling, so that no cloud is there to mend the ship.
        Config().maxCloudAmount = 0;
        Travel(kZone);
        for (GameEntity object : Entities(GameMatcher::PersistZoneObject))
            object.Destroy();
        Ship().SetLocalEulerAngles(Vec3(0));
    }

    static GameEntity Launch(const std::string& objectId, float east, float north)
    {
        const GameEntity object = Resolve<FactoryEntity>().CreateZoneObject(objectId, kZone);
        // The offset counts from where the ship is now; the object does not follow it later.
        object.SetPosition(Ship().position() + Vec3(east, 0, north));
        // Keeps a sailing ship from heading back to the place where it was created.
        if (object.hasAIShip())
            object.aIShip().spawnPos = object.aIShip().moveToPosition = object.position();
        return object;
    }
};

} // namespace saltmarrow
