/*
 * Implements GameEntity as a handle: it passes its id to the one EntityStore, which holds the
 * components. That is why even the setters are const: they change the store, not the handle.
 * Macros generate the component accessors, and the named shortcuts after them read or write
 * through those. Position, rotation and scale take a further step, from the View component to its
 * scene object, so they need an entity with a view. The tween methods at the end animate that same
 * scene object.
 */
#include "game/core/entities/GameEntity.h"

#include "engine/scene/SceneObject.h"
#include "game/core/components/Components.h"
#include "game/core/components/ViewEngineComponent.h"
#include "game/core/entities/Contexts.h"

#include <atomic>

namespace saltmarrow {

namespace {

// Kept at hand, since every component read begins here. The store lives as long as the program.
std::atomic<EntityStore*> knownStore = nullptr;

// Kept out of line so that Store() stays a load and a branch where it is inlined. The first call
// of sharedInstance() constructs the store; later calls give the same address, so storing it again
// changes nothing.
[[gnu::noinline]] EntityStore& FindStore()
{
    EntityStore& store = Contexts::sharedInstance().game.store;
    knownStore.store(&store, std::memory_order_relaxed);
    return store;
}

EntityStore& Store()
{
    // Null only until the first lookup. Contexts::Reset() destroys entities but not the store, so
    // the address need not be cleared then.
    EntityStore* known = knownStore.load(std::memory_order_relaxed);
    return known ? *known : FindStore();
}

// Works on its own copy: (1, 2, 3) with axis 1 and value 9 gives (1, 9, 3). The single-axis
// setters read the full vector, pass it through here and write it back, so the other two axes keep
// their values.
Vec3 With(Vec3 vector, int axis, float value)
{
    vector[axis] = value;
    return vector;
}

} // namespace

bool GameEntity::isEnabled() const
{
    // A handle can outlast its entity, for instance in a snapshot being walked; this is how the
    // holder finds out.
    return Store().IsAlive(id);
}

void GameEntity::Destroy() const
{
    Store().Destroy(id);
}

bool GameEntity::isBeingDestroyed() const
{
    return Store().IsBeingDestroyed(id);
}

// For X(5, Command, command) this defines command(), hasCommand(), AddCommand(), ReplaceCommand()
// and RemoveCommand() on slot 5. The getter gives a reference to the stored component, so
// assigning to a member of it changes the entity. Add and Replace take the component by value and
// move it into the store.
#define GAME_DEFINE_ACCESSORS(slot, Name, getter)                                                                      \
    Name##Component& GameEntity::getter() const                                                                        \
    {                                                                                                                  \
        return Store().Get<Name##Component>(id, slot);                                                                 \
    }                                                                                                                  \
    bool GameEntity::has##Name() const                                                                                 \
    {                                                                                                                  \
        return Store().Has(id, slot);                                                                                  \
    }                                                                                                                  \
    Name##Component& GameEntity::Add##Name(Name##Component component) const                                            \
    {                                                                                                                  \
        return Store().Add(id, slot, std::move(component));                                                            \
    }                                                                                                                  \
    Name##Component& GameEntity::Replace##Name(Name##Component component) const                                        \
    {                                                                                                                  \
        return Store().Replace(id, slot, std::move(component));                                                        \
    }                                                                                                                  \
    void GameEntity::Remove##Name() const                                                                              \
    {                                                                                                                  \
        Store().Remove(id, slot);                                                                                      \
    }
// The component structs must be complete types here, since they are passed by value. Flags have no
// struct, so below they get just a test and a setter.
GAME_DATA_SLOTS(GAME_DEFINE_ACCESSORS)

#define GAME_DEFINE_FLAG(slot, Name)                                                                                   \
    bool GameEntity::is##Name() const                                                                                  \
    {                                                                                                                  \
        return Store().Has(id, slot);                                                                                  \
    }                                                                                                                  \
    void GameEntity::Set##Name(bool value) const                                                                       \
    {                                                                                                                  \
        Store().SetFlag(id, slot, value);                                                                              \
    }
GAME_FLAG_SLOTS(GAME_DEFINE_FLAG)

#define GAME_DEFINE_AXIS(index, Axis)                                                                                  \
    void GameEntity::Set##Axis##Position(float value) const                                                            \
    {                                                                                                                  \
        SetPosition(With(position(), index, value));                                                                   \
    }                                                                                                                  \
    void GameEntity::SetLocal##Axis##Position(float value) const                                                       \
    {                                                                                                                  \
        SetLocalPosition(With(localPosition(), index, value));                                                         \
    }                                                                                                                  \
    void GameEntity::SetLocal##Axis##Scale(float value) const                                                          \
    {                                                                                                                  \
        SetLocalScale(With(localScale(), index, value));                                                               \
    }
GAME_DEFINE_AXIS(0, X)
GAME_DEFINE_AXIS(1, Y)
GAME_DEFINE_AXIS(2, Z)

std::int64_t GameEntity::uniqueId() const
{
    return objectIdentity().uniqueId;
}

void GameEntity::SetUniqueId(std::int64_t value) const
{
    // Written in place through the getter's reference, so the other members of the component stay
    // as they are and ReplaceObjectIdentity() is not involved. The entity must already have the
    // component.
    objectIdentity().uniqueId = value;
}

const std::string& GameEntity::objectId() const
{
    // Refers to the string inside the component. Copy it if it is needed after the id is changed
    // or the entity destroyed.
    return objectIdentity().objectId;
}

void GameEntity::SetObjectId(std::string value) const
{
    objectIdentity().objectId = std::move(value);
}

const std::string& GameEntity::typeId() const
{
    return objectIdentity().typeId;
}

void GameEntity::SetTypeId(std::string value) const
{
    objectIdentity().typeId = std::move(value);
}

int GameEntity::row() const
{
    return cell().row;
}

void GameEntity::SetRow(int value) const
{
    // Changes the stored number only; the view stays where it is until something like
    // PositionOnCell() moves it.
    cell().row = value;
}

int GameEntity::column() const
{
    return cell().column;
}

void GameEntity::SetColumn(int value) const
{
    cell().column = value;
}

ObjectRef GameEntity::viewObject() const
{
    return view().view;
}

void GameEntity::SetViewObject(ObjectRef value) const
{
    // Leaves the component's HUDPivot alone, so a new view needs that set separately.
    view().view = value;
}

Vec3 GameEntity::position() const
{
    return transform().Position();
}

void GameEntity::SetPosition(Vec3 value) const
{
    transform().SetPosition(value);
}

Vec3 GameEntity::localPosition() const
{
    return transform().LocalPosition();
}

void GameEntity::SetLocalPosition(Vec3 value) const
{
    transform().SetLocalPosition(value);
}

Vec3 GameEntity::localScale() const
{
    return transform().LocalScale();
}

void GameEntity::SetLocalScale(Vec3 value) const
{
    transform().SetLocalScale(value);
}

Vec3 GameEntity::eulerAngles() const
{
    return transform().EulerAngles();
}

void GameEntity::SetEulerAngles(Vec3 degrees) const
{
    transform().SetEulerAngles(degrees);
}

Vec3 GameEntity::localEulerAngles() const
{
    return transform().LocalEulerAngles();
}

void GameEntity::SetLocalEulerAngles(Vec3 degrees) const
{
    transform().SetLocalEulerAngles(degrees);
}

Quat GameEntity::rotation() const
{
    return transform().Rotation();
}

void GameEntity::SetRotation(Quat value) const
{
    transform().SetRotation(value);
}

Quat GameEntity::localRotation() const
{
    return transform().LocalRotation();
}

void GameEntity::SetLocalRotation(Quat value) const
{
    transform().SetLocalRotation(value);
}

const std::string& GameEntity::resourcePath() const
{
    return resource().path;
}

SceneObject& GameEntity::transform() const
{
    // Dereferenced without a check: the View component must be present and its object set.
    return *viewObject();
}

Vec3 GameEntity::HUDPivot() const
{
    return view().HUDPivot->Position();
}

ObjectRef GameEntity::GetPivot(std::string_view pivotId) const
{
    // The pivot component is optional on a view. Without it the result is an empty reference,
    // which callers have to expect.
    const auto pivots = transform().GetComponent<ViewEngineComponent>();
    return pivots ? pivots->GetPivot(pivotId) : ObjectRef();
}

void GameEntity::CancelTween() const
{
    // A scale tween stopped halfway, say at 0.6, would leave the object at that size, so the scale
    // goes back to 1. The position stays where a stopped move left it.
    Tween::Cancel(viewObject());
    SetLocalScale(Vec3(1));
}

void GameEntity::PositionOnCell() const
{
    // A move still running would carry the object away from the cell again, so it ends before the
    // position is set.
    CancelTween();
    SetPosition(grid().pivot.position());
}

TweenHandle GameEntity::TweenToPosition(Vec3 target, float duration, Ease ease) const
{
    // Ends an earlier move so that two do not pull at the same object. This also sets the scale to
    // 1. The new tween ignores the time scale, so it runs on while the game is slowed or paused.
    CancelTween();
    return Tween::Move(viewObject(), target, duration).SetEase(ease).IgnoreTimeScale();
}

TweenHandle GameEntity::TweenToCell(float duration, Ease ease) const
{
    // The pivot's position is read once, now; if the pivot moves later, the target does not
    // follow.
    return TweenToPosition(grid().pivot.position(), duration, ease);
}

// Does not cancel running tweens, so it can play alongside a move. Start the move first:
// TweenToPosition() calls CancelTween(), which would stop this tween and put the scale back to 1.
TweenHandle GameEntity::TweenScale(Vec3 from, Vec3 to, float duration, Ease ease) const
{
    // Tween::Scale is given only the end value, so the starting scale has to be on the object
    // beforehand.
    SetLocalScale(from);
    return Tween::Scale(viewObject(), to, duration).SetEase(ease).IgnoreTimeScale();
}

} // namespace saltmarrow
