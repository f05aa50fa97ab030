/*
 * Takes the player through the terms notice and the consent question at start, stores the answers
 * and sends them to the server. Start reads the locales, creates the canvas and fills a dialog
 * queue; the dialogs answer through callbacks that store the result, and completeProcess follows
 * once the queue is done or if there is nothing to show. Stored flags carry the progress from one
 * run to the next. While consent is unanswered, a resume with a changed locale can bring the
 * question up again.
 */
#include "framework/datapolicy/GDPRClientService.h"

#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/app/TvApp.h"
#include "framework/app/events/EventDispatcher.h"
#include "framework/app/rest/TvRESTUtils.h"
#include "framework/app/scene/ApplicationPauseNotifier.h"
#include "framework/app/scene/SceneAttachment.h"
#include "framework/app/util/AppSettings.h"
#include "framework/app/util/StringUtils.h"
#include "framework/datapolicy/AdNetworkList.h"
#include "framework/datapolicy/Util.h"
#include "framework/datapolicy/dialogs/GDPRDialogController.h"
#include "framework/datapolicy/localization/Translator.h"
#include "framework/datapolicy/server/GDPRClientAPIAdapter.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/analytics/IAnalyticsService.h"
#include "framework/services/identity/IUserService.h"

namespace saltmarrow::tolvane {

using namespace datapolicy;

namespace {

constexpr const char* kMissingDependency = "Service dependency did not work";
constexpr const char* kSdkVersionField = "sdk_version";

// Takes the action by value, so that it stays alive in the coroutine's frame during the wait.
Routine RunAfter(float seconds, Action action)
{
    co_await WaitSeconds{seconds};
    action();
}

std::optional<Template> FindCanvasTemplate()
{
    // The order is a priority: the first path that exists wins.
    for (const char* path : {"Templates/DataPolicy/GDPRAssets/GDPRCanvas_Spec", "Templates/DataPolicy/GDPRCanvas"}) {
        if (Template::Exists(path))
            return Template(path);
    }
    return std::nullopt;
}

const char* NameOf(ConsentStatus status)
{
    if (status == ConsentStatus::NO_RESPONSE)
        return "NO_RESPONSE";
    return status == ConsentStatus::ACCEPT ? "ACCEPT" : "DENY";
}

} // namespace

GDPRClientService::GDPRClientService(Consts::DeleteDataFromDevice onDeleteDataFromDevice)
    : onDeleteDataFromDevice(std::move(onDeleteDataFromDevice))
{
    Requires(persistenceService);
    Requires(userService);
    Requires(analyticsService);
}

void GDPRClientService::Awake()
{
    // Start can reach SyncTerms, which uses the adapter, so it has to exist before then.
    adapter = std::make_shared<TolvaneGDPRClientAPIAdapter>();
}

void GDPRClientService::Start()
{
    // Without these two services the whole process is left out, BOOT_COMPLETE included. Missing
    // analytics does not stop it; TrackFunnel checks for that service itself.
    if (!persistenceService || !userService)
        return logger.Critical(kMissingDependency);

    screenOrientation = Screen::Width() > Screen::Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    // Read before the end of this method overwrites the stored value: BuildDialogQueue recognises
    // an existing player by an empty original locale. It needs currentLocale too, for the EEA
    // check.
    originalLocale = persistenceService->GetString(Keys::ORIGINAL_LOCALE, "");
    currentLocale = AppSettings::CurrentLocale();
    Translator::SwitchTranslationViaSystemLanguage(Platform::Language());
    ReadRollbackTimeScale();

    // The order matters: BuildDialogQueue uses the dialog controller, which CreateDialogCanvas
    // sets.
    if (CreateDialogCanvas() && BuildDialogQueue(persistenceService->GetBool(Keys::TERMS_STATUS, false))) {
        // Subscribed before the first dialog is taken, so that the end of the queue cannot be
        // missed.
        dialogController->OnQueueCompleted.Add({this, &GDPRClientService::completeProcess});
        dialogController->Dequeue();
    } else {
        completeProcess();
    }

    if (originalLocale != currentLocale)
        persistenceService->SetString(Keys::ORIGINAL_LOCALE, currentLocale, false);
    persistenceService->SetString(Keys::LAST_LOCALE, currentLocale, false);
}

ConsentStatus GDPRClientService::GetConsentStatus()
{
    // The enumerators' numbers are a storage format that StoreConsentStatus writes; renumbering
    // them would change the meaning of saved answers.
    return static_cast<ConsentStatus>(persistenceService->GetInt(Keys::CONSENT_STATUS, 0));
}

// Goes by the locale last taken over, at Start or on a resume, and not by a fresh reading.
bool GDPRClientService::IsEEAUser()
{
    return Util::IsEEAUser(currentLocale);
}

void GDPRClientService::ReadRollbackTimeScale()
{
    const AnyValue& value =
        Context::GetInstance().GetData(Consts::Context::NAME, Consts::Context::KEY__ROLLBACK_TIME_SCALE);
    if (!value.As<float>())
        logger.Warning("Context has not been initialised with rollback time scale value. It will be set to 1f.");
    rollbackTimeScale = value.Or(1.0f);
}

bool GDPRClientService::CreateDialogCanvas()
{
    const std::optional<Template> canvasTemplate = FindCanvasTemplate();
    if (!canvasTemplate) {
        logger.Debug("No Resources found as GDPRCanvas");
        return false;
    }
    ObjectRef root;
    if (!Guard("GDPRCanvas", [&] { root = canvasTemplate->Instantiate(); })) {
        logger.Debug("Cannot instantiate GDPRCanvas object.");
        return false;
    }
    root->GetComponentInChildren<Canvas>(true)->referenceResolution =
        screenOrientation == ScreenOrientation::Landscape ? Vec2(1920, 1080) : Vec2(1080, 1920);

    dialogController = root->GetComponent<GDPRDialogController>();
    dialogController->OnTermOfServiceResult.Add([this](bool) { OnTermsAccepted(); });
    dialogController->OnConsentResult.Add({this, &GDPRClientService::OnConsentAnswered});
    SubscribeToFlows(*dialogController);
    return true;
}

// Queues what this player still has to see and tells whether that is anything. Unaccepted terms
// give the notice; accepted terms with no original locale give it with the existing-player option
// set; accepted terms with a known locale give none. The consent question is decided separately
// and queued after the notice.
bool GDPRClientService::BuildDialogQueue(bool termsAccepted)
{
    // Terms accepted at no known locale were accepted before the game joined the studio.
    const bool isExistingPlayer = termsAccepted && originalLocale.empty();
    const bool needsNotice = !termsAccepted || isExistingPlayer;
    const bool needsConsent = IsConsentQuestionDue() && !IsConsentSkipped();

    if (needsNotice)
        dialogController->BuildQueue().Add(
            {DialogType::Notice, {{DialogOptions::EXISTING_PLAYER_FIRST_TIME_AFTER_VELMORA, isExistingPlayer}}});
    // Clears any earlier mark, so that SyncTerms sends the acceptance.
    if (isExistingPlayer)
        persistenceService->SetBool(Keys::TERMS_SYNCED, false, true);
    if (needsConsent)
        dialogController->BuildQueue().Add({DialogType::Consent, {{DialogOptions::SHOW_WITH_ALLOW_DENY, true}}});
    return needsNotice || needsConsent;
}

bool GDPRClientService::IsConsentQuestionDue()
{
    if (!IsEEAUser())
        return false;
    const bool firstTime = GetConsentStatus() == ConsentStatus::NO_RESPONSE;
    const bool showedOnce = persistenceService->GetBool(Keys::CONSENT_SHOWED_ONCE, false);
    const bool changed = HasAdNetworkListChanged();
    // A player who denied is not asked again while the list is unchanged; a changed list reopens
    // the question whatever the answer was.
    const bool visible = changed || (firstTime && !showedOnce);
    constexpr auto text = StringUtils::FlagText;
    logger.Debug(fmt::format("Consent Visibility Status Detection for EEA User: {} (First Time = {}, Showed Once = "
                             "{}), Is Ad Network List Changed : {}",
                             text(visible), text(firstTime), text(showedOnce), text(changed)));
    return visible;
}

bool GDPRClientService::IsConsentSkipped()
{
    return Context::GetInstance().GetData(Consts::Context::NAME, Consts::Context::KEY__SKIP_CONSENT_APPROVAL).Or(false);
}

bool GDPRClientService::HasAdNetworkListChanged()
{
    const std::string checkedVersion = persistenceService->GetString(Keys::NETWORK_LIST_APP_VERSION, "");
    // A list that has matched or been recorded under this app version is not compared again.
    if (!checkedVersion.empty() && checkedVersion == TvApp::AppVersion())
        return false;
    if (!Resources::Exists(AdNetworkList::RESOURCE)) {
        logger.Debug("[GDPR] Generated network list is null");
        return false;
    }
    const std::string lastRead = persistenceService->GetString(Keys::LAST_READ_NETWORK_LIST, "");
    if (lastRead.empty()) {
        logger.Debug("[GDPR] Last read network list is empty");
        return true;
    }
    if (Resources::Load<AdNetworkList>(AdNetworkList::RESOURCE) != TvRESTUtils::TryParse<AdNetworkList>(lastRead))
        return true;
    // The version is stored here only after a match. After a change it stays as it was, so the
    // question remains due until an answer makes RecordAdNetworkList run.
    persistenceService->SetString(Keys::NETWORK_LIST_APP_VERSION, TvApp::AppVersion(), false);
    return false;
}

// Stores the very text that the next comparison parses, with the version that lets that comparison
// be skipped.
void GDPRClientService::RecordAdNetworkList()
{
    const std::optional<std::string> text = Resources::TryReadText(AdNetworkList::RESOURCE);
    if (!text)
        return logger.Debug("[GDPR] Network list is null");
    logger.Debug("[GDPR] Last read ad network list saved");
    persistenceService->SetString(Keys::LAST_READ_NETWORK_LIST, *text, false);
    persistenceService->SetString(Keys::NETWORK_LIST_APP_VERSION, TvApp::AppVersion(), false);
}

void GDPRClientService::OnTermsAccepted()
{
    persistenceService->SetBool(Keys::TERMS_STATUS, true, true);
    TrackFunnel("tos_notice", "accept");
}

void GDPRClientService::OnConsentAnswered(bool allowed)
{
    // Stored first because RaiseWithConsentStatus reads the status back from storage; raised
    // earlier, the event would carry the old answer.
    StoreConsentStatus(allowed ? ConsentStatus::ACCEPT : ConsentStatus::DENY);
    // Makes a changed answer due for sending even if the one before was synced.
    persistenceService->SetBool(Keys::CONSENT_SYNCED, false, true);
    persistenceService->SetBool(Keys::CONSENT_SHOWED_ONCE, true, false);
    RecordAdNetworkList();
    RaiseWithConsentStatus(Consts::TvEvent::CONSENT_CHANGE, Consts::TvEvent::CONSENT_CHANGE_STATUS);
    TrackFunnel("consent_notice", allowed ? "accept" : "deny");
    persistenceService->PersistData();
}

void GDPRClientService::completeProcess()
{
    // A resume can run the queue again, and that must not repeat the boot steps. Without a canvas
    // there is no controller to unsubscribe from.
    if (dialogController)
        dialogController->OnQueueCompleted.Remove({this, &GDPRClientService::completeProcess});
    // Offline, the synced flags stay as they are, so a later start can still send.
    if (Platform::IsOnline())
        SyncTerms();
    if (!persistenceService->GetBool(Keys::CONSENT_SHOWED_ONCE, false) ||
        GetConsentStatus() == ConsentStatus::NO_RESPONSE)
        ListenForResume();
    After(0, [this] { RaiseWithConsentStatus(Consts::TvEvent::BOOT_COMPLETE, Consts::TvEvent::BOOT_COMPLETE_STATUS); });
}

// The consent follows only once the server has taken the terms. If that request fails, the flag
// stays false and the next online start tries again.
void GDPRClientService::SyncTerms()
{
    if (persistenceService->GetBool(Keys::TERMS_SYNCED, false))
        return syncConsentStatusIfNecessary();
    // Without a canvas the gate opens although the player has accepted nothing.
    if (!persistenceService->GetBool(Keys::TERMS_STATUS, false))
        return;
    const auto onSynced = [this](const auto&...) {
        persistenceService->SetBool(Keys::TERMS_SYNCED, true, true);
        syncConsentStatusIfNecessary();
    };
    adapter->AcceptToS(NewRequest<AcceptToSRESTRequest>(), onSynced,
                       [this](const auto&...) { logger.Warning("AcceptToSRESTRequest sync wasn't successfull."); });
}

void GDPRClientService::syncConsentStatusIfNecessary()
{
    if (persistenceService->GetBool(Keys::CONSENT_SYNCED, false))
        return;
    const ConsentStatus status = GetConsentStatus();
    logger.Debug(std::string("[GDPR] Syncing Consent Status : ") + NameOf(status));
    if (status == ConsentStatus::NO_RESPONSE)
        return;

    auto request = NewRequest<ConsentRequest>();
    if (persistenceService->HasKey(Keys::LAST_LOCALE))
        request.locale = persistenceService->GetString(Keys::LAST_LOCALE, "");
    const std::string answer = status == ConsentStatus::ACCEPT ? "Accept" : "Deny";
    // The sent status is captured by value for the comparison on reply. If ACCEPT was sent and the
    // player has switched to DENY, the flag stays false and DENY is still due.
    const auto onSynced = [this, answer, status](const auto&...) {
        logger.Debug("[GDPR] " + answer + " Consent Sync Succeed");
        // The player may have changed their mind while the request was under way.
        if (status == GetConsentStatus())
            persistenceService->SetBool(Keys::CONSENT_SYNCED, true, true);
    };
    const auto onError = [this, answer](const auto&...) { logger.Warning(answer + "Consent sync failed."); };
    if (status == ConsentStatus::ACCEPT)
        adapter->AcceptConsent(request, onSynced, onError);
    else
        adapter->DenyConsent(request, onSynced, onError);
}

// Finds the relay object by name, so that an existing one is reused. It has to outlive scene
// changes, or resumes would go unnoticed after the next load.
void GDPRClientService::ListenForResume()
{
    ObjectRef relay = Scene::Find(ApplicationPauseNotifier::OBJECT_NAME);
    if (!relay)
        relay = SceneObject::Create(ApplicationPauseNotifier::OBJECT_NAME);
    Scene::KeepAcrossLoads(relay);
    if (!relay->GetComponent<ApplicationPauseNotifier>())
        relay->AddComponent<ApplicationPauseNotifier>();
    relay->GetComponent<ApplicationPauseNotifier>()->OnApplicationPauseStatus.Add(
        {this, &GDPRClientService::OnApplicationPause});
}

// A player who has moved into the EEA meanwhile is asked for consent.
void GDPRClientService::OnApplicationPause(bool paused)
{
    const std::string locale = AppSettings::CurrentLocale();
    if (paused || locale == currentLocale)
        return;
    // The exchange hands back the old locale: going from "en_US" to "de_DE", originalLocale
    // becomes "en_US". Being non-empty, it keeps BuildDialogQueue(true) from queuing the notice,
    // which leaves the consent question.
    originalLocale = std::exchange(currentLocale, locale);
    persistenceService->SetString(Keys::LAST_LOCALE, currentLocale, false);
    persistenceService->SetString(Keys::ORIGINAL_LOCALE, originalLocale, false);
    if (dialogController && BuildDialogQueue(true))
        dialogController->Dequeue();
}

void GDPRClientService::FillCommonFields(PolicyRequest& request)
{
    request.AppID = TvApp::AppID();
    request.AppVersion = TvApp::AppVersion();
    request.Platform = TvApp::PlatformStr();
    request.SDKVersion = Consts::SDK_VERSION;
    // Relies on userService being set, which Start checks before it goes on.
    request.UserID = userService->GetUserID();
    request.language = saltmarrow::ToString(Platform::Language());
}

void GDPRClientService::StoreConsentStatus(ConsentStatus status)
{
    persistenceService->SetInt(Keys::CONSENT_STATUS, static_cast<int>(status), true);
}

void GDPRClientService::RaiseWithConsentStatus(const char* eventType, const char* statusKey)
{
    EventDispatcher::DispatchEvent(eventType, EventPayload{{statusKey, static_cast<int>(GetConsentStatus())},
                                                           {kSdkVersionField, Consts::SDK_VERSION}});
}

// Without analytics just the event is lost; the callers have stored the answer by then.
void GDPRClientService::TrackFunnel(const char* type, const char* step)
{
    if (!analyticsService)
        return logger.Critical(kMissingDependency);
    analyticsService->TrackEvent("gdpr_funnel",
                                 {{"type", type}, {"step", step}, {kSdkVersionField, Consts::SDK_VERSION}});
}

void GDPRClientService::After(float seconds, Action action)
{
    SceneAttachment::AttachCoroutine(RunAfter(seconds, std::move(action)));
}

} // namespace saltmarrow::tolvane
