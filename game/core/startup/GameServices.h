#pragma once

#include "engine/base/Delegate.h"

namespace saltmarrow::tolvane {
class IAnalyticsService;
class IGDPRClientService;
class IPersistencyService;
class IUserService;
} // namespace saltmarrow::tolvane

// The game's bridge to the app framework.
namespace saltmarrow::GameServices {

// Boots the framework. `callback` runs once, in a later frame, when the data-policy gate has opened.
void Initialize(Action callback);

// Each throws until the framework has registered its service.
tolvane::IPersistencyService& DB();
tolvane::IUserService& User();
tolvane::IAnalyticsService& Analytics();
tolvane::IGDPRClientService& GDPRDClientService();

// Deletes the save and the preferences. The running game goes on, but saves no more.
void DeleteSavedGame();
// The same, and also what the framework has stored.
void OnDeleteDataFromDevice();

} // namespace saltmarrow::GameServices
