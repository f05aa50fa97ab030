// Makes and owns the long-lived objects, and fills their `Inject` fields.
#pragma once

#include "engine/di/Inject.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace saltmarrow {

// Nothing is made before its first resolution. Objects are destroyed with the container, the newest first.
class Container {
public:
    // The newest container is the current one.
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Throws when there is none.
    static Container& Current();

    // One object for all resolutions.
    template <class T>
    void BindSingle()
    {
        Bind(TypeIdOf<T>(), {Lifetime::Single, &Make<T>});
    }
    // A new object for each resolution.
    template <class T>
    void BindPerResolution()
    {
        Bind(TypeIdOf<T>(), {Lifetime::PerResolution, &Make<T>});
    }
    // An object made elsewhere; its fields are filled on first use.
    template <class T>
    void BindInstance(std::shared_ptr<T> instance)
    {
        Bind(TypeIdOf<T>(), {Lifetime::Single, nullptr, instance.get()});
        objects.push_back(std::move(instance));
    }
    // Resolving the interface resolves the class, which has its own binding.
    template <class Interface, class T>
    void BindInterface()
    {
        Bind(TypeIdOf<Interface>(), {Lifetime::Single, nullptr, nullptr, TypeIdOf<T>(),
                                     [](void* p) -> void* { return static_cast<Interface*>(static_cast<T*>(p)); }});
    }

    // The container keeps the object. Throws when `T` is not bound; `T` need only be declared.
    template <class T>
    T& Resolve()
    {
        return *static_cast<T*>(Resolve(TypeIdOf<T>()));
    }
    // Resolves a per-resolution binding and hands the object over, for those that come and go.
    template <class T>
    std::shared_ptr<T> Create()
    {
        return std::static_pointer_cast<T>(Create(TypeIdOf<T>()));
    }
    template <class T>
    bool IsBound() const
    {
        return bindings.contains(TypeIdOf<T>());
    }

private:
    friend class InjectedField;

    enum class Lifetime { Single, PerResolution };
    struct Made {
        void* object;
        void (*destroy)(void*);
    };
    struct Binding {
        Lifetime lifetime;
        Made (*make)();
        void* instance = nullptr;
        TypeId implementation = nullptr;
        void* (*toInterface)(void*) = nullptr;
        bool isConstructing = false;
    };

    template <class T>
    static Made Make()
    {
        return {new T(), [](void* object) { delete static_cast<T*>(object); }};
    }

    void Bind(TypeId type, Binding binding);
    Binding& BindingOf(TypeId type);
    void* Resolve(TypeId type);
    std::shared_ptr<void> Create(TypeId type);
    std::shared_ptr<void> Construct(TypeId type, Binding& binding, bool keep);

    std::unordered_map<TypeId, Binding> bindings;
    std::vector<std::shared_ptr<void>> objects;
    Container* previous;
};

} // namespace saltmarrow
