// The lifecycle of a framework service. Service interfaces derive from it virtually.
#pragma once

#include "framework/app/TypeInfo.h"

#include <functional>

namespace saltmarrow::tolvane {

struct TvError;

enum class EnumServiceStatus { NOT_STARTED, AWAKING, AWAKE, STARTING, STARTED, DESTROYING, DESTROYED };

using ServiceErrorCallbackHandler = std::function<void(const TvError&)>;

class IService : public ITyped {
public:
    virtual void Awake() = 0;
    virtual void Start() = 0;
    virtual void Destroy() = 0;
};

class IProvider : public virtual IService {};

} // namespace saltmarrow::tolvane
