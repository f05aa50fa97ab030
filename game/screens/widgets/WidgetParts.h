// What the widgets and panels share: pooled sub-objects, labels and buttons.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Handle.h"
#include "engine/scene/SceneFwd.h"

#include <optional>
#include <string>

namespace saltmarrow {

class Button;
class Label;
class GUIPanelView;
struct GridObjectDataExtension;

namespace WidgetParts {

// A pooled instance of the template with that asset id, as the last child of `parent`, at its origin and in full size.
ObjectRef AddPooled(const std::string& templateKey, ObjectRef parent);
// The same with the small picture of an object.
ObjectRef AddItemIcon(const GridObjectDataExtension& item, ObjectRef parent);
// Returns the children to their pools.
void ReleaseChildren(ObjectRef parent);

// Makes the action the button's only listener.
void Rebind(Handle<Button> button, Action action);
// Sets the label on a view of a panel.
void SetViewText(Handle<GUIPanelView> panel, std::string_view viewId, std::string text);

// Translated.
std::string ObjectName(const std::string& objectId);
std::string ObjectDescription(const std::string& objectId);

// Shows a count on a label as "x3". Widgets show theirs every frame, so the text is made anew only when the count
// or the label's text has changed since.
class CountText {
public:
    void Show(Label& label, int count);

private:
    std::optional<int> count;
    std::string text;
};

} // namespace WidgetParts

} // namespace saltmarrow
