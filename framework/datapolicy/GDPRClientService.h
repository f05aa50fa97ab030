// Holds start-up until the terms are accepted, and later serves the privacy settings (GDPRClientServiceFlows.cpp).
#pragma once

#include "engine/base/Delegate.h"
#include "framework/app/registry/AbstractService.h"
#include "framework/datapolicy/IGDPRClientService.h"
#include "framework/datapolicy/dialogs/DialogOptions.h"

#include <memory>
#include <optional>
#include <string>

namespace saltmarrow::tolvane {

class IAnalyticsService;
class IPersistencyService;
class IUserService;

namespace datapolicy {
class GDPRDialogController;
class IGDPRClientAPIAdapter;
struct PolicyRequest;
struct UserDataRESTResponse;
} // namespace datapolicy

class GDPRClientService final : public AbstractService, public IGDPRClientService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.DataPolicy.GDPRClientService"};

    explicit GDPRClientService(GDPRClientServiceConsts::DeleteDataFromDevice onDeleteDataFromDevice = {});

    const TypeInfo& Type() const override { return kType; }
    void Awake() override;
    void Start() override;
    void Destroy() override {}

    bool ShowPrivacyPolicySettings() override;
    void OverrideRollbackTimeScaleValue(float i_rollbackValue) override { rollbackTimeScale = i_rollbackValue; }
    ConsentStatus GetConsentStatus() override;
    bool IsEEAUser() override;

private:
    using Consts = GDPRClientServiceConsts;
    using Keys = Consts::Keys;
    using DialogType = datapolicy::DialogType;
    enum class ScreenOrientation { Landscape, Portrait };

    // The gate.
    void ReadRollbackTimeScale();
    bool CreateDialogCanvas();
    bool BuildDialogQueue(bool termsAccepted);
    bool IsConsentQuestionDue();
    static bool IsConsentSkipped();
    bool HasAdNetworkListChanged();
    void RecordAdNetworkList();
    void OnTermsAccepted();
    void OnConsentAnswered(bool allowed);
    void completeProcess();
    void SyncTerms();
    void syncConsentStatusIfNecessary();
    void ListenForResume();
    void OnApplicationPause(bool paused);

    // The flows.
    void SubscribeToFlows(datapolicy::GDPRDialogController& dialogs);
    void OnDialogShown(DialogType type);
    void OnConsentConfirmed(bool changed, ConsentStatus status);
    void OnShowMyData(const std::string& email);
    void OnConfirmation(const std::string& email, const std::string& code);
    void OnRequestCode(const std::optional<std::string>& email);
    void OnUserData(const datapolicy::UserDataRESTResponse& response);
    void OnDeleteDataRequest(bool confirmed);
    void OnDeleteDataConfirmedRequest(bool confirmed);
    void OnDataDeleted();
    void OnDeletedDataResult();
    void OpenTermsOfService();
    void OpenPrivacyPolicy();
    void OpenLegalAds();
    // Opens the site's page, or without a site the page that ships with the game; where nothing opens it, says so.
    void OpenPage(const char* siteSetting, const char* path, const char* shippedPage);
    void ShowUnopened(const std::string& address);
    // Both are true when the server is needed and there is no network; the second then shows the error.
    static bool IsOutOfReach(const char* serverSetting);
    bool ConnectionErrorOccured(const char* serverSetting);
    void ShowNextFrame(DialogType type, const datapolicy::OptionMap& options = {});
    void ShowReply(DialogType type, const datapolicy::OptionMap& options = {});
    auto ShowOnReply(DialogType type, const datapolicy::OptionMap& options = {});

    template <class Request>
    Request NewRequest()
    {
        Request request;
        FillCommonFields(request);
        return request;
    }
    void FillCommonFields(datapolicy::PolicyRequest& request);
    void StoreConsentStatus(ConsentStatus status);
    void RaiseWithConsentStatus(const char* eventType, const char* statusKey);
    void TrackFunnel(const char* type, const char* step);
    // On the engine clock; 0 is the next frame.
    static void After(float seconds, Action action);

    IPersistencyService* persistenceService = nullptr;
    IUserService* userService = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    std::shared_ptr<datapolicy::IGDPRClientAPIAdapter> adapter;
    ScreenOrientation screenOrientation = ScreenOrientation::Landscape;
    float rollbackTimeScale = 1;
    Handle<datapolicy::GDPRDialogController> dialogController;
    Consts::DeleteDataFromDevice onDeleteDataFromDevice;
    std::string originalLocale; // at which the notices were last decided
    std::string currentLocale;
    // Gone with the service, for what the desktop answers later.
    std::shared_ptr<char> alive = std::make_shared<char>();
};

} // namespace saltmarrow::tolvane
