/*
 * Gives the dialogs their common behaviour: appearing, vanishing, taking texts from the translator
 * and passing clicks to the controller. Awake calls the subclass for its texts and then for its
 * wiring. FormDialog adds a text field that it compares every frame with the last text it saw, to
 * notice typing.
 */
#include "framework/datapolicy/dialogs/PolicyDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/datapolicy/localization/Translator.h"

namespace saltmarrow::tolvane::datapolicy {

bool PolicyDialog::RequestShow(const OptionMap&)
{
    Object()->SetActive(true);
    return true;
}

bool PolicyDialog::RequestHide()
{
    Object()->SetActive(false);
    return true;
}

void PolicyDialog::Awake()
{
    // Both calls are virtual and implemented in subclasses, so they could not be made from the
    // constructor.
    Retranslate();
    SetUp();
}

void PolicyDialog::SetRichText(Handle<Label> label, const char* phrase, const std::vector<std::string>& parameters)
{
    SetAppText(label, Translator::Instance().GetPhrase(phrase, parameters));
}

void PolicyDialog::SetAppText(Handle<Label> label, const std::string& text)
{
    Translator& translator = Translator::Instance();
    if (translator.NeedsCustomFont())
        label->font = translator.GetCustomFontAsset().value_or(label->font);
    label->SetText(text);
}

void PolicyDialog::SetPlainText(Handle<Label> label, const char* phrase)
{
    // Leaves the label's font alone, unlike SetRichText; button captions take this path too.
    label->SetText(Translator::Instance().GetPhrase(phrase));
}

void PolicyDialog::SetCaption(Handle<Button> button, const char* phrase)
{
    SetPlainText(button->Object()->GetComponentInChildren<Label>(true), phrase);
}

void PolicyDialog::ShowOwnLogo(Handle<Image> logo)
{
    for (const SpriteAtlas& atlas : SpriteAtlas::LoadAll("Sprites/GDPRAssets")) {
        // The loop does not stop at a match, so the last atlas with a "logo" wins; with none, the
        // image keeps its sprite.
        if (const Sprite sprite = atlas.GetSprite("logo"); sprite && logo)
            logo->SetSprite(sprite);
    }
}

void PolicyDialog::OnClick(Handle<Button> button, const Action& action)
{
    button->onClick.Add(this, action);
}

void PolicyDialog::HideOnClick(Handle<Button> button, bool closeAction)
{
    OnClick(button, [this, closeAction] { dialogController->HideDialog(closeAction); });
}

void FormDialog::Clear(bool showError)
{
    // Emptying the field is not typing, and must not take the error line away.
    currentText.clear();
    Field()->SetText(currentText);
    ShowError(showError);
}

void FormDialog::ShowError(bool visible)
{
    errorMessage->Object()->SetActive(visible);
}

void FormDialog::Update()
{
    if (Field()->Text() == currentText)
        return;
    // Taking the text over makes the error line vanish once per edit. After "ab" is refused,
    // typing "abc" hides the line; if "abc" is refused too, the text still equals this copy and
    // the line stays.
    currentText = Field()->Text();
    ShowError(false);
}

} // namespace saltmarrow::tolvane::datapolicy
