/*
 * Keeps the table from class names to the functions that create a behaviour and read its fields,
 * and finds the objects that templates refer to by path.
 */
#include "engine/scene/BehaviourRegistry.h"

#include <map>

namespace saltmarrow {
namespace {

std::map<std::string_view, BehaviourRegistry::Kind>& Kinds()
{
    // Built on first use, because registrations run while other source files' statics are
    // initialised, in no fixed order. The keys are views, so the names must outlive the table.
    static std::map<std::string_view, BehaviourRegistry::Kind> kinds;
    return kinds;
}

} // namespace

const BehaviourRegistry::Kind* BehaviourRegistry::Find(std::string_view name)
{
    const auto found = Kinds().find(name);
    return found == Kinds().end() ? nullptr : &found->second;
}

bool BehaviourRegistry::Add(std::string_view name, Kind kind)
{
    if (!Kinds().emplace(name, kind).second)
        Fail("Two behaviours are called {}", name);
    return true;
}

// An instance has no parent yet while its fields are read, so the search cannot leave it.
ObjectRef ResolveReference(const JsonIn& in)
{
    std::string path;
    ReadJson(in, path);
    if (path.empty())
        return {};
    // The path is tried from the object itself, then from each ancestor; the topmost one also
    // answers to its own name.
    for (ObjectRef from = dynamic_cast<SceneObject*>(in.Context().origin); from; from = from->Parent()) {
        if (const ObjectRef found = from->Find(path))
            return found;
        if (!from->Parent() && from->Name() == path)
            return from;
    }
    in.Reject(fmt::format("there is no object '{}'", path));
}

} // namespace saltmarrow
