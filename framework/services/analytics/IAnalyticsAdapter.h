// One destination of analytics events, and the base that gives it its settings.
#pragma once

#include "engine/base/TypeId.h"
#include "framework/app/context/Context.h"
#include "framework/app/logging/LogWriter.h"
#include "framework/services/analytics/IAnalyticsService.h"

namespace saltmarrow::tolvane {

class AnalyticsService;

class IAnalyticsAdapter : public ITyped {
public:
    virtual void SetService(AnalyticsService* service) = 0;
    virtual AnalyticsService* GetService() const = 0;
    virtual AnyValue CreateServerRevenueEvent(int amount, const EventData& parameters) = 0;
    virtual void TrackRevenue(int amount, const EventData& parameters) = 0;
    virtual void TrackEvent(const std::string& eventName, const EventData& eventData) = 0;
    virtual void AddConfigFromContext(const std::string& key, const PayloadProvider& provider) = 0;
    virtual void RemoveConfigFromContext(const std::string& key) = 0;
    virtual void Start() = 0;
    virtual void Awake() = 0;
    virtual void Destroy() = 0;
    virtual bool IsReady() const = 0;
    virtual std::string GetImplementationId() const = 0;
    virtual void DestroyAnalyticsData() = 0;
};

enum class ConfigOptions { None = 0, Required = 1, Nullable = 2 };

constexpr ConfigOptions operator|(ConfigOptions a, ConfigOptions b)
{
    return static_cast<ConfigOptions>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool CheckOption(ConfigOptions options, ConfigOptions option)
{
    return (options | option) == options;
}

// Says so in the log when the service's context is missing.
bool HasAnalyticsContext(const LogWriter& logger);

class AbstractAnalyticsAdapter : public IAnalyticsAdapter {
public:
    void SetService(AnalyticsService* value) override { service = value; }
    AnalyticsService* GetService() const override { return service; }
    void Start() override {}
    void Awake() override {}
    void Destroy() override {}
    bool IsReady() const override { return isReady; }

protected:
    LogWriter Logger() const;

    // Copies a value of the service's context. False, with a log line, for a wrong type or a missing required key.
    template <class T>
    bool SetConfigFromContext(T& target, const char* contextKey, ConfigOptions options = ConfigOptions::None) const
    {
        const T* value = Context::GetInstance().GetData(AnalyticsContext::NAME, contextKey).As<T>();
        if (value)
            target = *value;
        return value || MayDoWithout(contextKey, TypeName<T>(), options);
    }

    AnalyticsService* service = nullptr;
    bool isReady = false;

private:
    bool MayDoWithout(const char* contextKey, std::string_view typeName, ConfigOptions options) const;
};

} // namespace saltmarrow::tolvane
