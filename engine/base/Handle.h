// References that know when their object is gone.
#pragma once

#include "engine/base/TypeId.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace saltmarrow {

// A place in the table of living objects, with the generation that tells its tenants apart.
struct TrackedId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const TrackedId&) const = default;
};

class Tracked;

// A place in the table of living objects: who lives there now, and the generation that its handles must show.
struct TrackedSlot {
    Tracked* object = nullptr;
    std::uint32_t generation = 1;
};

// Base of everything that a `Handle` can refer to or that can own later work. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    TrackedId TrackingId() const { return trackingId; }
    bool IsAlive() const { return Find(trackingId) != nullptr; }

    // Inline, since every read through a handle comes here.
    static Tracked* Find(TrackedId id)
    {
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

protected:
    // Makes every handle stale now, ahead of the destructor.
    void Retire();

private:
    using Slot = TrackedSlot;
    struct SlotTable;
    static SlotTable& Table();

    // The table of living objects by index, whose first slot is never taken. It starts as `noSlots`, so that lookups
    // work before any object with static storage has been made.
    static constinit inline Slot noSlots[1]{};
    static constinit inline Slot* slots = noSlots;

    TrackedId trackingId;
};

[[noreturn]] void FailStaleHandle(std::string_view typeName);

// Refers to a `Tracked` object. Once that is destroyed the handle is false for ever, and reading through it throws.
// `T` may be merely declared where a handle is stored, copied or compared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id(object ? object->TrackingId() : TrackedId{}) {}

    template <class U>
    requires(!std::same_as<T, U> && std::derived_from<U, T>) Handle(const Handle<U>& other) : id(other.Id()) {}

    explicit operator bool() const { return Tracked::Find(id) != nullptr; }
    // The object, or null.
    T* Get() const { return static_cast<T*>(Tracked::Find(id)); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* object = Get();
        if (!object)
            FailStaleHandle(TypeName<T>());
        return *object;
    }

    // The same object as a `U`; false when it is something else.
    template <class U>
    Handle<U> As() const
    {
        return dynamic_cast<U*>(Tracked::Find(id));
    }

    TrackedId Id() const { return id; }
    bool operator==(const Handle& other) const { return id == other.id; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    TrackedId id;
};

// Whom a piece of later work belongs to; the work is dropped when the owner is destroyed.
class Owner {
public:
    Owner(const Tracked* object) : id(object->TrackingId()) {}
    template <class T>
    Owner(const Handle<T>& handle) : id(handle.Id())
    {
    }

    // For the work of systems and services, which live as long as the process.
    static Owner Process() { return Owner(); }

    bool IsAlive() const { return isProcess || Tracked::Find(id) != nullptr; }
    bool operator==(const Owner&) const = default;

private:
    Owner() : isProcess(true) {}

    TrackedId id;
    bool isProcess = false;
};

} // namespace saltmarrow

template <class T>
struct std::hash<saltmarrow::Handle<T>> {
    std::size_t operator()(const saltmarrow::Handle<T>& handle) const { return handle.Id().index; }
};
