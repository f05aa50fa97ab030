// A line of text that the player types. A click gives it the keyboard; Enter or a press elsewhere takes it away.
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Widget.h"

#include <string>

namespace saltmarrow {

class Label;

class InputField final : public Control {
public:
    Handle<Label> label;
    // Active while the text is empty; optional.
    ObjectRef placeholder;
    int characterLimit = 254;
    FIELDS_AFTER(Control, text, label, placeholder, characterLimit)

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;

    const std::string& Text() const { return text; }
    // Control characters, and whatever is over the limit, are dropped.
    void SetText(const std::string& value);

    void Focus();
    bool IsFocused() const;
    // The field that has the keyboard, if any.
    static Handle<InputField> Focused();

    void OnPointerDown(const PointerEvent& event) override;
    void AdjustLook(BranchLook& look) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Edit();
    void Commit(const std::u32string& characters);
    void Show();
    void ShowCaret();

    std::string text;
    std::size_t caret = 0; // in characters
    ObjectRef caretView;
    double editedAt = 0;
    float shift = 0; // how far the label is moved left to keep the caret in sight
};

} // namespace saltmarrow
