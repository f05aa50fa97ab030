/*
 * Connects the settings panel to the music, the privacy settings and the support mail. Initialize
 * attaches the buttons and applies the saved music choice, so the music starts or stays silent
 * before the panel is ever opened. Game time stands still from OnAppear to OnDisappear.
 */
#include "game/screens/settings/SettingsPanelSystem.h"

#include "engine/audio/Music.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Settings.h"
#include "engine/ui/Toggle.h"
#include "framework/app/util/AppSettings.h"
#include "framework/app/util/PercentEncode.h"
#include "framework/datapolicy/IGDPRClientService.h"
#include "framework/services/identity/IUserService.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/startup/GameServices.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/bindings/BindingKeys.h"
#include "game/screens/dialogs/GenericConfirmationPanelSystem.h"

namespace saltmarrow {

namespace {

std::string SupportAddress()
{
    return Settings::Get("support.address");
}

} // namespace

// Where no mail program takes the message, the player is told where to write, and what to say.
void SettingsPanelSystem::WriteToSupport()
{
    const std::string userId = GameServices::User().GetUserID();
    // The template is already percent-encoded, with %20 for a space and %0A for a line break, so
    // the id and version are encoded separately before they go in.
    const std::string body = fmt::format(
        "User%20ID:%20{}%0AVersion:%20{}({})%0A%0AType%20your%20message%20here:%0A%0A", tolvane::PercentEncode(userId),
        tolvane::PercentEncode(tolvane::AppSettings::version()), tolvane::AppSettings::buildNumber());
    Platform::OpenUrl(fmt::format("mailto:{}?subject=Saltmarrow%20Support&body={}", SupportAddress(), body),
                      [this, userId, alive = std::weak_ptr(alive)] {
                          // The answer may come after this system is gone. The weak pointer is
                          // checked before anything reached through this is touched.
                          if (alive.expired())
                              return;
                          confirmationPanel->Setup(
                              fmt::format("No mail program could open a message here. Write to {} and give your "
                                          "player id, NBL:{}.",
                                          SupportAddress(), userId));
                      });
}

void SettingsPanelSystem::Initialize()
{
    const Handle<GUIPanelView> view = guiService->GetPanelView(GUIPanels::kSettings)->AssignController(this);
    view->OnClick("close", [this] { guiService->ClosePanelView(GUIPanels::kSettings); });
    view->OnClick("privacy", [] { GameServices::GDPRDClientService().ShowPrivacyPolicySettings(); });
    view->OnClick("contactUs", {this, &SettingsPanelSystem::WriteToSupport});
    // The button that opens the panel sits on a different one, the settings HUD.
    guiService->GetPanelView(GUIPanels::kSettingsHud)->OnClick("settings_button", {this, &SettingsPanelSystem::Open});

    // With nothing saved yet, music is on.
    const bool musicOn = database->Get<bool>(Constants::DB_KEY_AUDIO_SETTING, true);
    const Handle<GUIToggleView> music = view->GetView<GUIToggleView>("audioToggle");
    // Shows the saved state without raising a change. SwitchMusic is called directly below to
    // apply it.
    music->toggle->SetIsOnWithoutNotify(musicOn);
    music->AddListener({this, &SettingsPanelSystem::SwitchMusic});
    SwitchMusic(musicOn);
}

void SettingsPanelSystem::Open()
{
    // A tap on the button does nothing while a tutorial runs.
    if (!TutorialService::IsTutorialActive())
        guiService->OpenPanelView(GUIPanels::kSettings);
}

void SettingsPanelSystem::SwitchMusic(bool on)
{
    // Saves the choice on each call, including the one from Initialize, which writes back the
    // value just read.
    database->Set(Constants::DB_KEY_AUDIO_SETTING, on, true, false);
    if (on)
        Music::Play();
    else
        Music::Pause();
}

void SettingsPanelSystem::OnAppear()
{
    GameTimeSystem::Stop();
    // Bound anew at each opening, so the panel shows the id of the current user.
    databinding->AddData(BindingKeys::kSettingsNimbrelId, "NBL:" + GameServices::User().GetUserID());
}

void SettingsPanelSystem::OnDisappear()
{
    GameTimeSystem::Resume();
}

void SettingsPanelSystem::OnRefresh()
{
    // Resuming before stopping again keeps each Stop matched by one Resume, and the clock ends up
    // stopped while the panel is open.
    OnDisappear();
    OnAppear();
}

} // namespace saltmarrow
