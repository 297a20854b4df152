#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/ui_interactive.h"
#include "platform/ui/ui_key_queue.h"

namespace engine {

class UiText;

// A one-line text field. A tap focuses it; a press elsewhere or Enter ends editing. While focused it
// takes the typed text from UiSystem's key queue, up to characterLimit code points (0: no limit).
// It writes its text into textComponent and enables the placeholder text only while the text is empty.
class UiTextInput : public Cloneable<UiTextInput, UiInteractive> {
public:
    Handle<UiText> textComponent;
    Handle<UiText> placeholder;
    std::size_t characterLimit = 0;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) without needing focus; runs onValueChanged when it changes.
    void setText(std::string t);
    bool focused() const { return focused_; }
    void focus();
    void endEdit();

    // Applies one typed entry; UiSystem calls it for the focused input.
    void type(const UiKeyQueue::Entry& e);

    void onCreate() override { refreshTexts(); }
    void onHide() override;
    bool takesPress() const override { return true; }
    void onRelease(const UiPointer&, bool inside) override;
    void onPressElsewhere() override;

protected:
    void interactableChanged() override;

private:
    void refreshTexts();
    void changed();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
