// The behaviours with which a template shows bound values without code of its own.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/framework/databinding/ViewBindingComponent.h"

namespace saltmarrow {

class SpriteAtlasService;

class ButtonInteractionBindingComponent : public ViewBindingComponent<Button, bool> {
public:
    void OnValueChanged(const std::string& branch, const bool& value) override;
};

// Switches its own object. That must start active, or it never binds.
class ViewObjectToggleBindingComponent final : public ViewBindingComponent<Behaviour, bool> {
public:
    void OnValueChanged(const std::string& branch, const bool& value) override;
};

// Shows the sprite of the bound id; an empty id hides the image.
class ImageBindingComponent final : public ViewBindingComponent<Image, std::string> {
public:
    bool setNativeSize = false;
    // Applied at every value, so without `setNativeSize` it compounds.
    float multiplyNativeSize = 1;

    FIELDS_AFTER(ViewBindingComponent, setNativeSize, multiplyNativeSize)

    void OnValueChanged(const std::string& branch, const std::string& value) override;

private:
    Inject<SpriteAtlasService> spriteAtlas;
};

class SliderBindingComponent final : public ViewBindingComponent<Slider, float> {
public:
    void OnValueChanged(const std::string& branch, const float& value) override;
};

// Shows the objects of the state that the bound text names. It never switches a `disable` object back on.
class StateBindingComponent final : public ViewBindingComponent<Behaviour, std::string> {
public:
    struct States {
        std::string id;
        std::vector<ObjectRef> enable;
        std::vector<ObjectRef> disable;

        FIELDS(id, enable, disable)
    };

    std::vector<States> states;

    FIELDS_AFTER(ViewBindingComponent, states)

    void OnValueChanged(const std::string& branch, const std::string& value) override;
};

class RichTextBindingComponent : public ViewBindingComponent<Label, std::string> {
public:
    void OnValueChanged(const std::string& branch, const std::string& value) override;
};

// Shows the text as it stands, tags and all.
class PlainTextBindingComponent final : public RichTextBindingComponent {
private:
    void Awake() override;
};

} // namespace saltmarrow
