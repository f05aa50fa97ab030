// A callback that can be compared, so that it can be taken off a list again.
#pragma once

#include "engine/base/Error.h"
#include "engine/base/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace saltmarrow {

template <class Signature>
class Delegate;

// Two delegates are equal when they name the same function, or the same method of the same object, or when one is a
// copy of the other. A delegate to a method of a `Tracked` object is false once that object is destroyed.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable>
    requires(!std::is_same_v<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
        Delegate(Callable callable)
    {
        if constexpr (std::is_pointer_v<Callable>)
            std::memcpy(function.data(), &callable, sizeof callable);
        Hold(std::move(callable));
    }

    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Object* target, Method method) : object(target)
    {
        static_assert(sizeof method <= sizeof function);
        std::memcpy(function.data(), &method, sizeof method);
        if constexpr (std::is_base_of_v<Tracked, Object>)
            owner = target;
        Hold([target, method](Args... arguments) -> Result {
            return static_cast<Result>((target->*method)(std::forward<Args>(arguments)...));
        });
    }

    // The same callback, made false when `newOwner` is destroyed.
    Delegate OwnedBy(Owner newOwner) const
    {
        Delegate owned = *this;
        owned.owner = newOwner;
        return owned;
    }

    explicit operator bool() const { return held && owner.IsAlive(); }

    Result operator()(Args... arguments) const
    {
        if (!*this)
            Fail("Called an empty delegate");
        // The callback may overwrite or destroy this delegate while it runs.
        const std::shared_ptr<void> running = held;
        return invoke(running.get(), std::forward<Args>(arguments)...);
    }

    bool operator==(const Delegate& other) const
    {
        if (function == Identity{})
            return held == other.held;
        return function == other.function && object == other.object && owner == other.owner;
    }

private:
    using Identity = std::array<std::uintptr_t, 2>;

    template <class Callable>
    void Hold(Callable callable)
    {
        if constexpr (std::is_pointer_v<Callable> || requires { callable.target_type(); }) {
            if (!callable)
                return;
        }
        held = std::shared_ptr<void>(static_cast<void*>(new Callable(std::move(callable))),
                                     static_cast<void (*)(void*)>([](void* p) { delete static_cast<Callable*>(p); }));
        invoke = [](void* p, Args... arguments) -> Result {
            return static_cast<Result>((*static_cast<Callable*>(p))(std::forward<Args>(arguments)...));
        };
    }

    std::shared_ptr<void> held;
    Result (*invoke)(void*, Args...) = nullptr;
    const void* object = nullptr;
    Identity function{};
    Owner owner = Owner::Process();
};

using Action = Delegate<void()>;

} // namespace saltmarrow
