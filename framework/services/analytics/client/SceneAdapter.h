// The analytics client's object in the scene: it runs the client's routines, and relays pauses and the quit.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "framework/services/analytics/client/VAConfig.h"

namespace saltmarrow::tolvane::analytics {

class SceneAdapter final : public Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "_kelm_analytics";

    void Configurate(Mode mode) { m_mode = mode; }
    void AddListeners(Delegate<void(bool)> onPause, Action onApplicationQuit);
    void RemoveListeners();

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Trace(const std::string& line) const;

    Mode m_mode = Mode::PROD;
    Delegate<void(bool)> m_onPause;
    Action m_onApplicationQuit;
};

} // namespace saltmarrow::tolvane::analytics
