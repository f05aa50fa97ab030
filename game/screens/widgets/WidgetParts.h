// What the widgets and panels share: pooled sub-objects, labels and buttons.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Handle.h"
#include "engine/scene/SceneFwd.h"

#include <string>

namespace saltmarrow {

class Button;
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

} // namespace WidgetParts

} // namespace saltmarrow
