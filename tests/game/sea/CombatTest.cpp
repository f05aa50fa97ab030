/*
 * Checks sea combat at two levels: some tests land a single hit directly through Strike, others
 * step the whole game and let ships aim, fire, flee and sink by themselves. Damage is written to
 * ship stats, and the tests read it back from there, from Player(), from AI state or from
 * analytics counters. The arena tests set hit points to zero by hand and step, so that the order
 * of sinkings is exact.
 */
#include "game/core/analytics/AnalyticTracker.h"
#include "game/screens/GUIStates.h"
#include "game/screens/dialogs/PlayerShipRespawnPanelSystem.h"
#include "game/sea/combat/BulletHitSystem.h"
#include "game/sea/combat/WeaponShooterSystem.h"
#include "tests/game/sea/SeaTest.h"

namespace saltmarrow {

namespace {

class CombatTest : public OpenWaterTest {
protected:
    static WeaponStatsData Gun(float damage = 10)
    {
        // Works on a copy of the weapon data, so changes stay local to one test. With inaccuracy
        // and critical chance at zero, a hit deals exactly the given damage.
        WeaponStatsData gun = *Data().GetWeaponStatsData("weapon_1_0");
        gun.damage = damage;
        gun.inaccuracy = gun.criticalChance = 0;
        return gun;
    }

    static bool Strike(GameEntity target, GameEntity shooter, const WeaponStatsData& gun = Gun())
    {
        // Start and end are both the target's position, so there is no flight to wait for and the
        // hit resolves within this call.
        const GameEntity bullet =
            Resolve<FactoryEntity>().CreateBullet(target.position(), target.position(), shooter, gun);
        const bool hasHit = Resolve<BulletHitSystem>().DoAOEDamage(bullet);
        bullet.Destroy();
        return hasHit;
    }
};

TEST_F(CombatTest, ArmorTakesAHitWholeOrNotAtAll)
{
    // A hit that armor can cover costs only armor; a larger one empties it and takes its full
    // damage from the hull. So 10 against 10 leaves 100 hp, while 11 leaves 89, not 99. A critical
    // chance of 1.1 makes every roll succeed and doubles damage: 4 takes 8 armor, and 6 becomes 12
    // and leaves 88. The 500 case shows that hp stops at 0.
    const struct {
        float damage, criticalChance, armorLeft, hpLeft;
    } cases[] = {{10, 0, 0, 100}, {11, 0, 0, 89}, {4, 1.1f, 2, 100}, {6, 1.1f, 0, 88}, {500, 0, 0, 0}};
    for (const auto& each : cases) {
        ZoneObjectStatsComponent& stats = Ship().zoneObjectStats();
        stats.hp = 100;
        stats.armor = 10;
        WeaponStatsData gun = Gun(each.damage);
        gun.criticalChance = each.criticalChance;
        ASSERT_TRUE(Strike(Ship(), {}, gun));
        EXPECT_EQ(Player().currentShipArmor, each.armorLeft) << each.damage;
        EXPECT_EQ(Player().currentShipHp, each.hpLeft) << each.damage;
    }
    // The doubled 6 from the fourth case is shown as 12, the damage after the critical.
    EXPECT_TRUE(Shows("-12"));
}

TEST_F(CombatTest, BulletsSpareAlliesOnlyWhileTheShooterFloats)
{
    const GameEntity shooter = Launch("company_cutter", 20, 0);
    const GameEntity ally = Launch("company_barge", 20, 5);
    EXPECT_FALSE(Strike(shooter, shooter));
    EXPECT_FALSE(Strike(ally, shooter));
    shooter.Destroy();
    // The handle now refers to a destroyed ship, which no longer protects its allies.
    EXPECT_TRUE(Strike(ally, shooter));
    Step(2);
    EXPECT_EQ(ally.aIShip().currentState, AIShipState::ROAMING) << "there is nobody left to run from";
}

TEST_F(CombatTest, AWeaponAimsWithinItsRangeAndShape)
{
    const GameEntity enemy = Launch("company_barge", 0, 0);
    // With range 6, a circle takes 4 but not 6, so the limit itself is out. The cone reaches both
    // ways along z, and {-4, 0, 3} fails on angle alone, being only 5 away. Other shapes find no
    // target.
    const struct {
        const char* shape;
        Vec3 offset;
        bool isTarget;
    } cases[] = {{"CONE", {0, 0, 4}, true},    {"CONE", {-2, 0, -4}, true}, {"CONE", {-4, 0, 3}, false},
                 {"CONE", {4, 0, 0}, false},   {"CIRCLE", {4, 0, 0}, true}, {"CIRCLE", {6, 0, 0}, false},
                 {"SQUARE", {0, 0, 4}, false}, {"", {0, 0, 4}, false}};
    for (const auto& each : cases) {
        WeaponStatsData gun = Gun();
        gun.range = 6;
        gun.aimZoneShape = each.shape;
        enemy.SetPosition(Ship().position() + each.offset);
        EXPECT_EQ(WeaponShooterSystem::GetEntityInWeaponRange(Ship(), gun) == enemy, each.isTarget)
            << each.shape << each.offset.x;
    }
}

TEST_F(CombatTest, GunsFireOneAtATimeAndSinkAShipThatLeavesItsCargo)
{
    const GameEntity skiff = Launch("company_skiff", 0, 4);
    Ship().ReplaceWeapons({{Weapon(Gun(), 1), Weapon(Gun(), 1)}});
    Step();
    EXPECT_EQ(Entities(GameMatcher::Bullet).size(), 1u);
    EXPECT_EQ(skiff.aIShip().lastHitter, Ship());

    ASSERT_TRUE(StepUntil([&] { return !skiff; }, 2));
    EXPECT_EQ(AnalyticTracker::NonArmedShipKilled, 1);
    // Two hits of 10 add up to this.
    EXPECT_EQ(AnalyticTracker::DamageDealt, 20);
    EXPECT_EQ(Resolve<SceneSystem>().GetAllEntitiesWithType("flotsam").size(), 1u);
    EXPECT_TRUE(Entities(GameMatcher::Bullet).empty());
}

TEST_F(CombatTest, ShipsOutOfSightHoldTheirFire)
{
    const GameEntity cutter = Launch("company_cutter", 60, 0);
    // Range 100 covers the distance of 60 and a circle covers every bearing, so neither can be
    // what keeps the gun silent.
    cutter.weapons().weapons[0].baseStats.range = 100;
    cutter.weapons().weapons[0].baseStats.aimZoneShape = "CIRCLE";
    StepSeconds(1);
    EXPECT_TRUE(Entities(GameMatcher::Bullet).empty());
}

TEST_F(CombatTest, AFighterComesAlongsideTheBowAndGivesUpWhenOutrun)
{
    const GameEntity cutter = Launch("company_cutter", 3, 7);
    Strike(cutter, Ship());
    Step();
    // Measured relative to the player's ship, since the station is a place beside it and not a
    // fixed point at sea.
    const Vec3 station = cutter.aIShip().moveToPosition - Ship().position();
    EXPECT_TRUE(station.x >= -3 && station.x <= -2 && station.z >= 2 && station.z <= 4);
    EXPECT_TRUE(Resolve<SceneSystem>().IsPlayerShipUnderAttack());
    EXPECT_TRUE(StepUntil([] { return Player().currentShipHp < 100; }, 15));

    Ship().SetXPosition(Ship().xPosition() + 60);
    StepSeconds(4);
    EXPECT_FALSE(Resolve<SceneSystem>().IsPlayerShipUnderAttack());
}

TEST_F(CombatTest, PreyRunsFromItsAttackerUnlessLandIsInTheWayAndCalmsDown)
{
    const GameEntity barge = Launch("company_barge", 0, 4);
    const auto fleesNorth = [&] {
        // One damage provokes the barge without sinking it, and each call provokes it afresh, so
        // the second answer takes the rocks into account.
        Strike(barge, Ship(), Gun(1));
        Step();
        return barge.zoneObjectStats().targetDirection->z > 0;
    };
    EXPECT_TRUE(fleesNorth());
    Launch("sea_rocks", 0, 9);
    EXPECT_FALSE(fleesNorth());

    StepSeconds(Data().GetAIConfig()->aiFleeFightMaxTime + 0.1f);
    EXPECT_EQ(barge.aIShip().currentState, AIShipState::ROAMING);
}

TEST_F(CombatTest, AShipSmokesBelowFortyPercent)
{
    // Exactly 40 does not smoke, and 41 after 39.9 shows that the smoke also goes out again.
    for (float hp : {40.0f, 39.9f, 41.0f}) {
        Ship().zoneObjectStats().hp = hp;
        Step();
        EXPECT_EQ(Ship().GetPivot("smoke_fx")->ActiveSelf(), hp < 40) << hp;
    }
}

TEST_F(CombatTest, AShipRightOnTopOfItsAttackerKeepsASoundCourse)
{
    const GameEntity prey = Launch("company_barge", 0, 0);
    ASSERT_TRUE(Strike(prey, Ship(), Gun(1)));
    StepSeconds(1);
    // With no distance between the ships there is no direction to normalise. A NaN in any
    // component carries through the sum into the magnitude, so one check covers position and
    // angles.
    for (GameEntity ship : {Ship(), prey})
        EXPECT_TRUE(std::isfinite(Magnitude(ship.position() + ship.localEulerAngles()))) << ship.objectId();
}

TEST_F(SeaTest, WhenBothShipsSinkInTheArenaThePlayerWinsAndCanSailAgain)
{
    // 0 sinks both ships in the same step; 10 lets the player's ship go down first, and the result
    // must still be a victory.
    for (int framesApart : {0, 10}) {
        SCOPED_TRACE(framesApart);
        Travel("arena_level_1");
        Ship().zoneObjectStats().hp = Player().currentShipHp = 0;
        Step(framesApart);
        Find("rival_pip").zoneObjectStats().hp = 0;
        Step();
        EXPECT_TRUE(Gui().IsInState(GUIStates::kArenaVictory));

        Travel(kZone);
        ASSERT_TRUE(Ship());
        EXPECT_FLOAT_EQ(Ship().zoneObjectStats().hp,
                        Player().maxShipExtendedHp() * PlayerShipRespawnPanelSystem::kHpShareAfterSinking);
    }
}

TEST_F(SeaTest, WinningAnArenaInTheFrameThatAnotherShipSinksIsSafe)
{
    Travel("arena_level_1");
    EXPECT_EQ(Ship().position(), Find("arena_start").position());
    Find("rival_pip").zoneObjectStats().hp = 0;
    // Both ships reach zero before the single Step, so the arena is won in the same frame in which
    // the cutter is removed.
    Resolve<FactoryEntity>().CreateZoneObject("company_cutter", "arena_level_1").zoneObjectStats().hp = 0;
    Step();
    EXPECT_EQ(CountOf("rival_pip") + CountOf("company_cutter"), 0);
}

} // namespace

} // namespace saltmarrow
