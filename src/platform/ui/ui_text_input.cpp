/*
 * Holds the edited string and the focus flag, and mirrors the string into the linked text
 * elements. Typed entries and setText() both lead to changed(), which refreshes the elements
 * before it runs the value listeners. The focus flag and the focused input in UiSystem are kept in
 * step by focus() and endEdit(), and type() ignores entries while the flag is off.
 */
#include "platform/ui/ui_text_input.h"

#include "platform/core/runtime.h"
#include "platform/ui/text_measurer.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"

namespace engine {

void UiTextInput::setText(std::string t) {
    if (characterLimit > 0 && codePointCount(t) > characterLimit) t = std::string(firstCodePoints(t, characterLimit));
    if (t == text_) {
        // An equal text is still written to the elements, but no listener runs.
        refreshTexts();
        return;
    }
    text_ = std::move(t);
    changed();
}

void UiTextInput::focus() {
    if (!usable() || focused_) return;
    focused_ = true;
    runtime().system<UiSystem>().setFocused(this);
}

void UiTextInput::endEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so a nested endEdit() returns at the guard above and one
    // edit is reported once.
    focused_ = false;
    UiSystem& ui = runtime().system<UiSystem>();
    if (ui.focusedInput() == this) ui.setFocused(nullptr);
    // Runs over a copy, so a listener may add or remove listeners without breaking the loop.
    auto listeners = onEndEdit;
    for (auto& fn : listeners)
        if (fn) fn(text_);
}

void UiTextInput::type(const UiKeyQueue::Entry& e) {
    if (!focused_) return;
    switch (e.kind) {
        case UiKeyQueue::Entry::Kind::text: {
            std::string next = text_;
            // With a limit of 5 and 3 code points present, room is 2. The min stops the unsigned
            // subtraction from wrapping when the text is already longer than the limit.
            std::size_t room = characterLimit == 0 ? e.text.size() : characterLimit - std::min(characterLimit, codePointCount(text_));
            // Line breaks do not belong in a one-line field.
            std::string typed;
            for (char ch : e.text)
                if (ch != '\n' && ch != '\r') typed.push_back(ch);
            next += characterLimit == 0 ? std::string_view(typed) : firstCodePoints(typed, room);
            if (next != text_) {
                text_ = std::move(next);
                changed();
            }
            break;
        }
        case UiKeyQueue::Entry::Kind::backspace:
            if (popLastCodePoint(text_)) changed();
            break;
        case UiKeyQueue::Entry::Kind::enter:
            endEdit();
            break;
    }
}

void UiTextInput::onHide() { endEdit(); }

void UiTextInput::onRelease(const UiPointer&, bool inside) {
    if (inside) focus();
}

void UiTextInput::onPressElsewhere() { endEdit(); }

void UiTextInput::interactableChanged() {
    if (!interactable()) endEdit();
}

void UiTextInput::refreshTexts() {
    if (UiText* t = textComponent.get()) t->text = text_;
    if (UiText* p = placeholder.get())
        p->setEnabled(text_.empty());
}

void UiTextInput::changed() {
    refreshTexts();
    auto listeners = onValueChanged;
    for (auto& fn : listeners)
        if (fn) fn(text_);
}

}  // namespace engine
