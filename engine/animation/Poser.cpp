/*
 * Lays offsets, factors and turns over an object's own place, scale, rotation and opacity, and can
 * take them off again. Each channel keeps the value at rest and the value it last wrote. If the
 * object reads differently at the next pose, other code has changed it, and the new reading
 * becomes the rest.
 */
#include "engine/animation/Poser.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace saltmarrow {
namespace {

// The first of sprite, canvas group and graphic wins. Null if the object has none, and then its
// opacity is left alone.
float* FindAlpha(const SceneObject& object)
{
    if (auto* sprite = object.FindComponent<SpriteRenderer>())
        return &sprite->color.a;
    if (auto* group = object.FindComponent<CanvasGroup>())
        return &group->alpha;
    auto* graphic = object.FindComponent<Graphic>();
    return graphic ? &graphic->color.a : nullptr;
}

// An interface object's place is its anchored position, which holds when its parent changes size.
Vec3 PlaceOf(const SceneObject& object)
{
    return object.HasRect() ? Vec3(object.Rect().AnchoredPosition(), 0) : object.LocalPosition();
}

void SetPlace(SceneObject& object, Vec3 place)
{
    object.HasRect() ? object.Rect().SetAnchoredPosition(Vec2(place)) : object.SetLocalPosition(place);
}

} // namespace

template <class T>
template <class Read, class Write>
void Poser::Channel<T>::Drive(bool wanted, Read read, Write writeFromRest)
{
    // A channel that is no longer wanted still runs once more, to write the rest value back, and
    // then stays out of the way.
    if (!wanted && !isPosed)
        return;
    // With rest 5 and an offset of 2, 7 was written. Reading 7 keeps the rest at 5; reading 10
    // makes it 10, and the next write 12.
    if (const T now = read(); !isPosed || now != written)
        rest = now;
    writeFromRest(rest);
    // Read back, so that what the setter changes is not taken for an outside change. An opacity of
    // 0.8 times 1.5 is stored as 1, not 1.2.
    written = read();
    isPosed = wanted;
}

void Poser::Apply(const Pose& pose)
{
    SceneObject* found = target.Get();
    if (!found)
        return;
    SceneObject& object = *found;
    // The picture's up is y on a canvas and z in the world.
    const auto inSpace = [isUI = object.HasRect()](Vec2 value, float depth) {
        // `depth` fills the axis that the pose does not touch: 0 where the result is added, 1
        // where it multiplies.
        return isUI ? Vec3(value, depth) : Vec3(value.x, depth, value.y);
    };
    const Vec3 clockwise = object.HasRect() ? -kForward : kUp;

    position.Drive(
        pose.move != Vec2(0), [&] { return PlaceOf(object); },
        [&](Vec3 rest) { SetPlace(object, rest + inSpace(pose.move, 0)); });
    scale.Drive(
        pose.scale != Vec2(1), [&] { return object.LocalScale(); },
        [&](Vec3 rest) { object.SetLocalScale(rest * inSpace(pose.scale, 1)); });
    rotation.Drive(
        pose.angle != 0, [&] { return object.LocalRotation(); },
        [&](Quat rest) { object.SetLocalRotation(rest * AngleAboutUnitAxis(pose.angle, clockwise)); });
    if (float* opacity = pose.alpha != 1 || alpha.isPosed ? FindAlpha(object) : nullptr)
        alpha.Drive(
            pose.alpha != 1, [&] { return *opacity; }, [&](float rest) { *opacity = Clamp01(rest * pose.alpha); });
}

float AnimationDelta(const SceneObject& object)
{
    return object.HasRect() ? Time::RealDelta() : Time::EngineDelta();
}

} // namespace saltmarrow
