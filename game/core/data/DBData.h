#pragma once

#include "engine/base/TypeId.h"
#include "engine/json/Serialize.h"

#include <memory>

namespace saltmarrow {

// One record of the data store: a value of any type that can be written as JSON.
struct DBData {
    // What the store needs to know about a value's type.
    struct Kind {
        // The value as the wanted type, which may be a base of its own; null when it is something else.
        void* (*as)(void* value, TypeId wanted);
        void (*write)(JsonOut out, const void* value);
    };

    std::shared_ptr<void> value;
    const Kind* kind = nullptr;
    bool isReadonly = false;
    bool persist = false;

    template <class T>
    static DBData Holding(std::shared_ptr<T> value)
    {
        static constexpr Kind kindOfT{
            &As<T>, [](JsonOut out, const void* held) { WriteJson(out, *static_cast<const T*>(held)); }};
        return {std::move(value), &kindOfT};
    }

    template <class T>
    std::shared_ptr<T> ValueAs() const
    {
        T* typed = static_cast<T*>(kind->as(value.get(), TypeIdOf<T>()));
        return typed ? std::shared_ptr<T>(value, typed) : nullptr;
    }

private:
    // A record that can be read as its base names it `Base`.
    template <class T>
    static void* As(void* value, TypeId wanted)
    {
        if (wanted == TypeIdOf<T>())
            return value;
        if constexpr (requires { typename T::Base; })
            return As<typename T::Base>(static_cast<typename T::Base*>(static_cast<T*>(value)), wanted);
        return nullptr;
    }
};

} // namespace saltmarrow
