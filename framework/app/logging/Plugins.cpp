#include "framework/app/logging/Plugins.h"

#include <stdexcept>

namespace saltmarrow::tolvane {

void PluginContainer::AddPlugin(std::shared_ptr<IPlugin> plugin)
{
    if (HasPlugin(plugin->Type()))
        throw std::invalid_argument("The plugin of " + plugin->Type().FullName() + " is already added.");
    plugins.push_back(std::move(plugin));
}

bool PluginContainer::RemovePlugin(const IPlugin& plugin)
{
    return std::erase_if(plugins, [&](const auto& held) { return held.get() == &plugin; }) > 0;
}

IPlugin* PluginContainer::GetPlugin(const TypeInfo& type) const
{
    for (const auto& plugin : plugins) {
        if (&plugin->Type() == &type)
            return plugin.get();
    }
    return nullptr;
}

void PluginContainer::Write(const LogFormatter& record)
{
    for (const auto& plugin : plugins)
        plugin->Write(record);
}

void PlatformNativeLoggerAndroid::Write(const LogFormatter& record)
{
    static constexpr std::array MethodByLevel = {"v", "d", "i", "w", "e", "wtf", "d"};

    // The shared configuration is left alone, since other threads read it.
    Configuration withCategory = *record.configuration;
    withCategory.formatCategoryManually = false;
    LogFormatter line = record;
    line.configuration = &withCategory;
    sink(MethodByLevel.at(static_cast<std::size_t>(record.logLevel)), record.category->GetName(), line.BuildMessage());
}

void PlatformNativeLoggerPlugin::Write(const LogFormatter& record)
{
    if (record.isEnabled())
        platformBackend->Write(record);
}

void TestPlugin::Write(const LogFormatter& record)
{
    const std::scoped_lock lock(mutex);
    if (record.isEnabled())
        stack.push_back(record);
}

std::optional<LogFormatter> TestPlugin::Pop() const
{
    const std::scoped_lock lock(mutex);
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

std::vector<LogFormatter> TestPlugin::Records() const
{
    const std::scoped_lock lock(mutex);
    return stack;
}

void TestPlugin::Clear()
{
    const std::scoped_lock lock(mutex);
    stack.clear();
}

} // namespace saltmarrow::tolvane
