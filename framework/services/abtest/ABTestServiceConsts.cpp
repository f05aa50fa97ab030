#include "framework/services/abtest/ABTestServiceConsts.h"

#include "framework/app/CoreAppConsts.h"

#include <fmt/core.h>

namespace saltmarrow::tolvane {

namespace {

using Keys = ABTestServiceConsts::Context;

const AnyValue& ValueOf(const char* key)
{
    return Context::GetInstance().GetData(Keys::NAME, key);
}

bool Has(const char* key)
{
    return Context::GetInstance().ContainsData(Keys::NAME, key);
}

template <class T>
std::string ProblemUnlessAbsentOr(const char* key)
{
    return Has(key) && !ValueOf(key).As<T>() ? fmt::format("Invalid:{},", key) : "";
}

std::string ProblemWithVersion()
{
    const char* key = CoreConsts::CONTEXT_KEY__SDK_VERSION;
    if (!ValueOf(key).Or(std::string()).empty())
        return {};
    return fmt::format("{}:{},", Has(key) ? "Invalid" : "Missing", key);
}

} // namespace

float ABTestServiceConsts::Config::TIMEOUT_SECONDS()
{
    return ValueOf(Keys::KEY__TIMEOUT).Or(15.0f);
}

std::int64_t ABTestServiceConsts::Config::CALL_REGISTER_TIME_RATE_LIMIT_SECONDS()
{
    return ValueOf(Keys::KEY__REGISTER_TIME_LIMIT).Or<std::int64_t>(43200);
}

bool ABTestServiceConsts::Config::FORCE_DISABLE()
{
    return ValueOf(Keys::KEY__FORCE_DISABLE).Or(false);
}

EnumTestImplPolicy ABTestServiceConsts::Config::TEST_IMPLEMENTATION_POLICY()
{
    return ValueOf(Keys::KEY__TEST_IMPLEMENTATION_POLICY).Or(EnumTestImplPolicy::STRICT);
}

const TestImplList* ABTestServiceConsts::Config::TEST_IMPLEMENTATIONS()
{
    return ValueOf(Keys::KEY__TEST_IMPLEMENTATIONS).As<TestImplList>();
}

void ABTestServiceContextDef::Init()
{
    ContextBuilder::Create()
        .BeginContext(Keys::NAME)
        .PutData(CoreConsts::CONTEXT_KEY__SDK_VERSION, ABTestServiceConsts::SDK_VERSION, false);
}

bool ABTestServiceContextDef::Validate(std::string& notValidatedReason)
{
    if (!Context::GetInstance().HasContext(Keys::NAME)) {
        notValidatedReason = fmt::format("Context {}is missing.", Keys::NAME);
        return false;
    }
    const std::string problems = ProblemWithVersion() +
                                 ProblemUnlessAbsentOr<std::int64_t>(Keys::KEY__REGISTER_TIME_LIMIT) +
                                 ProblemUnlessAbsentOr<bool>(Keys::KEY__FORCE_DISABLE) +
                                 ProblemUnlessAbsentOr<TestImplList>(Keys::KEY__TEST_IMPLEMENTATIONS);
    if (!problems.empty())
        notValidatedReason = fmt::format("Problem on context parameters : [{}]: {}", Keys::NAME, problems);
    return problems.empty();
}

} // namespace saltmarrow::tolvane
