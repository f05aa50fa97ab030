/*
 * Runs a scene by hand, step by step, and checks the order of a behaviour's lifecycle calls, what
 * reparenting does to placement, and how JSON templates turn into objects. One probe behaviour
 * serves the lifecycle, update and template tests: it logs its calls to a string shared by the
 * whole file, counts its updates, and can run an action a test hands it. Since every probe adds to
 * that string, a test that reads it has to clear it first.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string steps;

class SceneProbe final : public Behaviour {
public:
    int number = 0;
    ObjectRef target;
    Action onUpdate;
    // Templates set these two by name; `onUpdate` is left out, and is set from code.
    FIELDS(number, target)

protected:
    void Awake() override { steps += "awake "; }
    void OnEnable() override { steps += "enable "; }
    void Start() override { steps += "start "; }
    void OnDisable() override { steps += "disable "; }
    void OnDestroy() override { steps += "destroy "; }
    void Update() override
    {
        if (onUpdate)
            onUpdate();
        // Still reached when `onUpdate` has destroyed this very object, so its memory must last
        // until Update returns. An action that throws skips the count.
        ++number;
    }
};
REGISTER_BEHAVIOUR(SceneProbe)

using SceneTest = EngineTest;

TEST_F(SceneTest, ABehaviourWakesOnceWhenFirstActiveAndStartsLater)
{
    steps.clear();
    const ObjectRef parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    SceneObject::Create("Child", parent)->AddComponent<SceneProbe>();
    EXPECT_EQ(steps, "");

    // Waking and enabling happen within SetActive, but Start waits for a step. Switched off again
    // before one comes, the probe is enabled twice and yet starts only once, in the later steps.
    parent->SetActive(true);
    parent->SetActive(false);
    Step();
    parent->SetActive(true);
    Step(2);
    parent->Destroy();
    EXPECT_EQ(steps, "awake enable disable enable start disable destroy ");
}

TEST_F(SceneTest, AnUpdateMayDestroyItsOwnBranchOrThrowWithoutHarmingTheRest)
{
    const ObjectRef panel = SceneObject::Create("Panel");
    const auto closer = SceneObject::Create("Closer", panel)->AddComponent<SceneProbe>();
    const auto sibling = SceneObject::Create("Sibling", panel)->AddComponent<SceneProbe>();
    const auto thrower = SceneObject::Create("Thrower")->AddComponent<SceneProbe>();
    const auto bystander = SceneObject::Create("Bystander")->AddComponent<SceneProbe>();
    closer->onUpdate = [panel] { panel->Destroy(); };
    sibling->onUpdate = [] { ADD_FAILURE() << "A destroyed behaviour was updated"; };
    // Relies on the closer being updated first: its handle is then empty, and reaching through it
    // throws.
    thrower->onUpdate = [closer] { closer->number = 1; };

    Step();

    EXPECT_FALSE(closer);
    EXPECT_EQ(bystander->number, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Thrower")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPlacement)
{
    const ObjectRef ship = SceneObject::Create("Ship");
    ship->SetPosition({10, 0, 0});
    ship->SetEulerAngles({0, 90, 0});
    ship->SetLocalScale(Vec3(2));
    const ObjectRef kept = SceneObject::Create("Kept");
    const ObjectRef carried = SceneObject::Create("Carried");
    kept->SetPosition({0, 0, 1});
    carried->SetPosition({0, 0, 1});

    kept->SetParent(ship);
    // Keeps the local (0, 0, 1) instead: doubled by the ship's scale to (0, 0, 2), turned by 90
    // degrees to (2, 0, 0), and moved by 10 to (12, 0, 0).
    carried->SetParent(ship, false);

    EXPECT_LT(Distance(kept->Position(), {0, 0, 1}), 1e-4f);
    EXPECT_LT(Distance(carried->Position(), {12, 0, 0}), 1e-4f);
    // The ship is already the parent of `kept`, so this would close a loop.
    EXPECT_THROW(ship->SetParent(kept), Error);
}

TEST_F(SceneTest, ATemplateOverridesTheOneItUsesAndEachInstanceHasItsOwnReferences)
{
    WriteResource("Templates/Card.json", R"({
        "params": { "number": 1 }, "rect": { "size": [300, 200] },
        "SceneProbe": { "number": "$number", "target": "Icon" },
        "children": [{ "name": "Frame", "children": [{ "name": "Icon", "rect": { "size": 96 } }] }, { "name": "Badge" }]
    })");
    // Children are matched by name at any depth: Icon sits inside Frame in the card, yet is
    // overridden from the top level here.
    WriteResource("Templates/Offer.json", R"({
        "use": "Templates/Card", "args": { "number": 7 },
        "children": [{ "name": "Icon", "rect": { "size": 48 } }, { "name": "Badge", "remove": true }]
    })");

    const ObjectRef first = Template("Templates/Offer").Instantiate();
    const ObjectRef second = Template("Templates/Offer").Instantiate();

    const auto probe = second->GetComponent<SceneProbe>();
    EXPECT_EQ(probe->number, 7);
    EXPECT_EQ(probe->target, second->Find("Icon"));
    EXPECT_NE(probe->target, first->Find("Icon"));
    EXPECT_EQ(probe->target->Rect().Size(), Vec2(48));
    // Frame gives no size of its own, and takes that of the card around it.
    EXPECT_EQ(second->Find("Frame")->Rect().Size(), Vec2(300, 200));
    EXPECT_FALSE(second->Find("Badge"));
}

TEST_F(SceneTest, AFaultyTemplateNamesItsFileAndFaultAndLeavesNothingBehind)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "SceneProbe": { "numbr": 1 } })", "numbr"},
        {R"({ "children": [{ "name": "Mast", "Sail": {} }] })", "Sail"},
        {R"({ "SceneProbe": { "target": "Nobody" } })", "Nobody"},
        {R"({ "use": "Templates/Faulty" })", "itself"},
    };
    const std::size_t roots = Scene::Roots().size();
    for (const auto& [text, fault] : cases) {
        WriteResource("Templates/Faulty.json", text);
        // Every case is written to the same path, so the template read for the one before must be
        // forgotten.
        Template::ClearCache();
        EXPECT_THAT([] { Template("Templates/Faulty").Instantiate(); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Templates/Faulty"), HasSubstr(fault))));
    }
    EXPECT_EQ(Scene::Roots().size(), roots);
}

} // namespace
} // namespace saltmarrow
