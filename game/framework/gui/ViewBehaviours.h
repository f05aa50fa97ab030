// Small behaviours for templates.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace saltmarrow {

class Button;
class Image;
class Label;
class Toggle;

// Sets its rectangle's size whenever it is enabled; a negative side is left alone.
class UISpriteResizer final : public Behaviour {
public:
    float width = -1;
    float height = -1;

    FIELDS(width, height)

private:
    void OnEnable() override;
};

// Shows a random tip whenever it is enabled.
class RandomTipPicker final : public Behaviour {
public:
    struct TipMap {
        std::string text;
        Sprite sprite;

        FIELDS(text, sprite)
    };

    std::vector<TipMap> tips;
    Handle<Image> tipImage;
    Handle<Label> tipTextBox;

    FIELDS(tips, tipImage, tipTextBox)

private:
    void OnEnable() override;
};

// Starts its object's animation at a random point, so that copies do not move in step.
class AnimatorRandomStart final : public Behaviour {
private:
    void Start() override;
};

// Reports every click to analytics.
class AnalyticsButtonView final : public Behaviour {
public:
    Handle<Button> button; // its object's own unless set
    std::string buttonName;
    std::string screenName;

    FIELDS(button, buttonName, screenName)

private:
    void Awake() override;
};

// Reports every change of a toggle to analytics.
class AnalyticsToggleView final : public Behaviour {
public:
    Handle<Toggle> button; // its object's own unless set
    std::string buttonName;
    std::string screenName;

    FIELDS(button, buttonName, screenName)

private:
    void Awake() override;
};

// Catches touches and draws nothing.
class NonDrawingGraphicView final : public Graphic {
public:
    NonDrawingGraphicView() { hitTest = true; }
};

} // namespace saltmarrow
