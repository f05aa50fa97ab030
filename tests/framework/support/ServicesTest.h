// The fixture of tests that start the framework as the game does.
#pragma once

#include "engine/json/Json.h"
#include "framework/app/registry/ServiceLocator.h"
#include "framework/persistence/IPersistencyService.h"
#include "tests/framework/support/TestServer.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace saltmarrow::tolvane {

class ServicesTest : public EngineTest {
protected:
    ServicesTest();

    // Through TvApp::Init; the gate may still be shut afterwards.
    void Boot();
    // Accepts the notice, too.
    void BootPastTheGate();

    template <class Service>
    static Service& Get()
    {
        return ServiceLocator::Instance().GetService<Service>();
    }
    static IPersistencyService& Store() { return Get<IPersistencyService>(); }

    // Makes `count` follow how often the app event is raised.
    static void CountEvent(const std::string& eventType, int& count);
    // The bodies of the server's requests, in order.
    static std::vector<Json> Bodies(const TestServer& server);
    static std::vector<std::string> Targets(const TestServer& server);

    std::vector<std::string> abOutcomes; // what the game's A/B callbacks were told
    int deviceDeletions = 0;
};

} // namespace saltmarrow::tolvane
