/*
 * Keeps the scene tree, a linked set of nodes that carry local transforms, active flags and
 * behaviours. World placements are worked out lazily: setters change local values and call
 * `ForgetPlacement`, which marks the branch unknown, and `World` later computes from the parent
 * down. Active flags are brought up to date for a whole branch before its behaviours hear of it
 * through `Refresh`. Changes of children or behaviours raise `branchVersion` up to the root.
 * Destruction shuts behaviours down, unlinks the object, then buries the branch, leaving its
 * memory to the scene until the end of the frame.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace saltmarrow {
namespace {

// An axis that is scaled to nothing has no inverse; `fallback` stands for it.
Vec3 Divide(Vec3 value, Vec3 scale, Vec3 fallback)
{
    // Each axis is treated by itself: (6, 4, 5) by (2, 0, 1) with fallback (1, 1, 1) gives (3, 1,
    // 5).
    for (int axis = 0; axis < 3; ++axis)
        fallback[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : fallback[axis];
    return fallback;
}

// Goes breadth first, so a shallow match wins over a deeper one and earlier siblings win within a
// level. The root itself is not a candidate.
SceneObject* NearestDescendant(const SceneObject& root, std::string_view name)
{
    std::vector<SceneObject*> queue = root.ChildList();
    // The queue grows inside the loop, so it is walked by index; iterators would not survive the
    // insertion.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* candidate = queue[i];
        if (candidate->Name() == name)
            return candidate;
        queue.insert(queue.end(), candidate->ChildList().begin(), candidate->ChildList().end());
    }
    return nullptr;
}

void AppendBehaviours(const SceneObject& object, bool includeInactive, std::vector<Behaviour*>& list)
{
    // The starting object's own behaviours are taken whatever its flag. Below it, a child that is
    // switched off hides its whole branch unless inactive ones are wanted.
    list.insert(list.end(), object.BehaviourList().begin(), object.BehaviourList().end());
    for (const SceneObject* child : object.ChildList()) {
        if (includeInactive || child->ActiveSelf())
            AppendBehaviours(*child, includeInactive, list);
    }
}

} // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent, bool active)
    : name(std::move(name)), parent(parent), activeSelf(active),
      activeInHierarchy(active && (!parent || parent->activeInHierarchy))
{
    // `Siblings` reads `parent`, which the initialisers have already set.
    Siblings().push_back(this);
    if (parent)
        parent->NoteBranchChange();
}

SceneObject::~SceneObject() = default;

ObjectRef SceneObject::Create(std::string name, ObjectRef parent)
{
    return new SceneObject(std::move(name), parent.Get(), true);
}

ObjectRef SceneObject::CreateUI(std::string name, ObjectRef parent)
{
    const ObjectRef object = Create(std::move(name), parent);
    object->AddRect();
    return object;
}

void SceneObject::Destroy()
{
    // A behaviour that destroys this same object while shutting down comes back here and returns
    // at once.
    if (std::exchange(isBeingDestroyed, true))
        return;
    for (Behaviour* behaviour : BranchBehaviours(true))
        behaviour->Shutdown();
    // One of those behaviours may have destroyed an ancestor, and this object with it.
    if (!IsAlive())
        return;
    // This must come before `Bury`, which clears `parent`; `Siblings` would then give the root
    // list instead.
    RemoveFirst(Siblings(), this);
    if (parent)
        parent->NoteBranchChange();
    Bury();
}

void SceneObject::Bury()
{
    isBeingDestroyed = true;
    activeSelf = activeInHierarchy = false;
    NoteBranchChange();
    // The list is emptied first, so the children need not unlink themselves one by one. They still
    // have their `parent` here, so their change notes travel up.
    for (SceneObject* child : std::exchange(children, {}))
        child->Bury();
    for (Behaviour* behaviour : std::vector(behaviours))
        behaviour->Destroy();
    parent = nullptr;
    Retire();
    Scene::FreeAtEndOfFrame(this);
}

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active)
{
    if (activeSelf == active || isBeingDestroyed)
        return;
    activeSelf = active;
    // Counted before `Refresh`, so behaviours that run during it already see the new count.
    // Children that go inactive along with this object are not counted.
    if (!active)
        ++switchOffCount;
    Refresh();
}

// Does not wake the behaviour. `AddComponent` calls `Refresh` afterwards, while the template
// builder leaves that until the instance is switched on.
void SceneObject::Attach(Behaviour* behaviour)
{
    behaviour->object = this;
    behaviours.push_back(behaviour);
    if (behaviour->hearsMoves)
        ++moveListeners;
    if (behaviour->setsBranchApart)
        ++branchSetters;
    NoteBranchChange();
}

void SceneObject::NoteBranchChange()
{
    for (SceneObject* object = this; object; object = object->parent)
        ++object->branchVersion;
}

void SceneObject::Refresh()
{
    // The behaviours are gathered first and told once all flags are final, so none sees a
    // half-updated branch. The local list also stays whole if they change the tree.
    std::vector<Behaviour*> affected;
    RefreshFlags(affected);
    for (Behaviour* behaviour : affected)
        behaviour->Refresh();
}

void SceneObject::RefreshFlags(std::vector<Behaviour*>& affected)
{
    const bool wasActive = std::exchange(activeInHierarchy, activeSelf && (!parent || parent->activeInHierarchy));
    // Own behaviours are listed even when the flag stays the same, since a newly attached one
    // still has to be told.
    affected.insert(affected.end(), behaviours.begin(), behaviours.end());
    if (wasActive == activeInHierarchy)
        return;
    // A child that is itself switched off was inactive before and remains so, and with it
    // everything beneath it.
    for (SceneObject* child : children) {
        if (child->activeSelf)
            child->RefreshFlags(affected);
    }
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return parent ? parent->children : Scene::RootList();
}

void SceneObject::SetParent(ObjectRef newParent, bool keepWorldPlacement)
{
    if (newParent.Get() == parent || isBeingDestroyed)
        return;
    // `IsChildOf` is true for the object itself, so this also refuses making it its own parent.
    if (newParent && newParent->IsChildOf(this))
        Fail("'{}' cannot become a child of its own branch", Path());

    // A copy, because `World` returns a reference to the cache that is recomputed under the new
    // parent.
    const Placement before = World();
    RemoveFirst(Siblings(), this);
    if (parent)
        parent->NoteBranchChange();
    parent = newParent.Get();
    Siblings().push_back(this);
    if (parent)
        parent->NoteBranchChange();
    if (Behaviour::IsAnyDrawnIn(*this))
        Scene::NoteRearranged();
    // The setters below forget the placement only when a local value changes, yet a new parent can
    // move the object with its local values unchanged.
    ForgetPlacement();
    if (keepWorldPlacement) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // With a world scale of 4 under a parent scaled by 2, the local scale becomes 2. On an
        // axis where the parent is scaled to 0, the present local scale stays.
        SetLocalScale(parent ? Divide(before.scale, parent->WorldScale(), localScale) : before.scale);
    }
    Refresh();
}

bool SceneObject::IsChildOf(ObjectRef ancestor) const
{
    return ancestor.Get() == this || (parent && parent->IsChildOf(ancestor));
}

std::vector<ObjectRef> SceneObject::Children() const
{
    return {children.begin(), children.end()};
}

ObjectRef SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        Fail("'{}' has no child number {}", Path(), index);
    return children[index];
}

int SceneObject::SiblingIndex() const
{
    return IndexOf(Siblings(), this);
}

void SceneObject::SetSiblingIndex(int index)
{
    std::vector<SceneObject*>& siblings = Siblings();
    if (RemoveFirst(siblings, this)) {
        // The index counts the siblings left after removal: in A, B, C, moving A to 1 gives B, A,
        // C. `SetAsLastSibling` passes 3 there, which is clamped to 2, the end.
        siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
        if (parent)
            parent->NoteBranchChange();
        if (Behaviour::IsAnyDrawnIn(*this))
            Scene::NoteRearranged();
    }
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(Count(Siblings()));
}

ObjectRef SceneObject::Find(std::string_view path)
{
    SceneObject* found = this;
    for (const std::string& step : Split(path, '/')) {
        // Once a step fails, the rest are skipped and the result is empty; ".." from a root object
        // fails too. As names match at any depth, "Icon/.." gives the parent of the nearest Icon,
        // which need not be this object.
        if (found && step != ".")
            found = step == ".." ? found->parent : NearestDescendant(*found, step);
    }
    return found;
}

Vec3 SceneObject::LocalPosition() const
{
    // With a rectangle, x and y come from the anchor and the offset to it; from `localPosition`
    // just z counts.
    return rect ? Vec3(rect->AnchorPoint() + rect->anchoredPosition, localPosition.z) : localPosition;
}

void SceneObject::SetLocalPosition(Vec3 value)
{
    // With the anchor point at (100, 50), a value of (130, 40) is kept as an offset of (30, -10).
    if (rect)
        rect->SetAnchoredPosition(Vec2(value) - rect->AnchorPoint());
    if (std::exchange(localPosition, value) != value)
        ForgetPlacement();
}

void SceneObject::SetLocalRotation(Quat value)
{
    if (localRotation == value)
        return;
    // Kept at unit length, so that products of rotations down the tree do not scale what they
    // turn.
    localRotation = glm::normalize(value);
    ForgetPlacement();
}

void SceneObject::SetLocalScale(Vec3 value)
{
    if (std::exchange(localScale, value) != value)
        ForgetPlacement();
}

void SceneObject::SetPosition(Vec3 value)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(Quat value)
{
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

Vec3 SceneObject::TransformPoint(Vec3 localPoint) const
{
    const Placement& placement = World();
    // Scale, then rotation, then position: at (10, 0, 0), unrotated and scaled by 2, the point (1,
    // 0, 0) lands on (12, 0, 0). `InverseTransformPoint` undoes these in reverse order.
    return placement.position + placement.rotation * (placement.scale * localPoint);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const
{
    const Placement& placement = World();
    return Divide(Inverse(placement.rotation) * (worldPoint - placement.position), placement.scale, Vec3(0));
}

std::uint32_t SceneObject::PlacementVersion() const
{
    // Pending changes raise the version when the placement is next computed, so that has to happen
    // before the version is read.
    World();
    return placementVersion;
}

void SceneObject::ComputeWorld() const
{
    world = {LocalPosition(), localRotation, localScale};
    if (parent) {
        const Placement& above = parent->World();
        // Reads the local position out of `world` before the assignment replaces it. Scales
        // multiply axis by axis, without regard to rotation.
        world = {parent->TransformPoint(world.position), above.rotation * localRotation, above.scale * localScale};
    }
    ++placementVersion;
    isWorldKnown = true;
}

void SceneObject::ForgetPlacement()
{
    // Whatever a descendant works out makes this object work it out too, so an unknown branch stays wholly unknown.
    const bool wasSizeKnown = rect && std::exchange(rect->isSizeKnown, false);
    // Goes on if either the placement or the size was known. Further moves before anyone reads
    // them again end here, so listeners hear of them once.
    if (!std::exchange(isWorldKnown, false) && !wasSizeKnown)
        return;
    // This object is already marked unknown, so a listener that asks for its placement gets one
    // worked out afresh.
    if (moveListeners > 0) {
        for (Behaviour* behaviour : behaviours)
            if (behaviour->hearsMoves)
                behaviour->OnMoved();
    }
    for (SceneObject* child : children)
        child->ForgetPlacement();
}

RectTransform& SceneObject::Rect() const
{
    if (!rect)
        Fail("'{}' has no rectangle", Path());
    return *rect;
}

RectTransform& SceneObject::AddRect()
{
    if (!rect) {
        rect = std::make_unique<RectTransform>(*this);
        // The old x and y become the offset from the anchor point. `LocalPosition` now adds that
        // point, so the placements of this object and its children may no longer hold.
        rect->anchoredPosition = Vec2(localPosition);
        isWorldKnown = false;
        for (SceneObject* child : children)
            child->ForgetPlacement();
    }
    return *rect;
}

std::vector<Behaviour*> SceneObject::BranchBehaviours(bool includeInactive) const
{
    std::vector<Behaviour*> list;
    AppendBehaviours(*this, includeInactive, list);
    return list;
}

} // namespace saltmarrow
