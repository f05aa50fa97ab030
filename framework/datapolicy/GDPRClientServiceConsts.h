// The vocabulary of the data-policy client: its context, its events and the keys under which it keeps the answers.
#pragma once

#include <functional>

namespace saltmarrow::tolvane {

// NO_RESPONSE is not the same as DENY. It is also what a deletion of the player's data writes
// back, and together with a false CONSENT_SHOWED_ONCE it makes the privacy settings leave out the
// consent button.
enum class ConsentStatus { NO_RESPONSE, ACCEPT, DENY };

struct GDPRClientServiceConsts {
    using DeleteDataFromDevice = std::function<void()>;

    static constexpr const char* SDK_VERSION = "0.8.3";
    static constexpr const char* COMPANY_NAME = "Quillhaven Studios";
    // From a confirmed deletion to the end of the app, in seconds of the engine clock.
    static constexpr float WAIT_TIME_BEFORE_CLOSE = 10;

    struct Context {
        static constexpr const char* NAME = "GDPRClientService";
        static constexpr const char* KEY__ROLLBACK_TIME_SCALE = "RollbackTimeScaleValue";    // float
        static constexpr const char* KEY__HASH_SECRET_CODE = "HashSecretCode";               // text
        static constexpr const char* KEY__SKIP_CONSENT_APPROVAL = "GDPRSkipConsentApproval"; // bool
    };

    // Each event name goes with the _STATUS key that carries the consent status in its payload,
    // and RaiseWithConsentStatus takes the two together. The spelling "concent" is part of the
    // key, so a listener has to use the constant or the very same text.
    struct TvEvent {
        static constexpr const char* BOOT_COMPLETE = "gdpr-boot-complete";
        static constexpr const char* BOOT_COMPLETE_STATUS = "gdpr-boot-complete-payload-concent-status";
        static constexpr const char* CONSENT_CHANGE = "gdpr-consent-change";
        static constexpr const char* CONSENT_CHANGE_STATUS = "gdpr-consent-change-payload-concent-status";
    };

    // Answers are kept under these names. Renaming one leaves an answer stored earlier under a
    // name that is no longer read, so the player would look as if they had never answered.
    struct Keys {
        static constexpr const char* TERMS_STATUS = "data_policy_terms_of_services_status";
        static constexpr const char* CONSENT_STATUS = "data_policy_consent_status";
        static constexpr const char* ORIGINAL_LOCALE = "data_policy_original_locale";
        static constexpr const char* LAST_LOCALE = "data_policy_last_locale";
        static constexpr const char* CONSENT_SHOWED_ONCE = "data_policy_consent_showed_once";
        static constexpr const char* TERMS_SYNCED = "terms_of_services_status_synced";
        static constexpr const char* CONSENT_SYNCED = "consent_status_synced";
        static constexpr const char* LAST_READ_NETWORK_LIST = "consent_last_read_ad_network_list";
        static constexpr const char* NETWORK_LIST_APP_VERSION = "consent_last_controlled_app_version_network_list";
    };

    // Paths on a configured site. Where no site is set, OpenPage passes over them and uses a page
    // shipped with the game.
    struct Urls {
        static constexpr const char* TERMS_OF_SERVICE = "/legal/terms-of-service";
        static constexpr const char* PRIVACY_POLICY = "/privacy/policy";
        static constexpr const char* LEGAL_ADS = "/legal/ads";
    };
};

} // namespace saltmarrow::tolvane
