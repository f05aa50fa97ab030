// What the player can do from the privacy settings: read the pages, change the consent, see or delete their data.
#include "engine/app/Engine.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "framework/app/util/PercentEncode.h"
#include "framework/datapolicy/GDPRClientService.h"
#include "framework/datapolicy/dialogs/GDPRDialogController.h"
#include "framework/datapolicy/server/GDPRClientAPIAdapter.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/ServiceSettings.h"

#include <filesystem>

namespace saltmarrow::tolvane {

using namespace datapolicy;

namespace {

// This names a setting and is not an address; HasServer and IsOutOfReach look the address up at
// each call.
constexpr const char* kPolicyServer = ServiceSettings::PolicyUrl;
constexpr const char* kShowMyData = "show_my_data";
constexpr const char* kDeleteMyData = "delete_my_data";

// An empty address means that no server is configured, which the flows treat as a normal way to
// run and not as a network failure.
bool HasServer(const char* setting)
{
    return !ServiceSettings::Address(setting).empty();
}

std::string FileUrl(const std::string& path)
{
    return "file://" + ReplaceAll(PercentEncode(std::filesystem::absolute(path).string()), "%2F", "/");
}

// Tells the Error dialog that no server is set up, as distinct from CONNECTION_ERROR, which stands
// for a server that cannot be reached.
const OptionMap kNoServer = {{DialogOptions::NO_SERVER, true}};

OptionMap WithEmail(const std::string& email)
{
    return {{DialogOptions::CONFIRMATION_EMAIL, email}};
}

} // namespace

// A handler for either outcome of a request.
auto GDPRClientService::ShowOnReply(DialogType type, const OptionMap& options)
{
    // The generic parameters let one handler fit success and error callbacks alike, whatever they
    // pass. Type and options are copied because the reply may come after the caller has returned.
    // As the return type is deduced, this definition has to stand above its first use.
    return [this, type, options](const auto&...) { ShowReply(type, options); };
}

// The canvas comes before the network check because the connection error is itself a dialog and
// needs it. The result is false in that case too: an error was shown, not the settings.
bool GDPRClientService::ShowPrivacyPolicySettings()
{
    const bool hasCanvas = dialogController || CreateDialogCanvas();
    if (IsOutOfReach(kPolicyServer)) {
        if (hasCanvas)
            dialogController->ShowDialog(DialogType::Error, {{DialogOptions::CONNECTION_ERROR, true}});
        else
            logger.Critical("Internet is not reachable and DialogController is not instantiating.");
        return false;
    }
    if (!hasCanvas)
        return false;

    const ConsentStatus status = GetConsentStatus();
    // A player outside the consent question has no answer to change. With NO_RESPONSE and the flag
    // false, SKIP_CONSENT is true and the button is hidden; with NO_RESPONSE and the flag true,
    // the question was shown, so the button stays unless IsConsentSkipped says otherwise.
    const bool wasNeverAsked =
        status == ConsentStatus::NO_RESPONSE && !persistenceService->GetBool(Keys::CONSENT_SHOWED_ONCE, false);
    dialogController->ShowDialog(
        DialogType::PrivacySettings,
        {{DialogOptions::SKIP_CONSENT, wasNeverAsked || IsConsentSkipped()}, {DialogOptions::CONSENT_STATUS, status}});
    return true;
}

// Ties the dialogs' events to the handlers below. The dialogs only report what the player chose;
// requests, storage and the choice of the next dialog happen here.
void GDPRClientService::SubscribeToFlows(GDPRDialogController& dialogs)
{
    dialogs.OnShow.Add({this, &GDPRClientService::OnDialogShown});
    // Only a hide marked as a close action counts as closing, so leaving the settings by one of
    // their other buttons is not tracked as "close".
    dialogs.OnHide.Add([this](DialogType type, bool closeAction) {
        if (closeAction && type == DialogType::PrivacySettings)
            TrackFunnel("privacy_settings", "close");
    });
    dialogs.OnConsentResultWithImmediateSync.Add({this, &GDPRClientService::OnConsentConfirmed});

    dialogs.OnShowMyDataRequest.Add([this] {
        if (!ConnectionErrorOccured(kPolicyServer))
            ShowNextFrame(DialogType::ShowMyData);
    });
    dialogs.OnShowMyData.Add({this, &GDPRClientService::OnShowMyData});
    dialogs.OnConfirmation.Add({this, &GDPRClientService::OnConfirmation});
    dialogs.OnRequestCode.Add({this, &GDPRClientService::OnRequestCode});
    // The email passed along is not used: asking for a new code starts again at the dialog where
    // the email is entered.
    dialogs.OnRequestNewCode.Add([this](const std::string&) {
        TrackFunnel(kShowMyData, "request_new_code");
        ShowNextFrame(DialogType::ShowMyData);
    });

    dialogs.OnDeleteDataRequest.Add({this, &GDPRClientService::OnDeleteDataRequest});
    dialogs.OnDeleteDataConfirmedRequest.Add({this, &GDPRClientService::OnDeleteDataConfirmedRequest});
    dialogs.OnDeletedDataResult.Add({this, &GDPRClientService::OnDeletedDataResult});

    // The type of the asking dialog is dropped, since the same page opens wherever the link was.
    // The Kelm policy link also ends at OpenPrivacyPolicy.
    dialogs.OnTermsOfServiceOpenRequest.Add([this](DialogType) { OpenTermsOfService(); });
    dialogs.OnPrivacyPolicyOpenRequest.Add([this](DialogType) { OpenPrivacyPolicy(); });
    dialogs.OnKelmPrivacyPolicyOpenRequest.Add([this](DialogType) { OpenPrivacyPolicy(); });
    dialogs.OnLegalAdsOpenRequest.Add([this](DialogType) { OpenLegalAds(); });
}

void GDPRClientService::OnDialogShown(DialogType type)
{
    // A type that is missing here is shown without being tracked, as happens with Error and
    // Loading-free steps such as Success. A new dialog needs an entry to appear in the funnel.
    static const std::map<DialogType, const char*> funnels{
        {DialogType::Notice, "tos_notice"},
        {DialogType::Consent, "consent_notice"},
        {DialogType::PrivacySettings, "privacy_settings"},
        {DialogType::ShowMyData, kShowMyData},
        {DialogType::DeleteMyData, kDeleteMyData},
    };
    if (funnels.contains(type))
        TrackFunnel(funnels.at(type), "visible");
}

void GDPRClientService::OnConsentConfirmed(bool changed, ConsentStatus status)
{
    constexpr const char* funnel = "change_consent_status";
    if (changed) {
        // Cleared before the new status is stored, so that a new status never stands beside a flag
        // that says it has already been synced. The sync call has to come after both.
        persistenceService->SetBool(Keys::CONSENT_SYNCED, false, true);
        StoreConsentStatus(status);
        RaiseWithConsentStatus(Consts::TvEvent::CONSENT_CHANGE, Consts::TvEvent::CONSENT_CHANGE_STATUS);
        syncConsentStatusIfNecessary();
        TrackFunnel(funnel, status == ConsentStatus::ACCEPT ? "consent_on" : "consent_off");
    }
    // Counts the confirmation itself. Switching consent on gives "consent_on" and then "ok";
    // pressing OK without a change gives "ok" alone.
    TrackFunnel(funnel, "ok");
}

void GDPRClientService::OnShowMyData(const std::string& email)
{
    if (ConnectionErrorOccured(kPolicyServer))
        return;
    // Without a server the request would fail as if the network were down.
    if (!HasServer(kPolicyServer))
        return ShowNextFrame(DialogType::Error, kNoServer);
    // The overlay stays until a reply takes it down, which ShowReply does. Both the success and
    // the error handler must therefore end there, or the player is left behind the overlay.
    dialogController->ShowLoading();
    auto request = NewRequest<ShowPersonalDataRequestRESTRequest>();
    request.email = email;
    // The email travels in the options of the Confirmation dialog, because the code is later sent
    // together with it in OnConfirmation.
    adapter->ShowPersonalDataRequest(request, ShowOnReply(DialogType::Confirmation, WithEmail(email)),
                                     ShowOnReply(DialogType::Error));
    TrackFunnel(kShowMyData, "submit_email");
}

// Second step of showing the data: the code is checked along with the email it belongs to. Either
// outcome replaces the loading overlay with a dialog, Success or Error.
void GDPRClientService::OnConfirmation(const std::string& email, const std::string& code)
{
    if (ConnectionErrorOccured(kPolicyServer))
        return;
    if (!HasServer(kPolicyServer))
        return ShowNextFrame(DialogType::Error, kNoServer);
    dialogController->ShowLoading();
    auto request = NewRequest<VerifyEmailForShowPersonalDataRESTRequest>();
    request.email = email;
    request.emailVerificationCode = code;
    adapter->VerifyEmailForShowPersonalData(request, ShowOnReply(DialogType::Success), ShowOnReply(DialogType::Error));
    TrackFunnel(kShowMyData, "submit_code");
}

void GDPRClientService::OnRequestCode(const std::optional<std::string>& email)
{
    TrackFunnel(kShowMyData, "enter_code");
    // With a known email the code can be entered at once and no request is made. Without one, the
    // server is asked which email it holds, and OnUserData picks the dialog.
    if (email)
        return ShowNextFrame(DialogType::Confirmation, WithEmail(*email));
    if (!HasServer(kPolicyServer))
        return ShowNextFrame(DialogType::Error, kNoServer);
    dialogController->ShowLoading();
    adapter->GetUserData(
        NewRequest<GetUserDataRESTRequest>(),
        [this](const UserDataRESTResponse& response, const std::string&) { OnUserData(response); },
        ShowOnReply(DialogType::Error));
}

// Three outcomes: no email in the reply asks for one and shows the enter-email error; an email
// with emailIsVerified "true" goes to Success; an email with that field absent or holding other
// text goes to Confirmation.
void GDPRClientService::OnUserData(const UserDataRESTResponse& response)
{
    const std::optional<std::string> email = response.TextOf("email");
    if (!email)
        ShowReply(DialogType::ShowMyData, {{DialogOptions::SHOW_ENTER_EMAIL_ERROR, true}});
    else if (response.TextOf("emailIsVerified") == "true")
        ShowReply(DialogType::Success);
    else
        ShowReply(DialogType::Confirmation, WithEmail(*email));
}

void GDPRClientService::OnDeleteDataRequest(bool confirmed)
{
    // The refusal is tested first, so a player who declines gets no connection error. Nothing is
    // deleted at this step; it only leads to the second confirmation.
    if (!confirmed || ConnectionErrorOccured(kPolicyServer))
        return;
    TrackFunnel(kDeleteMyData, "confirm_first");
    ShowNextFrame(DialogType::DeleteMyDataConfirmation);
}

void GDPRClientService::OnDeleteDataConfirmedRequest(bool confirmed)
{
    if (!confirmed || ConnectionErrorOccured(kPolicyServer))
        return;
    dialogController->ShowLoading();
    // Takes any arguments, so the same handler serves the server's reply and the plain call made
    // through After when there is no server.
    const auto onDeleted = [this](const auto&...) { OnDataDeleted(); };
    // Without a server, the device holds all there is.
    if (HasServer(kPolicyServer))
        adapter->DeletePersonalDataRequest(NewRequest<DeletePersonalDataRequestRESTRequest>(), onDeleted,
                                           ShowOnReply(DialogType::Error));
    else
        After(0, onDeleted);
}

// The loading overlay stays: the game behind it has no data left to run on.
void GDPRClientService::OnDataDeleted()
{
    // Acceptance and consent are both reset, so that the answers do not outlive the data they were
    // given with.
    persistenceService->SetBool(Keys::TERMS_STATUS, false, true);
    StoreConsentStatus(ConsentStatus::NO_RESPONSE);
    TrackFunnel(kDeleteMyData, "confirm_second");
    // The constructor's default is an empty function, and calling an empty std::function throws,
    // hence the test.
    if (onDeleteDataFromDevice)
        onDeleteDataFromDevice();
    // The app ends 10 seconds later even if the player never touches the dialog.
    // OnDeletedDataResult can end it sooner.
    After(Consts::WAIT_TIME_BEFORE_CLOSE, &Application::RequestQuit);
    // ShowNextFrame is used here because ShowReply would also call HideLoading.
    ShowNextFrame(DialogType::DeletedData);
}

void GDPRClientService::OnDeletedDataResult()
{
    if (ConnectionErrorOccured(kPolicyServer))
        return;
    TrackFunnel(kDeleteMyData, "ok");
    Application::RequestQuit();
}

void GDPRClientService::OpenTermsOfService()
{
    // Reach is judged by the setting of the site that holds the page, not by the policy server.
    // With no site set this is false even offline, and the shipped page can be opened.
    if (ConnectionErrorOccured(ServiceSettings::LegalPagesUrl))
        return;
    TrackFunnel("tos_notice", "terms_of_services");
    OpenPage(ServiceSettings::LegalPagesUrl, Consts::Urls::TERMS_OF_SERVICE, "Pages/terms-of-service.html");
}

void GDPRClientService::OpenPrivacyPolicy()
{
    if (!ConnectionErrorOccured(ServiceSettings::LegalPagesUrl))
        OpenPage(ServiceSettings::LegalPagesUrl, Consts::Urls::PRIVACY_POLICY, "Pages/privacy-policy.html");
}

void GDPRClientService::OpenLegalAds()
{
    if (!ConnectionErrorOccured(ServiceSettings::AdsPageUrl))
        OpenPage(ServiceSettings::AdsPageUrl, Consts::Urls::LEGAL_ADS, "Pages/ads.html");
}

void GDPRClientService::OpenPage(const char* siteSetting, const char* path, const char* shippedPage)
{
    std::string address;
    std::string url;
    if (HasServer(siteSetting)) {
        address = url = ServiceSettings::Address(siteSetting, path);
    } else if (const std::optional<std::string> file = Resources::Locate(shippedPage)) {
        // Two forms of one place: address is the plain path to show to the player, url the encoded
        // form handed to the platform. For a site they are the same.
        address = std::filesystem::absolute(*file).string();
        url = FileUrl(*file);
    } else {
        return;
    }
    // The answer may arrive after the service is gone, so the weak pointer is tested before any
    // member is touched. The address is copied for the same reason.
    Platform::OpenUrl(url, [this, address, alive = std::weak_ptr(alive)] {
        if (!alive.expired())
            ShowUnopened(address);
    });
}

// As a connection error is: a question that still needs its answer returns once this is closed.
void GDPRClientService::ShowUnopened(const std::string& address)
{
    // The current dialog is read inside the deferred action, just before the error replaces it,
    // because it may have changed since the call.
    After(0, [this, address] {
        const DialogType shown = dialogController->CurrentDialogType();
        // PromoteCurrentIntoQueue works on the dialog now showing, so it has to run before
        // ShowDialog puts the error there.
        if (shown == DialogType::Notice || shown == DialogType::Consent)
            dialogController->PromoteCurrentIntoQueue();
        dialogController->ShowDialog(DialogType::Error, {{DialogOptions::UNOPENED_ADDRESS, address}});
    });
}

bool GDPRClientService::IsOutOfReach(const char* serverSetting)
{
    // No address and offline gives false, an address and offline gives true, an address and online
    // gives false. Being offline matters only where a server is set.
    return HasServer(serverSetting) && !Platform::IsOnline();
}

// When this returns true the error is already scheduled, so the caller should just return and show
// nothing more.
bool GDPRClientService::ConnectionErrorOccured(const char* serverSetting)
{
    if (!IsOutOfReach(serverSetting))
        return false;
    After(0, [this] {
        // A question that still needs its answer returns once the error is closed.
        const DialogType shown = dialogController->CurrentDialogType();
        if (shown == DialogType::Notice || shown == DialogType::Consent)
            dialogController->PromoteCurrentIntoQueue();
        dialogController->ShowDialog(DialogType::Error, {{DialogOptions::CONNECTION_ERROR, true}});
    });
    return true;
}

void GDPRClientService::ShowNextFrame(DialogType type, const OptionMap& options)
{
    // Type and options are captured by value, since the options are often a temporary that is gone
    // by the next frame.
    After(0, [this, type, options] { dialogController->ShowDialog(type, options); });
}

void GDPRClientService::ShowReply(DialogType type, const OptionMap& options)
{
    // The dialog goes up before the overlay comes down, so the game is not left uncovered between
    // the two.
    dialogController->ShowDialog(type, options);
    dialogController->HideLoading();
}

} // namespace saltmarrow::tolvane
