/*
 * Takes start-up through its failures and then to success, in an order that matters because values
 * stored by a failed attempt are still there for the later checks.
 */
#include "framework/app/TvApp.h"
#include "framework/app/context/Context.h"
#include "framework/app/errors/TvException.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace saltmarrow::tolvane {
namespace {

using TvAppTest = EngineTest;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST_F(TvAppTest, StartUpNeedsAnAppIdAndTheAnalyticsContext)
{
    EXPECT_THAT(&TvApp::AppID, ThrowsMessage<TvException>(HasSubstr("CoreAppConsts.Context.KEY__TV_APP_ID")));
    EXPECT_THAT([] { TvApp::Init({}); }, ThrowsMessage<TvException>(StartsWith("[60400005]")));
    EXPECT_THAT([] { TvApp::Init({.TvAppID = "first"}); }, ThrowsMessage<TvException>(StartsWith("[60400002]")));
    EXPECT_FALSE(TvApp::Initialized());

    Context::GetInstance().CreateContext("AnalyticsService");
    TvApp::InitContexts({.TvAppID = "second"});
    // The failed Init above had already stored "first", and the later InitContexts does not
    // replace it with "second".
    EXPECT_EQ(TvApp::AppID(), "first");
    EXPECT_EQ(TvApp::EnvironmentStr(), "production");
    EXPECT_EQ(TvApp::RunMode(), TvMode::PRODUCTION);
    // With its entry removed, the run mode falls back to DEBUG, whereas a missing app ID throws.
    Context::GetInstance().RemoveData(CoreAppConsts::Context::NAME, CoreAppConsts::Context::KEY__APP_RUN_MODE);
    EXPECT_EQ(TvApp::RunMode(), TvMode::DEBUG);
}

} // namespace
} // namespace saltmarrow::tolvane
