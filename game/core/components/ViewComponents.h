#pragma once

#include "engine/base/Handle.h"
#include "game/core/Ptr.h"
#include "game/core/entities/GameEntity.h"

#include <cstdint>
#include <string>
#include <vector>

// The components that say what an entity is, how it is shown and how long it lasts.
namespace saltmarrow {

class Collider;
class Graphic;
class Rigidbody;
class SpriteRenderer;
class ViewEngineComponent;
struct ObjectHUDData;

struct ObjectIdentityComponent {
    std::string objectId;
    std::string typeId;
    std::int64_t uniqueId = 0; // stays the same across saves
    int level = 0;
};

struct ResourceComponent {
    std::string path; // of the view template
};

struct ViewComponent {
    ObjectRef view;
    ObjectRef HUDPivot;
    Handle<ViewEngineComponent> viewEngineComponent;
};

struct ObjectHUDComponent {
    Ptr<const ObjectHUDData> huds;
};

struct RigidbodyComponent {
    Handle<Rigidbody> value;
};

struct BoxCollidersComponent {
    std::vector<Handle<Collider>> colliders;

    void SetActive(bool active) const;
};

struct AutoDestroyComponent {
    float remainingTime = 0;
    bool ignoreTimescale = false;
};

struct EntityFollowComponent {
    GameEntity follow;
    float disableDelay = 0; // seconds the follower outlives what it follows
};

// A white overlay that fades from the sprites of a view.
struct Flasher2DComponent {
    std::vector<Handle<SpriteRenderer>> flashers;
    float lerpAmount = 0; // the current overlay amount
    float lerpLength = 0; // seconds it takes to fade from 1 to 0

    void SetOverlay(float amount) const;
};

// A white overlay that fades from the graphics of a widget.
struct UIFlasherComponent {
    ObjectRef instanceId; // the widget
    float lerpAmount = 0;
    float lerpLength = 0;
    std::vector<Handle<Graphic>> graphics;

    void SetOverlay(float amount) const;
};

} // namespace saltmarrow
