/*
 * Keeps one process-wide map from context name to key-value container, which the builders fill by
 * name. They hold no reference into the store, so each step looks its context up again and is
 * dropped if that context is gone.
 */
#include "framework/app/context/Context.h"

#include "engine/app/Engine.h"

namespace saltmarrow::tolvane {

Context& Context::GetInstance()
{
    static Context instance;
    // A static's initializer runs once, so Destroy is registered on the first call only.
    [[maybe_unused]] static const bool forgets = (Engine::ForgetAtEnd(&Context::Destroy), true);
    instance.initialized = true;
    return instance;
}

void Context::Destroy()
{
    // The instance is overwritten in place: references to it stay valid, but those obtained from
    // GetData do not.
    GetInstance() = Context();
}

bool Context::CreateContext(const std::string& name, bool forceOverrideFlag)
{
    if (!name.empty() && (forceOverrideFlag || !HasContext(name)))
        contextMap.insert_or_assign(name, KeyValueContainer<std::string, AnyValue>(name));
    return true;
}

const AnyValue& Context::GetData(const std::string& contextName, const std::string& key) const
{
    // Static, so that the returned reference outlives the call.
    static const AnyValue missing;
    return HasContext(contextName) ? contextMap.at(contextName).Get(key) : missing;
}

void Context::PutData(const std::string& contextName, const std::string& key, AnyValue value, bool updateIfExists)
{
    if (HasContext(contextName) && !key.empty())
        contextMap.at(contextName).Put(key, std::move(value), updateIfExists);
}

void Context::RemoveData(const std::string& contextName, const std::string& key)
{
    if (HasContext(contextName))
        contextMap.at(contextName).Remove(key);
}

bool Context::ContainsData(const std::string& contextName, const std::string& key) const
{
    return HasContext(contextName) && contextMap.at(contextName).Contains(key);
}

ContextDataBuilder ContextBuilder::BeginContext(const std::string& contextName) const
{
    // Leaves an existing context alone, so several places can add keys to the same one.
    Context::GetInstance().CreateContext(contextName);
    return ContextDataBuilder(contextName);
}

ContextDataBuilder& ContextDataBuilder::PutData(const std::string& key, AnyValue value, bool updateIfExists)
{
    Context::GetInstance().PutData(contextName, key, std::move(value), updateIfExists);
    return *this;
}

ContextDataBuilder& ContextDataBuilder::RemoveData(const std::string& key)
{
    Context::GetInstance().RemoveData(contextName, key);
    return *this;
}

} // namespace saltmarrow::tolvane
