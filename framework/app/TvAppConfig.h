// What the game hands to the framework at start-up.
#pragma once

#include "framework/app/CoreAppConsts.h"

#include <functional>
#include <optional>
#include <string>

namespace saltmarrow::tolvane {

struct ABTestInstanceData;

struct TvAppConfig {
    std::string TvAppID{};
    // All four A/B callbacks are required.
    std::function<void(const ABTestInstanceData&)> OnABTestRegisterSuccessCallback{};
    std::function<void(int errorCode, const std::string& message)> OnABTestRegisterFailCallback{};
    std::function<void(const std::string& testKey, const std::string& extraPayload)> OnABTestExitTestCallback{};
    std::function<void()> OnABTestBootFlowCompletedCallback{};
    std::function<void()> OnDeleteDataFromDeviceCallback{};
    std::optional<TvMode> Mode{}; // PRODUCTION when absent
    // False adds the SQLite shadow store to the persistence service.
    bool SkipUsingFutureDatabaseAdapters = false;

    bool Validate() const { return !TvAppID.empty(); }
};

} // namespace saltmarrow::tolvane
