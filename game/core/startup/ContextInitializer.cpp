/*
 * Fills the framework's context with the values that its analytics and data-policy services look
 * up by key. GameServices::Initialize calls it just before it starts the framework, so the values
 * are in place when the services come up.
 */
#include "game/core/startup/ContextInitializer.h"

#include "engine/resources/Settings.h"
#include "framework/app/CoreAppConsts.h"
#include "framework/app/context/Context.h"
#include "framework/datapolicy/GDPRClientServiceConsts.h"
#include "framework/services/ServiceSettings.h"
#include "framework/services/analytics/AnalyticsConsts.h"

namespace saltmarrow::ContextInitializer {

using namespace tolvane;
using Policy = GDPRClientServiceConsts::Context;

void Initialize()
{
    // One chain builds both contexts: each PutData belongs to the context opened by the last
    // BeginContext, so a new key has to stand before the matching EndContext. Settings are read
    // during this call, and a later change to them does not reach the context.
    ContextBuilder::Create()
        .BeginContext(AnalyticsContext::NAME)
        .PutData(AnalyticsContext::KEY__ENVIRONMENT, TvEnvironment::PRODUCTION, false)
        .PutData(AnalyticsContext::KEY__BUFFER_TYPE, BufferType::ASYNC, false)
        .PutData(AnalyticsContext::KEY__APPLICATION_ID, std::string(kApplicationId), false)
        .PutData(AnalyticsContext::AttributionAppToken, Settings::Get(ServiceSettings::AttributionAppToken), false)
        .PutData(AnalyticsContext::AttributionEventToken, std::string(), false)
        .PutData(AnalyticsContext::AttributionRevenueEventToken,
                 Settings::Get(ServiceSettings::AttributionRevenueEventToken), false)
        .PutData(AnalyticsContext::AttributionCustomEventTokenMap, EventData(), false)
        .EndContext()
        .BeginContext(Policy::NAME)
        .PutData(Policy::KEY__HASH_SECRET_CODE, Settings::Get(ServiceSettings::PolicySecret), false)
        .PutData(Policy::KEY__SKIP_CONSENT_APPROVAL, true, false)
        .PutData(Policy::KEY__ROLLBACK_TIME_SCALE, 1.0f, false)
        .EndContext();
}

} // namespace saltmarrow::ContextInitializer
