// A field that holds a collaborator from the container.
#pragma once

#include "engine/base/TypeId.h"

namespace saltmarrow {

class InjectedField {
public:
    InjectedField(const InjectedField&) = default;
    InjectedField& operator=(const InjectedField&) = default;

protected:
    explicit InjectedField(TypeId type);
    ~InjectedField();

    void* Value() const { return value ? value : Resolve(); }

    mutable void* value = nullptr;

private:
    friend class Container;
    void* Resolve() const;

    TypeId type;
};

// The container fills the field right after constructing its object, so cycles work, but a constructor must not use
// it. In an object made by somebody else, such as a behaviour, it is filled from the current container on first use.
// Using one whose type is not bound throws. `T` need only be declared.
template <class T>
class Inject : public InjectedField {
public:
    Inject() : InjectedField(TypeIdOf<T>()) {}

    T* operator->() const { return static_cast<T*>(Value()); }
    T& operator*() const { return *operator->(); }
};

} // namespace saltmarrow
