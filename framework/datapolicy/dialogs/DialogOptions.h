// The data-policy dialogs by name, and what they can be shown with.
#pragma once

#include "framework/app/context/AnyValue.h"

#include <map>

namespace saltmarrow::tolvane::datapolicy {

enum class DialogType {
    None,
    Notice,
    Consent,
    PrivacySettings,
    ShowMyData,
    Confirmation,
    Success,
    DeleteMyData,
    DeleteMyDataConfirmation,
    DeletedData,
    Error
};

// Flags, unless noted.
enum class DialogOptions {
    SHOW_WITH_ALLOW_DENY,
    EXISTING_PLAYER_FIRST_TIME_AFTER_VELMORA,
    SKIP_CONSENT,
    CONFIRMATION_EMAIL, // text
    SHOW_ENTER_EMAIL_ERROR,
    CONSENT_STATUS, // ConsentStatus
    CONNECTION_ERROR,
    NO_SERVER,        // the request has nowhere to go
    UNOPENED_ADDRESS, // text: a page that nothing on the machine could open
};

using OptionMap = std::map<DialogOptions, AnyValue>;

// An absent option is false, empty or NO_RESPONSE.
template <class T>
T OptionValue(const OptionMap& options, DialogOptions key)
{
    const auto found = options.find(key);
    return found == options.end() ? T() : found->second.Or(T());
}

} // namespace saltmarrow::tolvane::datapolicy
