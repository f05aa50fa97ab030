// Words about the data-policy dialogs, some of which only a server's reply would open.
#include "engine/scene/Scene.h"
#include "framework/app/registry/ServiceLocator.h"
#include "framework/datapolicy/IGDPRClientService.h"
#include "framework/datapolicy/dialogs/GDPRDialogController.h"
#include "tools/driver/Vocabulary.h"

namespace saltmarrow::driver {
namespace {

using namespace tolvane;
using namespace tolvane::datapolicy;

// Finds a dialog by its object's name under the policy canvas and has the controller on that same
// canvas show it by type, with options that the script can vary. A second word goes round all this
// and asks the registered client service for the privacy settings.
void ShowPolicyDialog(Session&, Arguments& arguments)
{
    const std::string name = arguments.Text("a dialog's name");
    OptionMap options{{DialogOptions::CONFIRMATION_EMAIL, "anne@example.org"}};
    // Without `variant` the map holds the address alone; with it, five flags join it, all true,
    // whichever dialog was named.
    if (arguments.Accept("variant")) {
        for (DialogOptions flag :
             {DialogOptions::SHOW_WITH_ALLOW_DENY, DialogOptions::EXISTING_PLAYER_FIRST_TIME_AFTER_VELMORA,
              DialogOptions::SKIP_CONSENT, DialogOptions::SHOW_ENTER_EMAIL_ERROR, DialogOptions::CONNECTION_ERROR})
            options[flag] = true;
    }
    const ObjectRef canvas = Scene::Find("GDPRCanvas", true);
    const ObjectRef object = canvas->Find(name);
    const IGDPRControllerAware* dialog = object ? object->FindComponent<IGDPRControllerAware>() : nullptr;
    if (!dialog)
        Fail("there is no data-policy dialog '{}'", name);
    const Handle<GDPRDialogController> controller = canvas->GetComponent<GDPRDialogController>();
    // Passing through None makes the next call a change of type even if that dialog was the last
    // one shown.
    controller->ShowDialog(DialogType::None);
    controller->ShowDialog(dialog->GetDialogType(), options);
}

const bool added = Add<Word>({
    {"policy-dialog", "NAME [variant]", "shows that data-policy dialog, or its other form", ShowPolicyDialog},
    {"privacy-settings", "", "opens them as the settings panel does",
     [](Session&, Arguments&) {
         ServiceLocator::Instance().GetService<IGDPRClientService>().ShowPrivacyPolicySettings();
     }},
});

} // namespace
} // namespace saltmarrow::driver
