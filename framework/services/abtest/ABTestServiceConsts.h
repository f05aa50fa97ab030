// The vocabulary of the A/B client, and the context that configures it.
#pragma once

#include "framework/app/context/Context.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace saltmarrow::tolvane {

class ITestImpl;

enum class EnumTestImplPolicy {
    WEAK,  // any test is taken
    STRICT // only one whose slug has an implementation
};

using TestImplList = std::vector<std::shared_ptr<ITestImpl>>;

struct ABTestServiceConsts {
    static constexpr const char* SDK_VERSION = "2.5.3";

    struct Context {
        static constexpr const char* NAME = "ctx/abservice";
        static constexpr const char* KEY__TIMEOUT = "abservicetimeoutvalue";
        static constexpr const char* KEY__REGISTER_TIME_LIMIT = "registertestcalltimelimit";
        static constexpr const char* KEY__FORCE_DISABLE = "forcedisable";
        static constexpr const char* KEY__TEST_IMPLEMENTATION_POLICY = "testimplementationpolicy";
        static constexpr const char* KEY__TEST_IMPLEMENTATIONS = "testimplementations";
    };

    // Each reads its key of the context anew.
    struct Config {
        static float TIMEOUT_SECONDS();
        static std::int64_t CALL_REGISTER_TIME_RATE_LIMIT_SECONDS();
        static bool FORCE_DISABLE();
        static EnumTestImplPolicy TEST_IMPLEMENTATION_POLICY();
        static const TestImplList* TEST_IMPLEMENTATIONS();
    };

    struct Storage {
        static constexpr const char* CONFIG = "sttg/abservice/config";
        static constexpr const char* CURRENT_TEST = "sttg/abservice/abconfig";
        static constexpr const char* HISTORY = "sttg/abservice/abtest_history";
    };

    struct ClientErrorCodes {
        static constexpr int UNKNOWN = 900;
        static constexpr int TIMEOUT = 901;
        static constexpr int ALREADY_IN_TEST = 902;
        static constexpr int HTTP_ERROR = 903;
        static constexpr int INVALID_JSON = 904;
        static constexpr int INVALID_VARIANT = 905;
        static constexpr int NO_CLIENT_TEST_INSTANCE_IMPL = 906;
    };

    struct TestRejectReason {
        static constexpr const char* UNKNOWN = "UNKNOWN";
        static constexpr const char* TIMEOUT = "TIMEOUT";
        static constexpr const char* ALREADY_IN_TEST = "ALREADY_IN_TEST";
        static constexpr const char* HTTP_ERROR = "HTTP_ERROR";
        static constexpr const char* INVALID_JSON = "INVALID_JSON";
        static constexpr const char* INVALID_VARIANT = "INVALID_VARIANT";
        static constexpr const char* NO_CLIENT_TEST_INSTANCE_IMPL = "NO_CLIENT_TEST_INSTANCE_IMPL";
        static constexpr const char* CLIENT_FORCED_TO_REJECT = "CLIENT_FORCED_TO_REJECT";
    };

    struct TestStatus {
        static constexpr const char* DRAFT = "DRAFT";
        static constexpr const char* PUBLISHED = "PUBLISHED";
        static constexpr const char* STOPPED = "STOPPED";
        static constexpr const char* COMPLETED = "COMPLETED";
        static constexpr const char* LIMIT_REACHED = "LIMIT_REACHED";
        static constexpr const char* EXPIRED = "EXPIRED";
        static constexpr const char* ABORTED = "ABORTED";
        static constexpr const char* USERS_RELEASED = "USERS_RELEASED";
    };

    struct TestInstanceStatus {
        static constexpr const char* ASSIGNED = "ASSIGNED";
        static constexpr const char* ACCEPTED = "ACCEPTED";
        static constexpr const char* REJECTED = "REJECTED";
    };

    struct UserType {
        static constexpr const char* NEW_USER = "NEW_USER";
        static constexpr const char* EXISTING_USER = "EXISTING_USER";
    };

    struct TvEvent {
        static constexpr const char* REGISTER_TEST_SUCCESS = "ab-register-test-success";
        static constexpr const char* REGISTER_TEST_ERROR = "ab-register-test-error";
        static constexpr const char* EXIT_TEST = "ab-exit-test";
        static constexpr const char* BOOT_FLOW_COMPLETED = "ab-test-boot-flow-completed";
    };
};

class ABTestServiceContextDef final : public ISubContextDef {
public:
    void Init() override;
    bool Validate(std::string& notValidatedReason) override;
};

} // namespace saltmarrow::tolvane
