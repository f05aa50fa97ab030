// Looks at the frame as it was last drawn for what a player could not read at a glance: texts over texts, texts cut
// off, the world drawn over the interface, and widgets over what the player is asked to touch.
#pragma once

#include <string>
#include <vector>

namespace saltmarrow::driver {

class Session;

// One line for each fault, naming both objects by their paths; none for a sound frame.
std::vector<std::string> CheckScreen();

// Draws the frame as `Session::Screenshot` does, and throws when the check finds a fault in it.
void CheckedScreenshot(Session& session, const std::string& name);

} // namespace saltmarrow::driver
