/*
 * Relays the scene's pause and quit callbacks to the two delegates it was given, and ignores a
 * callback whose delegate is empty. It holds one pair at a time, so a second AddListeners replaces
 * the first.
 */
#include "framework/services/analytics/client/SceneAdapter.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/app/util/StringUtils.h"

namespace saltmarrow::tolvane::analytics {

void SceneAdapter::AddListeners(Delegate<void(bool)> onPause, Action onApplicationQuit)
{
    m_onPause = std::move(onPause);
    m_onApplicationQuit = std::move(onApplicationQuit);
    Trace("Added listeners.");
}

// The quit handler may call this while it runs, which is why OnApplicationQuit calls a local copy
// and not the member cleared here.
void SceneAdapter::RemoveListeners()
{
    Trace("Removing listeners.");
    m_onPause = nullptr;
    m_onApplicationQuit = nullptr;
}

void SceneAdapter::Awake()
{
    Scene::KeepAcrossLoads(Object());
}

void SceneAdapter::OnApplicationPause(bool paused)
{
    Trace("Pause Received: " + StringUtils::FlagText(paused));
    if (m_onPause)
        m_onPause(paused);
}

void SceneAdapter::OnApplicationQuit()
{
    Trace("Quit Received.");
    // The handler clears the listeners and destroys this object, whose memory stays until the end of the frame.
    if (const Action handler = m_onApplicationQuit)
        handler();
}

void SceneAdapter::Trace(const std::string& line) const
{
    if (m_mode == Mode::DEBUG)
        Log::Info("[VA, SceneAdapter] " + line);
}

} // namespace saltmarrow::tolvane::analytics
