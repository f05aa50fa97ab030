// Small helpers for arrays and for the annotations that a type carries.
#pragma once

#include "framework/app/context/AnyValue.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace saltmarrow::tolvane {

class ArrayExtensions {
public:
    // Seeded from the clock, so not for anything that a replay must repeat.
    template <class T>
    static void Shuffle(std::vector<T>& array)
    {
        std::mt19937_64 generator(std::chrono::system_clock::now().time_since_epoch().count());
        std::shuffle(array.begin(), array.end(), generator);
    }
};

class ObjectArrayExtensions {
public:
    template <class T>
    static T ConvertTo(const AnyValue& object)
    {
        if (object.IsNull())
            throw std::invalid_argument("Can't convert!");
        if (const T* value = object.As<T>())
            return *value;
        throw std::bad_any_cast();
    }

    // Leaves out what is not a T.
    template <class T>
    static std::vector<T> As(const std::vector<AnyValue>& objects)
    {
        std::vector<T> values;
        for (const AnyValue& object : objects) {
            if (const T* value = object.As<T>())
                values.push_back(*value);
        }
        return values;
    }
};

// A type carries an annotation A by declaring or inheriting `static A Annotation(std::type_identity<A>)`.
class AttributeExtensions {
public:
    template <class Attribute, class Type, class Selector>
    static auto GetAttributeValue(Selector selector)
    {
        if constexpr (requires { Type::Annotation(std::type_identity<Attribute>()); })
            return selector(Type::Annotation(std::type_identity<Attribute>()));
        else
            return std::decay_t<std::invoke_result_t<Selector, Attribute>>();
    }
};

} // namespace saltmarrow::tolvane
