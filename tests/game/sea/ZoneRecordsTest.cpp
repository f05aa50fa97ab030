/*
 * Checks that a zone's stored record and its live entities agree. Cases sail into the zone, change
 * it there or through the loader while ashore, and sail in again. Find and CountOf look at the
 * live zone, Stored and StoredCount at the record, so a case can tell which one a change reached.
 * Moving the wall clock lets spawners catch up; timer arithmetic and fog have their own cases.
 */
#include "game/core/utils/GameUtils.h"
#include "game/sea/zones/WorldPanelForegroundSystem.h"
#include "game/sea/zones/ZoneTimers.h"
#include "tests/game/sea/SeaTest.h"

namespace saltmarrow {

namespace {

class ZoneRecordsTest : public SeaTest {
protected:
    static Ptr<RuntimeLevelData> Level()
    {
        return GameUtils::GetRuntimeLevelData(Database(), Resolve<LevelPersistentSystem>(), kZone);
    }
    // Gives the stored entry itself, not a copy: one case renames an object through it, another
    // compares it with the record that AddObjectInZone returns.
    static Ptr<RuntimeZoneObjectData> Stored(const std::string& id)
    {
        return FindEntry(Level()->runtimeZoneObjects, [&](const RuntimeZoneObjectData& each) { return each.id == id; });
    }
    static int StoredCount(const std::string& id) { return Loader().GetObjectCount(kZone, id); }

    // Progress is changed before the loader is told, since an area needs both the level and the
    // unlocking to open. Callers run this before the zone has a record, ashore with one, or at
    // sea.
    static void OpenSecondArea()
    {
        Progress().pirateLevel = 3;
        Progress().zoneAreasUnlocked[kZone].push_back("ZoneObjects_1");
        Loader().OnZoneAreaUnlockedEvent(kZone, "ZoneObjects_1");
    }

    // Exact counts catch an area added twice, by the unlocking and again by the visit. fog_0_2
    // stays because ZoneObjects_2 is still shut.
    static void ExpectSecondAreaOnce()
    {
        EXPECT_EQ(CountOf("island_cotton"), 1);
        EXPECT_EQ(CountOf("company_cutter"), 2);
        EXPECT_EQ(CountOf("fog_0_1"), 0);
        EXPECT_EQ(CountOf("fog_0_2"), 1);
    }
};

TEST(ZoneTimersTest, CatchUpCountsWholePeriodsUpToALimit)
{
    // With 4 left, 105 elapsed give 4 - 105 = -101, and eleven periods of 10 bring that back to 9.
    // At the limit of 100 repeats the remaining time stays as it was: in the last case a period of
    // 1 could not otherwise leave 4. Negative elapsed time or a period of 0 changes nothing.
    const struct {
        float maxTime;
        double elapsed;
        int repeats;
        float remaining;
    } cases[] = {{10, 105, 11, 9}, {10, 3, 0, 1}, {10, 5000, 100, 4},
                 {10, -25, 0, 4},  {0, 50, 0, 4}, {1, 1e12, 100, 4}};
    for (const auto& each : cases) {
        TimedCommandComponent timer{.remainingTime = 4, .maxTime = each.maxTime};
        CatchUpTimer(timer, each.elapsed);
        EXPECT_EQ(timer.repeatCommand, each.repeats) << each.elapsed;
        EXPECT_FLOAT_EQ(timer.remainingTime, each.remaining) << each.elapsed;
    }
}

TEST_F(ZoneRecordsTest, AFirstVisitBuildsOpenAreasAndHidesTheRest)
{
    Progress().pirateLevel = 3;                                     // reached, but not unlocked
    Progress().zoneAreasUnlocked[kZone].push_back("ZoneObjects_2"); // unlocked, but not reached
    Travel(kZone);

    EXPECT_EQ(CountOf("island_knotting"), 1);
    EXPECT_EQ(CountOf("sea_fish"), 4);
    EXPECT_EQ(CountOf("fog_0_0"), 0);
    EXPECT_EQ(CountOf("fog_0_1") + CountOf("fog_0_2"), 2);
    EXPECT_EQ(CountOf("island_cotton") + CountOf("island_clinker"), 0);
    EXPECT_EQ(CountOf("sea_sloop") + CountOf("sea_brig"), 1) << "the start tiles are no ships";
}

TEST_F(ZoneRecordsTest, AnAreaOpenedBeforeTheZoneHasARecordAppearsOnce)
{
    Database().Clear(LevelRecordKey(kZone), false);
    OpenSecondArea();
    Travel(kZone);
    ExpectSecondAreaOnce();
}

TEST_F(ZoneRecordsTest, AnAreaOpenedFromAshoreGoesIntoTheRecord)
{
    Progress().pirateLevel = 3;
    // The record must exist before the area opens; otherwise the visit could pass by building the
    // zone from scratch.
    ASSERT_EQ(StoredCount("fog_0_1"), 1);
    EXPECT_EQ(StoredCount("sea_sloop"), 0);
    EXPECT_EQ(Vec3(Stored("camp")->AISpawnPos), Vec3(Stored("camp")->worldPos));
    OpenSecondArea();
    Travel(kZone);
    ExpectSecondAreaOnce();
}

TEST_F(ZoneRecordsTest, AnAreaOpenedAtSeaAppearsAtOnce)
{
    Travel(kZone);
    OpenSecondArea();
    ExpectSecondAreaOnce();
}

TEST_F(ZoneRecordsTest, AZoneComesBackAsItWasLeftWithItsSpawnersCaughtUp)
{
    Travel(kZone);
    const GameEntity skiff = Find("company_skiff");
    skiff.zoneObjectStats().hp = 7;
    skiff.zoneObjectStats().DisplayName = "Leaky Susan";
    skiff.AddThiefZoneObject({42});
    const std::int64_t skiffId = skiff.uniqueId();
    const Vec3 home = skiff.aIShip().spawnPos;
    // Three of the four fish go. An immediate return finds the one left, and the group is full
    // again only after an hour on the wall clock.
    for (int i = 0; i < 3; ++i) {
        Find("sea_fish").SetDestroyZoneEntity(true);
        Find("sea_fish").Destroy();
    }

    Travel("island_level_0");
    Travel(kZone);
    const GameEntity restored = Find("company_skiff");
    EXPECT_EQ(restored.uniqueId(), skiffId);
    EXPECT_EQ(restored.zoneObjectStats().hp, 7);
    EXPECT_EQ(restored.zoneObjectStats().DisplayName, "Leaky Susan");
    EXPECT_EQ(restored.thiefZoneObject().uniqueId, 42);
    EXPECT_EQ(restored.aIShip().spawnPos, home);
    EXPECT_EQ(CountOf("sea_fish"), 1);

    Travel("island_level_0");
    WallClock::Advance(3600);
    Travel(kZone);
    EXPECT_EQ(CountOf("sea_fish"), 4);
}

TEST_F(ZoneRecordsTest, AStoredSpawnerRefillsUpToItsSizeAndStops)
{
    Travel(kZone);
    Travel("island_level_0");
    while (Loader().RemoveZoneObject(kZone, "sea_fish")) {
    }
    const Ptr<RuntimeZoneObjectData> spawner = Stored("spawner_fish");
    EXPECT_TRUE(spawner->isGroupSpawnerEmpty && spawner->timedCommEnabled);

    // Two and a half periods give two fish. The second update has no whole period left to count
    // and must add none. The timer stays on while the group is short of four.
    WallClock::Advance(spawner->maxTime * 2.5);
    Loader().UpdateZoneObjects(kZone);
    Loader().UpdateZoneObjects(kZone);
    EXPECT_EQ(StoredCount("sea_fish"), 2);
    EXPECT_TRUE(spawner->timedCommEnabled && !spawner->isGroupSpawnerEmpty);

    // However many periods a day holds, the group stops at four and its timer is switched off.
    WallClock::Advance(86400);
    Loader().UpdateZoneObjects(kZone);
    EXPECT_EQ(StoredCount("sea_fish"), 4);
    EXPECT_EQ(spawner->groupContainedUniqueIds.size(), 4u);
    EXPECT_FALSE(spawner->timedCommEnabled);
    EXPECT_LT(Distance(Vec3(Stored("sea_fish")->worldPos), Vec3(spawner->worldPos)), 7.1f);
}

TEST_F(ZoneRecordsTest, AddedObjectsAreTheStoredRecordsAndGroupsGoWithTheirLastMember)
{
    const auto near = Loader().AddObjectInZone("flotsam_chest", kZone, "camp", 5);
    EXPECT_EQ(near.anchorId, "camp");
    EXPECT_EQ(near.record, Stored("flotsam_chest"));
    EXPECT_NEAR(Distance(Vec3(near.record->worldPos), Vec3(Stored("camp")->worldPos)), 5, 0.01);

    // A distance of 5000 would lead far out of the zone, so the ship's place must be brought back
    // within its bounds.
    const Vec3 ship = Loader().AddObjectInZone("thief_ship", kZone, "camp", 5000).record->AISpawnPos;
    EXPECT_TRUE(ship.x >= 4 && ship.x <= 140 && ship.z <= -4 && ship.z >= -108);

    EXPECT_FALSE(Loader().AddObjectInZone("", kZone, "camp", 5).record);
    EXPECT_FALSE(Loader().AddObjectInZoneNerbyType("thief_ship", kZone, "camp", {"camp"}, 5).record);

    // The group has two raiders: its own record outlives the first removal and goes with the
    // second.
    Loader().AddObjectInZone("bandit_group", kZone, Vec3(30, 0, -70));
    EXPECT_TRUE(Loader().RemoveZoneObject(kZone, "bandit_raider"));
    EXPECT_EQ(StoredCount("bandit_group"), 1);
    EXPECT_TRUE(Loader().RemoveZoneObject(kZone, "bandit_raider"));
    EXPECT_EQ(StoredCount("bandit_group"), 0);
}

TEST_F(ZoneRecordsTest, ASavedObjectThatTheGameNoLongerKnowsIsDropped)
{
    Stored("sea_rocks")->id = "sea_serpent";
    Travel(kZone);
    EXPECT_EQ(CountOf("sea_rocks"), 2);
    EXPECT_EQ(CountOf("camp"), 1);
}

TEST_F(ZoneRecordsTest, BanditsAndCastawaysWaitUntilThePlayerHasLeftTheZone)
{
    Travel(kZone);
    ASSERT_EQ(Player().zoneRescueEncounter.size(), 1u);
    EXPECT_NEAR(Player().zoneRescueEncounter[0]->refreshTime, 120, 2);
    // The minimum of 5 exceeds the number of islands, so the two groups found at the end show that
    // the islands set the limit.
    Config().minBanditCountPerZone = 5;
    Progress().completedZoneLevels.push_back(kZone);
    Player().banditResetTime = Player().zoneRescueEncounter[0]->refreshTime = 0;
    Step(5);

    Travel("island_level_0");
    EXPECT_GT(Player().banditResetTime, 0);
    EXPECT_GT(Player().zoneRescueEncounter[0]->refreshTime, 120);
    // The timer runs out a second time, now ashore, yet the zone must hold one castaway, not two.
    Player().zoneRescueEncounter[0]->refreshTime = 0;
    Step();

    Travel(kZone);
    EXPECT_EQ(CountOf("bandit_group"), 2) << "one for each island";
    EXPECT_EQ(CountOf("flotsam_castaway"), 1);
}

TEST_F(ZoneRecordsTest, TheFogClearsAlongTheWayAndIsSaved)
{
    const auto makeFog = [] {
        auto fog = std::make_unique<WorldPanelForegroundSystem>();
        fog->templateTexture = MakePtr(Texture(360, 280, Color()));
        fog->Initialize();
        return fog;
    };
    // At 2.5 pixels to a world unit, 360 by 280 pixels cover 144 by 112 units. As z is negative in
    // the zone, {130, 0, -10} reads pixel (325, -25). Alpha 1 is untouched fog.
    const auto alphaAt = [](const WorldPanelForegroundSystem& fog, Vec3 world) {
        return fog.GetTexture()->GetPixel(TruncToInt(world.x * 2.5f), TruncToInt(world.z * 2.5f)).a;
    };

    auto fog = makeFog();
    Travel(kZone);
    const Vec3 ship = Ship().position();
    const Vec3 island = Find("island_knotting").position();
    fog->Execute();
    EXPECT_LT(alphaAt(*fog, ship), 0.1f);
    EXPECT_EQ(alphaAt(*fog, island), 1);

    // This fog starts from the template again and the test never calls its Execute, so its clear
    // spots come from the save or the voyage.
    fog = makeFog();
    Travel("island_level_1");
    EXPECT_LT(alphaAt(*fog, ship), 0.1f);
    EXPECT_LT(alphaAt(*fog, island), 0.1f);
    EXPECT_EQ(alphaAt(*fog, {130, 0, -10}), 1);
}

} // namespace

} // namespace saltmarrow
