/*
 * Tests picking sprites by a tap, queries against colliders, and the movement of bodies. Objects
 * come from a small catalogue of templates, and the expected positions follow from the sizes given
 * there. Colliders are laid out on the x and z axes, with y as height. Queries are checked
 * straight after a change, without a step between, while bodies move only as the engine steps.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Picking.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

#include <random>

namespace saltmarrow {
namespace {

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest()
    {
        // The expected numbers rest on these sizes: a ship reaches 1 along x and 0.5 along z from
        // its centre, a wall 0.005 along z, and an isle 2 all round. Only the ship has a body, and
        // the mist is a trigger, so it is found by queries but blocks nothing.
        WriteResource("Things.json", R"({ "catalogue": {
            "ship": { "Rigidbody": {}, "BoxCollider": { "size": [2, 1], "layer": "Ship" } },
            "wall": { "BoxCollider": { "size": [1, 0.01], "layer": "Wall" } },
            "isle": { "CircleCollider": { "radius": 2, "layer": "Isle" } },
            "mist": { "BoxCollider": { "size": 2, "layer": "Mist", "isTrigger": true } } } })");
    }

    static ObjectRef Put(const std::string& name, Vec3 position, float yaw = 0, Vec3 scale = Vec3(1))
    {
        const ObjectRef object = Template("Things#" + name).Instantiate();
        object->SetPosition(position);
        object->SetEulerAngles({0, yaw, 0});
        object->SetLocalScale(scale);
        return object;
    }

    static void Sail(ObjectRef ship, Vec3 velocity) { ship->GetComponent<Rigidbody>()->SetVelocity(velocity); }
};

TEST_F(PhysicsTest, ATapFindsTheFrontSpriteUnlessThatYields)
{
    WriteResource("Upright.json", R"({ "SpriteCollider": {}, "SpriteRenderer": { "sprite": "white_square" } })");
    const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const ObjectRef coin = Template("Upright").Instantiate();
    const ObjectRef tree = Template("Upright").Instantiate();
    // Both sprites stand at the origin, so the sorting order alone puts the tree in front.
    tree->GetComponent<SpriteRenderer>()->sortingOrder = 1;
    const Vec2 tap(camera->WorldToScreenPoint({}));
    EXPECT_EQ(Physics::Pick(*camera, tap), tree);

    tree->GetComponent<SpriteCollider>()->yields = true;
    EXPECT_EQ(Physics::Pick(*camera, tap), coin);
    // Yielding only gives way to another hit: with the coin ignored, the tree is picked again.
    EXPECT_EQ(Physics::Pick(*camera, tap, coin), tree);
}

// The pick keeps a list of each branch's sprites; whatever becomes of the tree, it must find what a plain walk finds.
TEST_F(PhysicsTest, APickFindsWhatAPlainWalkFindsWhileTheSceneChanges)
{
    WriteResource("Upright.json", R"({ "SpriteCollider": {}, "SpriteRenderer": { "sprite": "white_square" } })");
    WriteResource("Plain.json", R"({ "SpriteRenderer": { "sprite": "white_square" } })");
    const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // The fixed seed makes a failing round come back on the next run. Adding or removing a draw
    // anywhere below changes all that follows it.
    std::mt19937 random(11);
    const auto below = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto near = [&](float reach) { return std::uniform_real_distribution<float>(-reach, reach)(random); };
    std::vector<ObjectRef> made;
    const auto anyAlive = [&]() -> ObjectRef {
        // Destroyed objects are dropped here, so a null result means that none is left.
        std::erase_if(made, [](ObjectRef object) { return !object; });
        return made.empty() ? ObjectRef() : made[below(static_cast<int>(made.size()))];
    };
    const auto make = [&](const char* kind) {
        const ObjectRef object = Template(kind).Instantiate();
        // About a third become roots. The new object joins the list only afterwards, so it cannot
        // be drawn as its own parent.
        object->SetParent(below(3) == 0 ? ObjectRef() : anyAlive(), false);
        object->SetLocalPosition({near(2), near(1), near(2)});
        made.push_back(object);
    };
    const auto sprites = [&](ObjectRef object) { return object->GetComponentsInChildren<SpriteRenderer>(true); };

    // Each entry alters something a pick depends on: the tree, placement, activity, sprite shape,
    // sorting, colliders or the camera. The entries use anyAlive() without a null check, so the
    // caller must make sure that an object is left.
    const std::function<void()> changes[] = {
        [&] { make("Upright"); },
        [&] { make("Plain"); },
        [&] { anyAlive()->SetActive(below(3) != 0); },
        [&] {
            anyAlive()->SetLocalPosition({near(2), 0, near(2)});
        },
        [&] { anyAlive()->SetLocalScale(Vec3(0.5f + below(3), 1, 0.5f + below(3))); },
        [&] {
            anyAlive()->SetLocalEulerAngles({0, near(180), 0});
        },
        [&] {
            for (const Handle<SpriteRenderer>& sprite : sprites(anyAlive())) {
                sprite->offset = {near(30), near(30)};
                sprite->stretch = {near(2), near(2)};
                sprite->angle = near(180);
                sprite->flipX = below(2) == 0;
            }
        },
        [&] {
            const ObjectRef object = anyAlive(), parent = anyAlive();
            // Keeps an object from being moved below one of its own descendants, which would close
            // a loop in the tree.
            if (!parent->IsChildOf(object))
                object->SetParent(below(4) == 0 ? ObjectRef() : parent);
        },
        [&] { anyAlive()->SetSiblingIndex(below(3)); },
        [&] { anyAlive()->Destroy(); },
        [&] {
            for (const Handle<SpriteRenderer>& sprite : sprites(anyAlive())) {
                sprite->sortingOrder = below(3);
                sprite->sortingLayer = below(2) == 0 ? "Default" : "Ground";
            }
        },
        [&] {
            if (const auto all = sprites(anyAlive()); !all.empty())
                below(2) == 0 ? all.front()->Destroy() : all.front()->SetEnabled(below(2) == 0);
        },
        [&] {
            if (const Handle<SpriteCollider> upright = anyAlive()->GetComponentInChildren<SpriteCollider>(true)) {
                if (below(2) == 0)
                    upright->yields = !upright->yields;
                else
                    upright->SetEnabled(!upright->Enabled());
            }
        },
        [&] { anyAlive()->AddComponent<SpriteCollider>(); },
        [&] {
            camera->Object()->SetPosition({near(1), 0, near(1)});
        },
    };

    for (int i = 0; i < 30; ++i)
        make(i % 3 == 0 ? "Plain" : "Upright");
    int found = 0, asked = 0;
    for (int round = 0; round < 400; ++round) {
        // Makes one to four changes, since the count starts at 0 to 3 and runs down to 0.
        for (int change = below(4); change >= 0; --change) {
            if (anyAlive())
                changes[below(std::size(changes))]();
            else
                make("Upright");
        }
        // Most rounds pick without a step since the last change, so lists that are refreshed only
        // by a step would be caught.
        if (round % 7 == 0)
            Step();
        for (int point = 0; point < 12; ++point) {
            const ObjectRef ignored = below(5) == 0 ? anyAlive() : ObjectRef();
            const ObjectRef aim = anyAlive();
            // Nine of the twelve points aim at an object and land within 4 pixels of it on either
            // axis; points 0, 4 and 8 fall anywhere, to try misses as well.
            const Vec3 spot = aim && point % 4 != 0 ? aim->Position() : Vec3(near(3), 0, near(3));
            const Vec2 tap = Vec2(camera->WorldToScreenPoint(spot)) + Vec2(near(4), near(4));
            const ObjectRef quick = picking::PickSprite(*camera, tap, ignored);
            ASSERT_EQ(quick, picking::PickSpriteByWalk(*camera, tap, ignored)) << "round " << round;
            found += quick ? 1 : 0;
            ++asked;
        }
    }
    // The comparison would prove little if nearly every pick missed or every one hit. Of 4800
    // picks, more than 480 must find something and at least one must not.
    EXPECT_GT(found, asked / 10);
    EXPECT_LT(found, asked);
}

TEST_F(PhysicsTest, ALineMeetsTheNearestColliderThatPassesItsFilter)
{
    const ObjectRef isle = Put("isle", {20, 0, 0});
    const ObjectRef ship = Put("ship", {10, 0, 0}, 90);
    const ObjectRef mist = Put("mist", {5, 0, 0});
    // The line runs 3 above the colliders and still meets them, so height plays no part.
    const Vec3 start{0, 3, 0}, end{30, 3, 0};

    EXPECT_EQ(Physics::Linecast(start, end).value().object, mist);
    // Turned by 90 degrees, the ship reaches only 0.5 along x, so its near side is at 10 - 0.5 =
    // 9.5. The isle's is at 20 - 2 = 18.
    EXPECT_NEAR(Physics::Linecast(start, end, LayerMask::All(), Triggers::Ignore).value().point.x, 9.5, 1e-3);
    EXPECT_NEAR(Physics::Linecast(start, end, LayerMask::Of({"Isle", "Wall"})).value().point.x, 18, 1e-3);
    // A line that starts inside a collider passes over it and goes on to the next.
    EXPECT_EQ(Physics::Linecast(ship->Position(), end).value().object, isle);
    // The mist begins at 5 - 1 = 4, just beyond this end. The line of no length meets nothing, and
    // the one at z = 2.1 clears even the isle, which reaches 2.
    EXPECT_FALSE(Physics::Linecast(start, {3.9f, 0, 0}));
    EXPECT_FALSE(Physics::Linecast(start, start));
    EXPECT_FALSE(Physics::Linecast({0, 0, 2.1f}, {30, 0, 2.1f}));
}

TEST_F(PhysicsTest, QueriesSeeChangesMadeInTheSameFrame)
{
    const ObjectRef fleet = SceneObject::Create("Fleet");
    const ObjectRef ship = Put("ship", {0, 0, 0});
    // The sphere is so small that it acts as a point; 0.9 lies within the ship's reach of 1.
    const auto touchedAt = [](float x) { return Physics::OverlapSphere({x, 0, 0}, kFloatEpsilon).size(); };
    ship->SetParent(fleet);
    EXPECT_EQ(touchedAt(0.9f), 1u);

    fleet->SetPosition({-100, 0, 0});
    EXPECT_EQ(touchedAt(0), 0u);
    EXPECT_EQ(touchedAt(-100), 1u);
    // Scaled this far, the ship reaches from -100 to 4900 along x, so one collider spans a great
    // stretch of the world.
    ship->SetLocalScale({5000, 1, 1});
    EXPECT_EQ(touchedAt(4000), 1u);
    ship->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(touchedAt(-100), 0u);
    ship->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1e6f).size(), 1u);
    // Destroying the parent must take the ship out of the queries at once, before any step.
    fleet->Destroy();
    EXPECT_EQ(touchedAt(-100), 0u);
}

TEST_F(PhysicsTest, ABodySlidesAlongAWallOfManyPiecesAndLeavesItFreely)
{
    // The pieces are 1 wide and 1 apart, so they meet end to end, and a ship sliding along must
    // not catch on the seams.
    for (int i = -3; i < 30; ++i)
        Put("wall", {i, 0, 2});
    Put("mist", {4, 0, 1});
    const ObjectRef ship = Put("ship", {0, 0, 0});
    Sail(ship, {3, 0, 3});
    StepSeconds(4);
    EXPECT_NEAR(ship->Position().x, 12, 0.1);
    // The ship's side stops at the wall: 2 - 0.005 - 0.5 = 1.495. Along x it keeps its full speed,
    // 3 for 4 seconds, and passes through the mist.
    EXPECT_NEAR(ship->Position().z, 1.5, 0.02);

    Sail(ship, {0, 0, -3});
    StepSeconds(1);
    // With time at a standstill the ship must stay at 1.5 - 3 = -1.5; another second of sailing
    // would bring it to -4.5.
    Time::SetEngineScale(0);
    StepSeconds(1);
    EXPECT_NEAR(ship->Position().z, -1.5, 0.02);
}

TEST_F(PhysicsTest, NoCrowdOfFastTurningBodiesGetsOutOfAThinPen)
{
    for (float side : {-5.0f, 5.0f}) {
        // Each wall is stretched to 12, so the four cross at the corners of a pen that is 10 wide.
        Put("wall", {0, 0, side}, 0, {12, 1, 1});
        Put("wall", {side, 0, 0}, 90, {12, 1, 1});
    }
    std::vector<ObjectRef> ships;
    // Placed 1.2 apart from z = -3 to 3, the ships are 1 deep and start without touching.
    for (int i = 0; i < 6; ++i)
        ships.push_back(Put("ship", {0, 0, 1.2f * i - 3}));
    for (int frame = 0; frame < 600; ++frame) {
        for (const ObjectRef& ship : ships) {
            // Speeds from -40 to 80 on each axis lean towards one corner, so the ships crowd
            // together there. The turn set directly in each frame swings their ends into walls and
            // neighbours as well.
            if (frame % 30 == 0)
                Sail(ship, Vec3(Random::Range(-1.0f, 2.0f), 0, Random::Range(-1.0f, 2.0f)) * 40.0f);
            ship->SetEulerAngles({0, frame * 6, 0});
            ASSERT_LT(std::max(std::abs(ship->Position().x), std::abs(ship->Position().z)), 5) << frame;
        }
        Step();
    }
}

TEST_F(PhysicsTest, ABodyStopsAtAnotherAndOneInsideAnIslandGetsOut)
{
    const ObjectRef moored = Put("ship", {5, 0, 0});
    const ObjectRef rammer = Put("ship", {0, 0, 0});
    Put("isle", {0, 0, 50});
    const ObjectRef stranded = Put("ship", {0, 0, 50.5f});
    Sail(rammer, {4, 0, 0});
    Sail(stranded, {0.01f, 0, 0});
    StepSeconds(3);
    // Contact comes at 5 - 1 - 1 = 3, where free sailing would have reached 12. The moored ship
    // must not be pushed.
    EXPECT_NEAR(rammer->Position().x, 3, 0.02);
    EXPECT_EQ(moored->Position().x, 5);
    // At 0.01 a second the ship sails only 0.03 by itself, so it has to be pushed out. Straight
    // along z it is clear at 2 + 0.5 = 2.5 from the centre, and 2.4 leaves a little slack.
    EXPECT_GT(Distance(stranded->Position(), Vec3(0, 0, 50)), 2.4f);
}

} // namespace
} // namespace saltmarrow
