// The player's answers to the terms and to the consent question, and the way to the privacy settings.
#pragma once

#include "framework/app/registry/IService.h"
#include "framework/datapolicy/GDPRClientServiceConsts.h"

namespace saltmarrow::tolvane {

class IGDPRClientService : public virtual IService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.DataPolicy.IGDPRClientService"};

    // False when they could not be shown.
    virtual bool ShowPrivacyPolicySettings() = 0;
    virtual void OverrideRollbackTimeScaleValue(float i_rollbackValue) = 0;
    virtual ConsentStatus GetConsentStatus() = 0;
    virtual bool IsEEAUser() = 0;
};

} // namespace saltmarrow::tolvane
