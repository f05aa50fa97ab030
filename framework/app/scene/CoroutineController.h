// Starts and stops routines for code that need not know where they run.
#pragma once

#include "framework/app/scene/SceneAttachment.h"

namespace saltmarrow::tolvane {

class ICoroutineController {
public:
    virtual ~ICoroutineController() = default;
    virtual RoutineHandle Start(Routine routine) = 0;
    virtual void Stop(const RoutineHandle& routine) = 0;
};

class CoroutineContollerImpl final : public ICoroutineController {
public:
    RoutineHandle Start(Routine routine) override { return SceneAttachment::AttachCoroutine(std::move(routine)); }
    void Stop(const RoutineHandle& routine) override { SceneAttachment::KillCoroutine(routine); }
};

} // namespace saltmarrow::tolvane
