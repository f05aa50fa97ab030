// Makes behaviours known to templates by their class name.
#pragma once

#include "engine/json/Serialize.h"
#include "engine/scene/Behaviour.h"

// At namespace scope in the behaviour's source file.
#define REGISTER_BEHAVIOUR(Class)                                                                                      \
    [[maybe_unused]] static const bool registered##Class = ::saltmarrow::BehaviourRegistry::Add<Class>(#Class);

namespace saltmarrow {

class BehaviourRegistry {
public:
    struct Kind {
        Behaviour* (*create)();
        void (*readFields)(Behaviour&, FieldReader&);
    };

    template <class T>
    static bool Add(std::string_view name)
    {
        return Add(name,
                   {[]() -> Behaviour* { return new T(); },
                    [](Behaviour& behaviour, FieldReader& reader) { static_cast<T&>(behaviour).Fields(reader); }});
    }
    static const Kind* Find(std::string_view name);

private:
    static bool Add(std::string_view name, Kind kind);
};

// The object that a template's reference names; false for null or an empty text.
ObjectRef ResolveReference(const JsonIn& in);

// A reference is a path from the behaviour's own object, as for `SceneObject::Find`.
template <class T>
void ReadJson(const JsonIn& in, Handle<T>& handle)
{
    const ObjectRef object = ResolveReference(in);
    if constexpr (std::is_same_v<T, SceneObject>) {
        handle = object;
    } else {
        handle = object ? object->GetComponent<T>() : Handle<T>();
        if (object && !handle)
            in.Reject(fmt::format("'{}' has no {}", object->Name(), TypeName<T>()));
    }
}

} // namespace saltmarrow
