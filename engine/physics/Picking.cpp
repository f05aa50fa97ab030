#include "engine/physics/Picking.h"

#include "engine/app/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <tuple>
#include <utility>

namespace saltmarrow {

namespace {

using Place = std::tuple<bool, int, int>;

Place PlaceOf(const SpriteCollider& collider, const SpriteRenderer& sprite)
{
    return {!collider.yields, sprite.sortingLayer.Index(), sprite.sortingOrder};
}

template <class Visit>
void ForEachSprite(const SceneObject& object, bool includeInactive, const Visit& visit)
{
    for (const Behaviour* behaviour : object.BehaviourList()) {
        if (const auto* sprite = CachedCast<const SpriteRenderer>(behaviour))
            visit(*sprite);
    }
    for (const SceneObject* child : object.ChildList()) {
        if (includeInactive || child->ActiveSelf())
            ForEachSprite(*child, includeInactive, visit);
    }
}

// Every sprite a pick may find, in the order of the plain walk: by collider as the grid lists them, then depth first
// through each sprite collider's branch. Sprites below switched-off children are listed too, so that a branch's list
// depends only on the branch's shape, and lasts while that stays the same.
class SpriteList {
public:
    struct Branch {
        // Null for a collider of another kind.
        const SpriteCollider* collider = nullptr;
        std::uint64_t joining = 0;
        std::uint32_t version = 0;
        std::vector<const SpriteRenderer*> sprites;
    };

    const std::vector<Branch>& Current()
    {
        const ColliderGrid& grid = ColliderGrid::Instance();
        if (!isKnown || gridVersion != grid.MembershipVersion())
            Follow(grid);
        for (Branch& branch : branches) {
            if (branch.collider && branch.version != branch.collider->ObjectUnchecked().BranchVersion())
                List(branch);
        }
        return branches;
    }

private:
    // The colliders that stayed keep their lists. The grid keeps each collider's place among the others while it
    // stays, so those come in the same order as before, and the others joined after the lists were drawn.
    void Follow(const ColliderGrid& grid)
    {
        std::vector<Branch> before = std::exchange(branches, {});
        const std::vector<ColliderGrid::Member> members = grid.Members();
        branches.reserve(members.size());
        auto stayed = before.begin();
        for (const auto& [collider, joining] : members) {
            if (isKnown && joining <= gridVersion) {
                while (stayed != before.end() && stayed->joining != joining)
                    ++stayed;
                if (stayed != before.end()) {
                    branches.push_back(std::move(*stayed));
                    continue;
                }
            }
            Branch& branch = branches.emplace_back(Branch{.joining = joining});
            branch.collider = CachedCast<const SpriteCollider>(collider);
            if (branch.collider)
                List(branch);
        }
        isKnown = true;
        gridVersion = grid.MembershipVersion();
    }

    static void List(Branch& branch)
    {
        const SceneObject& top = branch.collider->ObjectUnchecked();
        branch.version = top.BranchVersion();
        branch.sprites.clear();
        ForEachSprite(top, true, [&](const SpriteRenderer& sprite) { branch.sprites.push_back(&sprite); });
    }

    std::vector<Branch> branches;
    bool isKnown = false;
    std::uint64_t gridVersion = 0;
};

// Its lists point at the engine's colliders and sprites, and go with them.
SpriteList spriteList;
[[maybe_unused]] const bool forgets = (Engine::ForgetAtEnd([] { spriteList = {}; }), true);

// Whether the plain walk from the collider's object reaches the sprite: every object below the collider's, down to the
// sprite's own, is switched on.
bool IsReachedFrom(const SceneObject& top, const SpriteRenderer& sprite)
{
    for (const SceneObject* object = &sprite.ObjectUnchecked(); object != &top; object = object->Parent().Get()) {
        if (!object->ActiveSelf())
            return false;
    }
    return true;
}

// A quick test that passes every sprite that may be seen at the point: all that the sprite covers lies within its
// reach of its object's projected point, however it is turned. It leaves a pixel and more to spare for rounding.
// `toDraw` and `pixelScale` are the camera's, worked out once for the whole pick.
bool MayBeSeenAt(const Camera::DrawPoints& toDraw, float pixelScale, const SpriteRenderer& sprite, Vec2 screenPoint)
{
    const SpriteArt::Measures& measures = sprite.sprite.Art().Measure();
    const SceneObject& owner = sprite.ObjectUnchecked();
    const Vec3 worldScale = glm::abs(owner.WorldScale());
    const float scale = std::max(worldScale.x, worldScale.z) * pixelScale;
    const Vec2 stretch = glm::abs(sprite.stretch);
    const Vec2 farthest = glm::max(glm::abs(measures.pivot), glm::abs(measures.size - measures.pivot));
    const float reach = scale * (Magnitude(sprite.offset) + std::max(stretch.x, stretch.y) * Magnitude(farthest));
    const Vec2 apart = glm::abs(toDraw(owner.Position()) - screenPoint);
    const float spare = 1 + 1e-3f * (reach + std::max(apart.x, apart.y));
    return apart.x <= reach + spare && apart.y <= reach + spare;
}

ObjectRef PickGroundShape(Vec2 point, ObjectRef ignored)
{
    ObjectRef picked;
    std::pair<bool, float> best;
    for (const auto& [collider, shape] : ColliderGrid::Instance().Near(Rect::FromCorners(point, point))) {
        if (shape.SeparationOf(point).distance >= 0 || (ignored && collider->Object()->IsChildOf(ignored)))
            continue;
        const std::pair rank(collider->isTrigger,
                             4 * shape.halfSize.x * shape.halfSize.y + kPi * shape.radius * shape.radius);
        if (!picked || rank < best) {
            picked = collider->Object();
            best = rank;
        }
    }
    return picked;
}

} // namespace

namespace picking {

ObjectRef PickSprite(const Camera& camera, Vec2 screenPoint, ObjectRef ignored)
{
    const Camera::DrawPoints toDraw = camera.DrawMapping();
    const float pixelScale = camera.PixelScale();
    const SpriteCollider* picked = nullptr;
    Place frontmost;
    // The checks come cheapest first; each only reads, so their order does not change the answer.
    for (const SpriteList::Branch& branch : spriteList.Current()) {
        if (!branch.collider)
            continue;
        const SpriteCollider& collider = *branch.collider;
        const SceneObject& top = collider.ObjectUnchecked();
        if (ignored && top.IsChildOf(ignored))
            continue;
        for (const SpriteRenderer* sprite : branch.sprites) {
            if (!sprite->IsActiveAndEnabled() || !sprite->sprite)
                continue;
            const Place place = PlaceOf(collider, *sprite);
            if ((!picked || place >= frontmost) && IsReachedFrom(top, *sprite) &&
                MayBeSeenAt(toDraw, pixelScale, *sprite, screenPoint) && sprite->IsSeenAt(camera, screenPoint)) {
                picked = &collider;
                frontmost = place;
            }
        }
    }
    return picked ? picked->Object() : ObjectRef();
}

ObjectRef PickSpriteByWalk(const Camera& camera, Vec2 screenPoint, ObjectRef ignored)
{
    ObjectRef picked;
    Place frontmost;
    for (const Collider* collider : ColliderGrid::Instance().All()) {
        const auto* upright = CachedCast<const SpriteCollider>(collider);
        if (!upright || (ignored && collider->Object()->IsChildOf(ignored)))
            continue;
        ForEachSprite(collider->ObjectUnchecked(), false, [&](const SpriteRenderer& sprite) {
            const Place place = PlaceOf(*upright, sprite);
            if ((!picked || place >= frontmost) && sprite.IsSeenAt(camera, screenPoint)) {
                picked = collider->Object();
                frontmost = place;
            }
        });
    }
    return picked;
}

} // namespace picking

ObjectRef Physics::Pick(const Camera& camera, Vec2 screenPoint, ObjectRef ignored)
{
    const ObjectRef upright = picking::PickSprite(camera, screenPoint, ignored);
    return upright ? upright : PickGroundShape(OnGround(camera.ScreenToGround(screenPoint)), ignored);
}

} // namespace saltmarrow
