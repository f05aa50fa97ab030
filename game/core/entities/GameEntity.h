#pragma once

#include "engine/base/Math.h"
#include "engine/ecs/EntityStore.h"
#include "engine/scene/SceneFwd.h"
#include "engine/tweens/Tween.h"
#include "game/core/entities/GameComponentsLookup.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace saltmarrow {

#define GAME_DECLARE_COMPONENT(slot, Name, getter) struct Name##Component;
GAME_DATA_SLOTS(GAME_DECLARE_COMPONENT)
#undef GAME_DECLARE_COMPONENT

// A handle to an object of the game; copy it freely. The default is no entity. A destroyed entity is like no entity for
// ever: false, and without components. Reading a component that is not there throws.
// Include "game/core/components/Components.h" to look inside the components.
class GameEntity {
public:
    GameEntity() = default;
    explicit GameEntity(EntityId id) : id(id) {}

    EntityId Id() const { return id; }
    bool isEnabled() const;
    explicit operator bool() const { return isEnabled(); }
    bool operator==(const GameEntity&) const = default;

    // Throws for an entity that is destroyed already.
    void Destroy() const;
    // True while the listeners of its destruction run.
    bool isBeingDestroyed() const;

    // Each data slot has, like Trade:
    //     trade(), hasTrade(), AddTrade({.tradeId = id}), ReplaceTrade({...}), RemoveTrade()
    // A component keeps its address until the end of the frame in which it is removed.
#define GAME_DECLARE_ACCESSORS(slot, Name, getter)                                                                     \
    Name##Component& getter() const;                                                                                   \
    bool has##Name() const;                                                                                            \
    Name##Component& Add##Name(Name##Component component) const;                                                       \
    Name##Component& Replace##Name(Name##Component component) const;                                                   \
    void Remove##Name() const;
    GAME_DATA_SLOTS(GAME_DECLARE_ACCESSORS)
#undef GAME_DECLARE_ACCESSORS

    // Each flag has, like Draggable:
    //     isDraggable(), SetDraggable(true)
    // Setting a flag never fails. DestroyZoneEntity marks a zone object that is on its way out for good, and the two
    // Persist flags mark what is saved with its level.
#define GAME_DECLARE_FLAG(slot, Name)                                                                                  \
    bool is##Name() const;                                                                                             \
    void Set##Name(bool value) const;
    GAME_FLAG_SLOTS(GAME_DECLARE_FLAG)
#undef GAME_DECLARE_FLAG

    // Shortcuts into ObjectIdentity, Resource and Cell
    std::int64_t uniqueId() const;
    void SetUniqueId(std::int64_t value) const;
    const std::string& objectId() const;
    void SetObjectId(std::string value) const;
    const std::string& typeId() const;
    void SetTypeId(std::string value) const;
    const std::string& resourcePath() const;
    int row() const;
    void SetRow(int value) const;
    int column() const;
    void SetColumn(int value) const;

    // Shortcuts into the view
    ObjectRef viewObject() const;
    void SetViewObject(ObjectRef value) const;
    SceneObject& transform() const;
    Vec3 HUDPivot() const;
    // The named point of the view, or none.
    ObjectRef GetPivot(std::string_view pivotId) const;

    Vec3 position() const;
    void SetPosition(Vec3 value) const;
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 value) const;
    Vec3 localScale() const;
    void SetLocalScale(Vec3 value) const;
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 degrees) const;
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees) const;
    Quat rotation() const;
    void SetRotation(Quat value) const;
    Quat localRotation() const;
    void SetLocalRotation(Quat value) const;

    // Single coordinates: xPosition(), SetXPosition(x), localXPosition(), SetLocalXPosition(x), localXScale(),
    // SetLocalXScale(x), and the same for y and z.
#define GAME_DECLARE_AXIS(axis, Axis)                                                                                  \
    float axis##Position() const                                                                                       \
    {                                                                                                                  \
        return position().axis;                                                                                        \
    }                                                                                                                  \
    void Set##Axis##Position(float value) const;                                                                       \
    float local##Axis##Position() const                                                                                \
    {                                                                                                                  \
        return localPosition().axis;                                                                                   \
    }                                                                                                                  \
    void SetLocal##Axis##Position(float value) const;                                                                  \
    float local##Axis##Scale() const                                                                                   \
    {                                                                                                                  \
        return localScale().axis;                                                                                      \
    }                                                                                                                  \
    void SetLocal##Axis##Scale(float value) const;
    GAME_DECLARE_AXIS(x, X)
    GAME_DECLARE_AXIS(y, Y)
    GAME_DECLARE_AXIS(z, Z)
#undef GAME_DECLARE_AXIS

    // Cancels the view's tweens and restores its scale. Every move below does so first; TweenScale does not.
    // The tweens run on the real clock.
    void CancelTween() const;
    // Puts the view on its pivot cell at once.
    void PositionOnCell() const;
    TweenHandle TweenToPosition(Vec3 target, float duration, Ease ease) const;
    TweenHandle TweenToCell(float duration, Ease ease) const;
    TweenHandle TweenScale(Vec3 from, Vec3 to, float duration, Ease ease) const;

private:
    EntityId id;
};

} // namespace saltmarrow

template <>
struct std::hash<saltmarrow::GameEntity> {
    std::size_t operator()(const saltmarrow::GameEntity& entity) const { return entity.Id().index; }
};
