#pragma once
#include "platform/core/component.h"

// The not-enough-keys box: opened when a revival cannot be paid; its store buttons add keys, then the
// player applies the revival or gives up the run.
class MessageBuyKeys : public engine::Cloneable<MessageBuyKeys> {
public:
    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();

    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    void Hide();
};
