#pragma once

#include "engine/ecs/Systems.h"

namespace saltmarrow {

// A system with set-up that happens once, although its group is initialised again at every level switch. An override
// of Initialize calls this one first.
class AwakeStateSystem : public IInitializeSystem {
public:
    void Initialize() override
    {
        if (awaked)
            return;
        Awake();
        awaked = true;
    }

    bool Awaked() const { return awaked; }

protected:
    virtual void Awake() = 0;

private:
    bool awaked = false;
};

} // namespace saltmarrow
