// Behaviours that place an object's children, or size the object to what it holds.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/TextStyle.h"

#include <optional>
#include <vector>

namespace saltmarrow {

// Layouts are brought up to date at the end of every frame.
class Layout {
public:
    // At once, for the whole branch, active or not.
    static void Rebuild(ObjectRef root);
    // For the frame loop.
    static void RebuildAll();
    // A behaviour that arranges something says so whenever it is enabled.
    static void Enlist(Handle<Behaviour> arranger);
};

// Places the active children, which keep their own sizes.
class LayoutGroup : public Behaviour {
public:
    Insets padding;
    float spacing = 0;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    FIELDS(padding, spacing, align, verticalAlign)

    // What the children need, with the padding.
    virtual Vec2 PreferredSize() const = 0;
    virtual void SizeChildren() {}
    virtual void PlaceChildren() = 0;

protected:
    void OnEnable() override { Layout::Enlist(this); }
    std::vector<SceneObject*> Members() const;
    Rect InnerRect() const;
    // Where a block of that size stands in the inner rectangle.
    Rect Aligned(Vec2 size) const;
    Rect Aligned(const Rect& inner, Vec2 size) const;
};

// A row or a column.
class LineLayout : public LayoutGroup {
public:
    // Gives every child the full height of a row, or the full width of a column.
    bool stretchChildren = false;
    FIELDS_AFTER(LayoutGroup, stretchChildren)

    Vec2 PreferredSize() const override;
    void SizeChildren() override;
    void PlaceChildren() override;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    Vec2 LineSize(const std::vector<SceneObject*>& members) const;

    int axis;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) { verticalAlign = VerticalAlign::Top; }
};

// Fills rows from the upper left, each child in the middle of its cell.
class GridLayout final : public LayoutGroup {
public:
    // Zero takes the size of the largest child.
    Vec2 cellSize{0};
    // With neither, as many columns as fit.
    int columns = 0;
    int rows = 0;
    FIELDS_AFTER(LayoutGroup, cellSize, columns, rows)

    GridLayout() { verticalAlign = VerticalAlign::Top; }

    Vec2 PreferredSize() const override;
    void SizeChildren() override;
    void PlaceChildren() override;

private:
    Vec2 Cell() const;
    int ColumnCount() const;
};

// Sizes its object, about the pivot, to the layout or label on it, or to another object.
class FitToContent final : public Behaviour {
public:
    bool width = false;
    bool height = false;
    ObjectRef content;
    // Added to the content's size.
    Vec2 extra{0};
    Vec2 minSize{0};
    Vec2 maxSize{100000};
    FIELDS(width, height, content, extra, minSize, maxSize)

    void Fit();

private:
    void OnEnable() override { Layout::Enlist(this); }
    std::optional<float> ContentSize(int axis) const;
};

// Has the parent's layout leave this object where it is.
class IgnoreLayout final : public Behaviour {};

} // namespace saltmarrow
