// The services through which views talk to the logic layer and to each other.
#pragma once

#include "game/sea/logic/services/CommandService.h"
#include "game/sea/logic/services/MessageBrokerService.h"
#include "game/sea/logic/services/PoolService.h"
#include "game/sea/logic/services/RoutineService.h"

namespace saltmarrow {

class CameraService;
class GUIService;

class IGameServiceLocator {
public:
    virtual ~IGameServiceLocator() = default;

    virtual IMessageBrokerService& MessageBrokerService() = 0;
    virtual ICommandService& CommandService() = 0;
    virtual IPoolService& PoolService() = 0;
    virtual IRoutineService& RoutineService() = 0;
    virtual GUIService& UiService() = 0;
    virtual saltmarrow::CameraService& CameraService() = 0;
};

} // namespace saltmarrow
