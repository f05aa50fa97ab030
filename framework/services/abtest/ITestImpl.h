// What a game does when its player enters or leaves one particular A/B test.
#pragma once

#include "engine/base/Log.h"
#include "framework/services/abtest/ABTestData.h"

namespace saltmarrow::tolvane {

class ITestImpl {
public:
    virtual ~ITestImpl() = default;

    virtual std::string TestSlug() const = 0;
    virtual void RegisterSuccessHandler(const ABTestInstanceData& test) = 0;
    virtual void ExitTestHandler(const std::string& testKey, const std::string& testSlug) = 0;
};

class AbstractTestImpl : public ITestImpl {
public:
    explicit AbstractTestImpl(std::string slug = {}) : slug(std::move(slug)) {}

    std::string TestSlug() const override { return slug; }
    void SetTestSlug(std::string value) { slug = std::move(value); }

private:
    std::string slug;
};

class MockTestImpl final : public AbstractTestImpl {
public:
    MockTestImpl() : AbstractTestImpl("mock_test_impl_key") {}

    void RegisterSuccessHandler(const ABTestInstanceData& test) override
    {
        Log::Info("AB TEST REGISTERED [key" + test.TestKey + ", slug:" + test.TestSlug.value_or("") + "]");
    }

    void ExitTestHandler(const std::string& testKey, const std::string& testSlug) override
    {
        Log::Info("AB TEST EXITED [key" + testKey + ", slug:" + testSlug + "]");
    }
};

} // namespace saltmarrow::tolvane
