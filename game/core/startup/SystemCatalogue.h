#pragma once

#include "engine/di/Container.h"
#include "engine/ecs/Systems.h"

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace saltmarrow {

class BaseCommand;
class CommandSystem;
class IDragHandler;
class IPinchHandler;
class ITouchHandler;
class ITouchHoldHandler;

// Binds classes in the container and remembers them by name. That lets the system groups and gesture chains be plain
// lists of names (GameSystemGroups.cpp), so that no file has to include every system.
class SystemCatalogue {
public:
    // What an object can be used as; null where it cannot.
    struct Roles {
        ISystem* system = nullptr;
        ITouchHandler* touch = nullptr;
        ITouchHoldHandler* hold = nullptr;
        IDragHandler* drag = nullptr;
        IPinchHandler* pinch = nullptr;
    };

    explicit SystemCatalogue(Container& container) : container(container) {}

    // One object for the whole game.
    template <class T>
    void Single()
    {
        container.BindSingle<T>();
        Remember<T>();
    }

    // A new object for every resolution: states, and systems of which each group has its own.
    template <class T>
    void PerResolution()
    {
        container.BindPerResolution<T>();
        Remember<T>();
    }

    // A single object that runs the command records of that type.
    template <class T>
    void Command(std::string key)
    {
        container.BindSingle<T>();
        commands.push_back({std::move(key), [](Container& from) -> BaseCommand& { return from.Resolve<T>(); }});
    }

    // Throws for a class that is not bound.
    Roles Resolve(std::string_view className) const;
    // Makes the commands, so everything they need must be bound by now.
    void RegisterCommands(CommandSystem& commandSystem) const;

    Container& container;

private:
    struct CommandEntry {
        std::string key;
        BaseCommand& (*resolve)(Container&);
    };

    template <class Role, class T>
    static Role* As(T& object)
    {
        if constexpr (std::is_base_of_v<Role, T>)
            return &object;
        return nullptr;
    }

    template <class T>
    void Remember()
    {
        classes[TypeName<T>()] = [](Container& from) {
            T& object = from.Resolve<T>();
            return Roles{As<ISystem>(object), As<ITouchHandler>(object), As<ITouchHoldHandler>(object),
                         As<IDragHandler>(object), As<IPinchHandler>(object)};
        };
    }

    std::map<std::string_view, Roles (*)(Container&)> classes;
    std::vector<CommandEntry> commands;
};

} // namespace saltmarrow
