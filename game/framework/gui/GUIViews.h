// The parts of a panel that code finds by id.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class Button;
class Toggle;

class IGUIView : public Behaviour {
public:
    // Whether the panel switches the object on, or off, when it wakes.
    bool awakeEnabled = true;
    std::string id;

    FIELDS(awakeEnabled, id)

    bool AwakeEnabled() const { return awakeEnabled; }
    // Called by the panel when it wakes, whether or not the object is active.
    virtual void Init() = 0;
    const std::string& GetId() const { return id; }
};

// Every click tells the tutorial "move_next" before the listeners run.
class GUIButtonView final : public IGUIView {
public:
    void Init() override;
    // With `reset` the earlier listeners go first.
    void AddListener(Action callback, bool reset = false);

    Handle<Button> button;
};

class GUIToggleView final : public IGUIView {
public:
    void Init() override;
    void AddListener(Delegate<void(bool)> callback);

    Handle<Toggle> toggle;
};

// Names any other object: a container, a label, an image.
class GUIRectView final : public IGUIView {
public:
    void Init() override;

    ObjectRef rectTransform;
};

} // namespace saltmarrow
