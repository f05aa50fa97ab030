// A named node of the scene tree, with a transform and the behaviours that give it a purpose.
#pragma once

#include "engine/base/CachedCast.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneFwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace saltmarrow {

// Made by `Create` or from a `Template`, and held by `ObjectRef`.
class SceneObject final : public Tracked {
public:
    static ObjectRef Create(std::string name, ObjectRef parent = {});
    // With a rectangle.
    static ObjectRef CreateUI(std::string name, ObjectRef parent = {});
    ~SceneObject() override;

    // Disables and destroys the behaviours of the whole branch; its handles are stale on return. The memory stays
    // until the end of the frame.
    void Destroy();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The names from the root down, for messages.
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Wakes, enables or disables the branch's behaviours before it returns.
    void SetActive(bool active);
    // How many times any object has been switched off, so that a pool can tell whether its taken instances may have
    // been given back since it last looked.
    static std::uint64_t SwitchOffCount() { return switchOffCount; }

    ObjectRef Parent() const { return parent; }
    // No parent is the scene's root. The object becomes the last child.
    void SetParent(ObjectRef newParent, bool keepWorldPlacement = true);
    // True for the object itself, too.
    bool IsChildOf(ObjectRef ancestor) const;
    // A copy, safe to walk while the tree changes.
    std::vector<ObjectRef> Children() const;
    // The list itself, for walks that change nothing.
    const std::vector<SceneObject*>& ChildList() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    ObjectRef Child(int index) const;
    int SiblingIndex() const;
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Follows names separated by "/", each to the nearest descendant of that name, active or not. "." is the object
    // itself and ".." its parent. False when there is none.
    ObjectRef Find(std::string_view path);

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return World().position; }
    void SetPosition(Vec3 value);
    Quat Rotation() const { return World().rotation; }
    void SetRotation(Quat value);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    // The product of the scales from the root down.
    Vec3 WorldScale() const { return World().scale; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    // Changes whenever the world placement or the rectangle may have, so that what is derived from them can be kept.
    std::uint32_t PlacementVersion() const;
    // Asks for what a walk of the tree reads of each of its children: their children, behaviours, rectangles and
    // flags. Walks that go down branches of many small objects would otherwise wait on each in turn.
    void PrefetchChildren() const
    {
        for (const SceneObject* child : children) {
            __builtin_prefetch(&child->children);
            __builtin_prefetch(&child->rect);
            __builtin_prefetch(&child->activeSelf);
        }
    }
    // The same for its behaviours, whose kinds the walk asks.
    void PrefetchBehaviours() const
    {
        for (const Behaviour* behaviour : behaviours)
            __builtin_prefetch(behaviour);
    }
    // Asks for what reading the world placement reads, for a walk that reads many.
    void PrefetchPlacement() const
    {
        __builtin_prefetch(&world);
        __builtin_prefetch(&isWorldKnown);
    }
    // Changes whenever an object of the branch gains, loses or reorders its children or behaviours, so that a list
    // drawn from the branch can tell whether it still holds.
    std::uint32_t BranchVersion() const { return branchVersion; }

    // Whether one of its behaviours, such as a canvas, sets the branch apart from the one above it.
    bool IsSetApart() const { return branchSetters > 0; }

    bool HasRect() const { return rect != nullptr; }
    // Throws when the object has none.
    RectTransform& Rect() const;
    RectTransform& AddRect();

    // Wakes the behaviour at once when the object is active.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... arguments)
    {
        T* added = new T(std::forward<Args>(arguments)...);
        Handle<T> handle = added;
        Attach(added);
        Refresh();
        return handle;
    }

    // The first behaviour that is a `T`, or null. `T` may be an interface.
    template <class T>
    T* FindComponent() const
    {
        for (Behaviour* behaviour : behaviours) {
            if (T* match = CachedCast<T>(behaviour))
                return match;
        }
        return nullptr;
    }
    template <class T>
    Handle<T> GetComponent() const
    {
        return FindComponent<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const
    {
        return Collect<T>(behaviours);
    }
    // Depth first, beginning with the object itself, which is searched even when inactive.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        return Collect<T>(BranchBehaviours(includeInactive));
    }
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const
    {
        std::vector<Handle<T>> all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? Handle<T>() : all.front();
    }
    // Begins with the object itself.
    template <class T>
    Handle<T> GetComponentInParent() const
    {
        Handle<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }
    const std::vector<Behaviour*>& BehaviourList() const { return behaviours; }
    std::vector<Behaviour*> BranchBehaviours(bool includeInactive) const;

private:
    friend class Behaviour;
    friend class RectTransform;
    friend class Scene;
    friend class TemplateBuilder;

    struct Placement {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    SceneObject(std::string name, SceneObject* parent, bool active);

    template <class T>
    static std::vector<Handle<T>> Collect(const std::vector<Behaviour*>& candidates)
    {
        std::vector<Handle<T>> matches;
        for (Behaviour* behaviour : candidates) {
            if (T* match = CachedCast<T>(behaviour))
                matches.push_back(match);
        }
        return matches;
    }

    const Placement& World() const
    {
        if (!isWorldKnown)
            ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    void ForgetPlacement();
    std::vector<SceneObject*>& Siblings() const;
    // Takes ownership.
    void Attach(Behaviour* behaviour);
    // Brings the branch's active flags up to date, and then tells its behaviours.
    void Refresh();
    void RefreshFlags(std::vector<Behaviour*>& affected);
    // The object's children or behaviours have changed.
    void NoteBranchChange();
    void Bury();

    std::string name;
    SceneObject* parent;
    std::vector<SceneObject*> children;
    std::vector<Behaviour*> behaviours;
    // How many of them are told when the placement changes.
    int moveListeners = 0;
    // How many of them set the branch apart.
    int branchSetters = 0;
    std::unique_ptr<RectTransform> rect;
    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Placement world;
    mutable std::uint32_t placementVersion = 0;
    std::uint32_t branchVersion = 0;
    mutable bool isWorldKnown = false;
    bool activeSelf;
    bool activeInHierarchy;
    bool isBeingDestroyed = false;
    bool survivesSceneLoads = false;

    static inline std::uint64_t switchOffCount = 0;
};

} // namespace saltmarrow
