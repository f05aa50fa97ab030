// The small parts of the data-policy dialogs: the switch, the links in a text, and the spinner.
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Widget.h"

namespace saltmarrow::tolvane::datapolicy {

// On an object with a button.
class SwitchButton final : public Behaviour {
public:
    ObjectRef backgroundOff;
    ObjectRef backgroundOn;
    ObjectRef handle;
    bool InitiallyChecked = false;
    FIELDS(backgroundOff, backgroundOn, handle, InitiallyChecked)

    // For every change, by click or by code.
    Event<bool> onToggle;

    bool IsChecked() const { return checkedStatus; }
    void SetIsChecked(bool value);

private:
    void Awake() override;

    bool checkedStatus = false;
};

struct LinkIds {
    static constexpr const char* TermsOfService = "tosLink";
    static constexpr const char* PrivacyPolicy = "privacyPolicyLink";
    static constexpr const char* KelmPrivacyPolicy = "kelmPrivacyPolicyLink";
    static constexpr const char* LegalAds = "legalAds";
};

// On an object with a label, at most four levels below an object whose name ends in "Dialog".
class TextClickHandler final : public Control {
public:
    ObjectRef dialogRoot;
    FIELDS_AFTER(Control, dialogRoot)

    void OnPointerClick(const PointerEvent& event) override;

private:
    ObjectRef FindDialogRoot() const;
};

class LoadingIndicator final : public Behaviour {
public:
    float speed = 200; // degrees a second, on the engine clock
    FIELDS(speed)

private:
    void Update() override;
};

} // namespace saltmarrow::tolvane::datapolicy
