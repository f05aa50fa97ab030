#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class Animator;

// Base of the widgets that float over an entity. They are pooled, so Setup must leave nothing of the last entity.
class HUD_Object : public Behaviour {
public:
    // The part that is shown only while the entity is on screen.
    ObjectRef Container;
    std::string id; // empty while the widget is free
    GameEntity entity;
    Handle<Animator> animator;

    FIELDS(Container)

    // An override calls this one first.
    virtual void Setup(const std::string& hudId, GameEntity owner);
    // Frees the widget. An override calls this one last.
    virtual void Disable();
    // Every frame while the entity is on screen.
    virtual void UpdateHUD() {}

protected:
    // An override calls this one first.
    void Awake() override;
};

} // namespace saltmarrow
