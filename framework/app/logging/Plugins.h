// Where log records go: the chain of plugins and the platform's back ends.
#pragma once

#include "framework/app/logging/LogWriter.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace saltmarrow::tolvane {

class PluginContainer final : public IPlugin {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Logger.Plugin.PluginContainer"};
    const TypeInfo& Type() const override { return kType; }

    // Throws when a plugin of the same class is there already.
    void AddPlugin(std::shared_ptr<IPlugin> plugin);
    bool RemovePlugin(const IPlugin& plugin);
    void ClearPlugins() { plugins.clear(); }

    bool HasPlugin() const { return !plugins.empty(); }
    bool HasPlugin(const TypeInfo& type) const { return GetPlugin(type) != nullptr; }
    IPlugin* GetPlugin(const TypeInfo& type) const;

    template <class Plugin>
    Plugin* GetPlugin() const
    {
        return static_cast<Plugin*>(GetPlugin(Plugin::kType));
    }

    void Write(const LogFormatter& record) override;

private:
    std::vector<std::shared_ptr<IPlugin>> plugins;
};

// The back end that the game ships with: it discards every line.
class PlatformNativeLoggerMock final : public IPlugin {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Logger.Plugin.PlatformNativeLoggerMock"};
    const TypeInfo& Type() const override { return kType; }

    void Write(const LogFormatter&) override {}
};

class PlatformNativeLoggerAndroid final : public IPlugin {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Logger.Plugin.PlatformNativeLoggerAndroid"};
    const TypeInfo& Type() const override { return kType; }

    // The method is that of the platform's log class: "v", "d", "i", "w", "e" or "wtf".
    using Sink = std::function<void(const std::string& method, const std::string& tag, const std::string& line)>;

    explicit PlatformNativeLoggerAndroid(Sink sink) : sink(std::move(sink)) {}
    void Write(const LogFormatter& record) override;

private:
    Sink sink;
};

class PlatformNativeLoggerFactory {
public:
    static std::unique_ptr<IPlugin> Create() { return std::make_unique<PlatformNativeLoggerMock>(); }
};

class PlatformNativeLoggerPlugin final : public IPlugin {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Logger.Plugin.PlatformNativeLoggerPlugin"};
    const TypeInfo& Type() const override { return kType; }

    void Write(const LogFormatter& record) override;

private:
    std::unique_ptr<IPlugin> platformBackend = PlatformNativeLoggerFactory::Create();
};

// Keeps the enabled records, from any thread.
class TestPlugin final : public IPlugin {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Logger.Plugin.TestPlugin"};
    const TypeInfo& Type() const override { return kType; }

    void Write(const LogFormatter& record) override;
    // The latest record, which stays stored.
    std::optional<LogFormatter> Pop() const;
    std::vector<LogFormatter> Records() const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<LogFormatter> stack;
};

} // namespace saltmarrow::tolvane
