#pragma once

#include <string>
#include <vector>

namespace saltmarrow {

// Carries out the action lists of tutorial steps. An action is a keyword, or a keyword, "?" and an argument.
class TutorialActionHandler {
public:
    virtual ~TutorialActionHandler() = default;
    // Gets the pre-exit lists too.
    virtual void HandleAwakeActions(const std::vector<std::string>& actions) = 0;
    virtual void HandleStartActions(const std::vector<std::string>& actions) = 0;
    virtual void HandleExitActions(const std::vector<std::string>& actions) = 0;
};

} // namespace saltmarrow
