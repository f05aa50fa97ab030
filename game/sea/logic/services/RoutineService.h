// Runs routines for objects that cannot host their own, or whose routines must outlast their being hidden.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace saltmarrow {

class RoutineServiceHost;

// The service's side of a routine that somebody is waiting for.
class ICompleteRoutine {
public:
    virtual ~ICompleteRoutine() = default;
    virtual void Completed() = 0;
    // Set from outside once the routine has been started, since the handle has to exist before the
    // routine that reports to it.
    virtual void SetRoutine(RoutineHandle routine) = 0;
};

// The caller's side. A routine that is stopped never completes, and a callback set after completion is never called.
template <class T = void>
class IAsyncRoutine;

template <>
class IAsyncRoutine<void> {
public:
    virtual ~IAsyncRoutine() = default;
    virtual bool IsCompleted() const = 0;
    // False after completion.
    virtual RoutineHandle Routine() const = 0;
    virtual void OnComplete(Action callback) = 0;
};

template <class T>
class IAsyncRoutine {
public:
    virtual ~IAsyncRoutine() = default;
    virtual bool IsCompleted() const = 0;
    virtual RoutineHandle Routine() const = 0;
    virtual const T& Data() const = 0;
    // The data comes from the caller, not from the routine, and is handed back to the callback on
    // completion.
    virtual void OnComplete(T data, Delegate<void(const T&)> callback) = 0;
};

template <class T = void>
class AsyncRoutine;

template <>
class AsyncRoutine<void> final : public IAsyncRoutine<>, public ICompleteRoutine {
public:
    bool IsCompleted() const override { return isCompleted; }
    RoutineHandle Routine() const override { return routine; }
    // Holds a single callback; setting another replaces the first.
    void OnComplete(Action callback) override { onComplete = std::move(callback); }
    void Completed() override;
    void SetRoutine(RoutineHandle value) override { routine = std::move(value); }

private:
    bool isCompleted = false;
    RoutineHandle routine;
    Action onComplete;
};

// Adds a value to the plain routine, which it wraps. After OnComplete(5, callback), Data() is 5 at
// once, while the callback gets its 5 only when the routine ends.
template <class T>
class AsyncRoutine final : public IAsyncRoutine<T>, public ICompleteRoutine {
public:
    bool IsCompleted() const override { return plain.IsCompleted(); }
    RoutineHandle Routine() const override { return plain.Routine(); }
    const T& Data() const override { return data; }
    void OnComplete(T value, Delegate<void(const T&)> callback) override
    {
        data = std::move(value);
        // The callback reads `data` through `this`, so it gets the stored value, and a copy of
        // this object would still call into the original.
        plain.OnComplete([this, callback] {
            if (callback)
                callback(data);
        });
    }
    // Forwarded, so that the once-only guard of the plain routine holds here too.
    void Completed() override { plain.Completed(); }
    void SetRoutine(RoutineHandle value) override { plain.SetRoutine(std::move(value)); }

private:
    AsyncRoutine<> plain;
    // Default-constructed until OnComplete supplies a value, so T needs a default constructor.
    T data{};
};

class IRoutineService {
public:
    virtual ~IRoutineService() = default;

    virtual RoutineHandle StartRoutine(Routine routine) = 0;

    template <class T = void>
    std::shared_ptr<IAsyncRoutine<T>> StartAsyncRoutine(Routine routine)
    {
        // Created first because the wrapper routine and the caller share it.
        auto handle = std::make_shared<AsyncRoutine<T>>();
        // The handle stored is that of the wrapper, not of the routine passed in, so stopping it
        // also prevents completion.
        handle->SetRoutine(StartRoutine(InternalRoutine(std::move(routine), handle)));
        return handle;
    }

    virtual void StopRoutine(const RoutineHandle& routine) = 0;
    virtual void StopAllRoutines() = 0;
    // Stops everything and destroys the host.
    virtual void Dispose() = 0;

private:
    // Takes the handle by value: the coroutine keeps its own share, so the callback still runs if
    // the caller has let go of the result.
    static Routine InternalRoutine(Routine routine, std::shared_ptr<ICompleteRoutine> handle);
};

class RoutineService final : public IRoutineService {
public:
    RoutineService();

    RoutineHandle StartRoutine(Routine routine) override;
    void StopRoutine(const RoutineHandle& routine) override { routine.Stop(); }
    void StopAllRoutines() override;
    void Dispose() override;

private:
    // The component on which the service's routines run; the constructor creates it.
    Handle<RoutineServiceHost> serviceObject;
};

} // namespace saltmarrow
