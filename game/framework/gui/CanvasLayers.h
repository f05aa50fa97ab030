// The layers of the interface's canvas that hold things of the world rather than panels and bars.
#pragma once

#include <string_view>

namespace saltmarrow {

// The objects' widgets, which the canvas draws behind every panel.
inline constexpr std::string_view kWidgetLayer = "_HUDParent";
// Floating texts and flying things, over the widgets.
inline constexpr std::string_view kFloatingLayer = "_FloatingUI";

} // namespace saltmarrow
