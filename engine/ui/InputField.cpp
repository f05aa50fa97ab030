/*
 * Edits one line of text, once per frame, from the keyboard input. Update gives up the focus or
 * calls Edit, which applies the keys to decoded characters and hands them to Commit; Commit stores
 * the text, and shows and announces it only when it changed. ShowCaret then slides the label so
 * that the caret stays visible. One shared handle names the focused field, so focusing a field
 * takes the focus from another.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIEvents.h"
#include <algorithm>
#include <cmath>

namespace saltmarrow {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

Handle<InputField> focusedField;

std::u32string Printable(std::string_view text)
{
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t code) { return code < ' ' || (code >= 0x7f && code < 0xa0); });
    return characters;
}

std::u32string Limited(const std::u32string& characters, int limit)
{
    return characters.substr(0, std::max(limit, 0));
}

} // namespace

REGISTER_BEHAVIOUR(InputField)

void InputField::SetText(const std::string& value)
{
    const std::u32string characters = Limited(Printable(value), characterLimit);
    // Compared before Commit replaces the text; setting the same text leaves the caret alone.
    if (EncodeUtf8(characters) != text)
        caret = characters.size();
    Commit(characters);
}

void InputField::Focus()
{
    focusedField = this;
    caret = DecodeUtf8(text).size();
    editedAt = Time::RealNow();
}

bool InputField::IsFocused() const
{
    return focusedField.Get() == this;
}

Handle<InputField> InputField::Focused()
{
    return focusedField;
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    // Read before Focus, which puts the caret at the end; the press that gives the focus leaves it
    // there.
    const bool wasFocused = IsFocused();
    Focus();
    if (!wasFocused || !label)
        return;
    const float x = label->Object()->InverseTransformPoint({event.position, 0}).x - label->LayoutOrigin().x;
    // Counts glyphs whose middle lies left of the press: middles at 5, 15 and 25 and a press at 16
    // give 2.
    caret = std::ranges::count_if(label->ShownLayout().Glyphs(),
                                  [x](const auto& glyph) { return glyph.x + glyph.advance / 2 < x; });
}

void InputField::AdjustLook(BranchLook& look) const
{
    ClipToRect(look);
}

void InputField::OnEnable()
{
    Show();
}

void InputField::OnDisable()
{
    if (IsFocused())
        focusedField = nullptr;
}

void InputField::Update()
{
    if (IsFocused()) {
        const bool isPressedElsewhere =
            Input::PointerPressed() && UIEvents::ControlAt(Input::PointerPosition()).Get() != this;
        if (isPressedElsewhere || !IsUsable())
            focusedField = nullptr;
        else
            Edit();
    }
    // Checked again, since listeners called by Edit may have disabled the field.
    if (IsActiveAndEnabled() && label)
        ShowCaret();
}

void InputField::Edit()
{
    std::u32string characters = DecodeUtf8(text);
    const std::size_t caretBefore = caret = std::min(caret, characters.size());
    // The remaining count is negative when the text is already over the limit; Limited then gives
    // nothing.
    const std::u32string typed = Limited(Printable(Input::TypedText()), characterLimit - int(characters.size()));
    characters.insert(caret, typed);
    caret += typed.size();

    if (Input::KeyTyped(Key::Backspace) && caret > 0)
        characters.erase(--caret, 1);
    if (Input::KeyTyped(Key::Delete))
        characters.erase(caret, 1);
    if (Input::KeyTyped(Key::Left) && caret > 0)
        --caret;
    if (Input::KeyTyped(Key::Right) && caret < characters.size())
        ++caret;
    if (Input::KeyTyped(Key::Home))
        caret = 0;
    if (Input::KeyTyped(Key::End))
        caret = characters.size();
    if (caret != caretBefore)
        editedAt = Time::RealNow();
    Commit(characters);

    // Comes after Commit, so the text includes this frame's typing. A listener may have moved the
    // focus meanwhile.
    if (Input::KeyPressed(Key::Enter) && IsFocused()) {
        focusedField = nullptr;
        // Focus is released first, so a listener may take it again; it gets a copy, which changing
        // the field does not alter.
        onSubmit.Invoke(std::string(text));
    }
}

void InputField::Commit(const std::u32string& characters)
{
    const std::string edited = EncodeUtf8(characters);
    if (std::exchange(text, edited) == edited)
        return;
    Show();
    onValueChanged.Invoke(edited);
}

void InputField::Show()
{
    if (label) {
        // The caret position relies on one unshrunk line with its characters shown as typed.
        label->wrap = label->shrinkToFit = label->richText = false;
        label->SetText(text);
    }
    if (placeholder)
        placeholder->SetActive(text.empty());
}

void InputField::ShowCaret()
{
    RectTransform& labelRect = label->Object()->Rect();
    const Rect room = labelRect.LocalRect();
    const float x = label->LayoutOrigin().x + label->ShownLayout().CaretX(caret);
    const float overflow = std::max(label->PreferredWidth() - room.width, 0.0f);
    // In the label's coordinates the visible part is the room moved by the shift. With a room of 0
    // to 100 and the caret at 130, a shift of 0 becomes 30; the overflow bound takes it back when
    // text is deleted.
    const float wanted = IsFocused() ? Clamp(std::min(shift, overflow), x - room.Max().x, x - room.x) : 0;
    labelRect.SetAnchoredPosition(labelRect.AnchoredPosition() + Vec2(std::exchange(shift, wanted) - wanted, 0));

    if (!caretView) {
        caretView = SceneObject::CreateUI("Caret", label->Object());
        caretView->AddComponent<Image>()->solid = true;
    }
    caretView->SetActive(IsFocused() && std::fmod(Time::RealNow() - editedAt, kBlinkSeconds) < kBlinkSeconds / 2);
    caretView->GetComponent<Image>()->color = label->color;
    caretView->Rect().SetSize({kCaretWidth, label->fontSize * 1.1f});
    caretView->SetLocalPosition({x, room.Center().y, 0});
}

} // namespace saltmarrow
