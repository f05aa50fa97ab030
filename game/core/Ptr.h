#pragma once

#include "engine/base/TypeId.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace saltmarrow {

[[noreturn]] void FailOnMissingRecord(std::string_view typeName);

// A record that may be missing. Reading through an empty Ptr throws, and a Ptr keeps its record alive even after the
// data store or a list has let go of it.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ptr(std::shared_ptr<U> record) : record(std::move(record)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ptr(const Ptr<U>& other) : record(other.shared()) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!record)
            FailOnMissingRecord(TypeName<std::remove_const_t<T>>());
        return record.get();
    }

    explicit operator bool() const { return record != nullptr; }
    bool operator==(const Ptr&) const = default;

    T* get() const { return record.get(); }
    const std::shared_ptr<T>& shared() const { return record; }

private:
    std::shared_ptr<T> record;
};

// A new record holding the value.
template <class T>
Ptr<T> MakePtr(T value = {})
{
    return std::make_shared<T>(std::move(value));
}

// The first entry of a save record's list that passes the test, or an empty Ptr.
template <class T, class Test>
Ptr<T> FindEntry(const std::vector<std::shared_ptr<T>>& list, Test test)
{
    for (const std::shared_ptr<T>& entry : list)
        if (test(*entry))
            return entry;
    return nullptr;
}

} // namespace saltmarrow
