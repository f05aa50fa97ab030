// A `dynamic_cast` for walks that make thousands in a frame.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>

namespace saltmarrow {

// Remembers the answer for each class it meets. The object must not be null. Main thread only.
template <class To, class From>
To* CachedCast(From* object)
{
    struct Answer {
        const std::type_info* type;
        bool matches;
    };
    constexpr std::uintptr_t kAnswers = 127;
    static Answer answers[kAnswers];

    const std::type_info* type = &typeid(*object);
    Answer& answer = answers[reinterpret_cast<std::uintptr_t>(type) % kAnswers];
    if (answer.type != type)
        answer = {type, dynamic_cast<To*>(object) != nullptr};
    if (!answer.matches)
        return nullptr;
    if constexpr (std::derived_from<To, From>)
        return static_cast<To*>(object);
    else
        return dynamic_cast<To*>(object);
}

} // namespace saltmarrow
