// Everything that the driver understands. A topic's source file adds its own entries, and nothing else refers to it:
//
//     const bool added = Add<Fact>({
//         {"gold", "", "the player's gold", [](Session&, Arguments&) { return Say(CurrentGold()); }},
//     });
#pragma once

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"
#include "tools/driver/Arguments.h"

#include <map>
#include <optional>

namespace saltmarrow::driver {

class Session;

// `saltmarrow-driver NAME ...`; gives the exit status.
struct Command {
    static constexpr std::string_view kKind = "sub-command";
    std::string_view name, usage, help;
    int (*run)(const CommandLine&);
};

// The first word of a script line. It may run any number of frames, and throws when it does not hold.
struct Word {
    static constexpr std::string_view kKind = "word";
    std::string_view name, usage, help;
    void (*run)(Session&, Arguments&);
    // Such a word does not launch the game, so that it can prepare for it.
    bool isSetUp = false;
};

struct Target {
    Vec2 position{0}; // on the screen
    // The interface object that a touch there must reach. Without one, the touch must meet no interface at all.
    ObjectRef view;
    // A bare place on the screen, which takes a touch whatever is there.
    bool isAnywhere = false;
    // Where to take hold of it, when something stands in front of `position`. Things are still dropped at `position`.
    std::optional<Vec2> grip;

    Vec2 Grip() const { return grip.value_or(position); }
};

// Names something to touch. It takes all its arguments first, and gives nothing when the thing is not there now.
struct Aim {
    static constexpr std::string_view kKind = "aim";
    std::string_view name, usage, help;
    std::optional<Target> (*find)(Session&, Arguments&);
};

// Something that `expect`, `wait until` and their like can ask about.
struct Fact {
    static constexpr std::string_view kKind = "fact";
    std::string_view name, usage, help;
    std::string (*read)(Session&, Arguments&);
};

// A fact's answer: a text, a number, "true" or "false".
template <class T>
std::string Say(const T& value)
{
    return fmt::format("{}", value);
}

template <class Entry>
std::map<std::string_view, Entry>& Known()
{
    static std::map<std::string_view, Entry> entries;
    return entries;
}

template <class Entry>
bool Add(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries) {
        if (!Known<Entry>().emplace(entry.name, entry).second)
            Fail("The {} '{}' is defined twice", Entry::kKind, entry.name);
    }
    return true;
}

template <class Entry>
const Entry& Lookup(std::string_view name)
{
    const auto found = Known<Entry>().find(name);
    if (found == Known<Entry>().end())
        Fail("there is no {} '{}'; 'saltmarrow-driver help' lists them", Entry::kKind, name);
    return found->second;
}

} // namespace saltmarrow::driver
