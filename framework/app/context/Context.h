// The named contexts from which services take their configuration. Nothing here fails: a write that cannot be applied
// is dropped, and a read of anything missing is null. Main thread only.
//
//     ContextBuilder::Create().BeginContext("ctx/abservice").PutData("SDKVersion", "2.5.3", false).EndContext();
//     const std::string* version = Context::GetInstance().GetData("ctx/abservice", "SDKVersion").As<std::string>();
#pragma once

#include "framework/app/context/AnyValue.h"
#include "framework/app/context/KeyValueContainer.h"

#include <map>
#include <string>

namespace saltmarrow::tolvane {

class Context {
public:
    static Context& GetInstance();
    // The next GetInstance finds an empty store.
    static void Destroy();

    bool IsInitialized() const { return initialized; }
    // An existing context keeps its keys unless it is forced to be replaced. Always true.
    bool CreateContext(const std::string& name, bool forceOverrideFlag = false);
    bool HasContext(const std::string& name) const { return contextMap.contains(name); }

    const AnyValue& GetData(const std::string& contextName, const std::string& key) const;
    void PutData(const std::string& contextName, const std::string& key, AnyValue value, bool updateIfExists);
    void RemoveData(const std::string& contextName, const std::string& key);
    bool ContainsData(const std::string& contextName, const std::string& key) const;

private:
    Context() = default;

    std::map<std::string, KeyValueContainer<std::string, AnyValue>> contextMap;
    bool initialized = false;
};

class ContextDataBuilder;

class ContextBuilder {
public:
    static ContextBuilder Create() { return {}; }
    // Creates the context if it is missing; it is never emptied.
    ContextDataBuilder BeginContext(const std::string& contextName) const;
};

class ContextDataBuilder {
public:
    explicit ContextDataBuilder(std::string contextName) : contextName(std::move(contextName)) {}

    ContextDataBuilder& PutData(const std::string& key, AnyValue value, bool updateIfExists);
    ContextDataBuilder& RemoveData(const std::string& key);
    ContextBuilder EndContext() const { return {}; }

private:
    std::string contextName;
};

// How a service fills in and checks its own context as it wakes up.
class ISubContextDef {
public:
    virtual ~ISubContextDef() = default;
    virtual void Init() = 0;
    virtual bool Validate(std::string& notValidatedReason) = 0;
};

} // namespace saltmarrow::tolvane
