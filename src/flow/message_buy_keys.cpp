#include "flow/message_buy_keys.h"

#include "flow/flow_outside_calls.h"
#include "flow/run_lifecycle.h"
#include "platform/core/scene_object.h"

void MessageBuyKeys::StartShowMessage() {
    flow_calls::MainPageUpdateNeedKeys(SaveMePrice());
    flow_calls::MainPageUpdateKeys();
}

void MessageBuyKeys::ButtonApply() {
    if (Modules::HandleReborn()) {
        Hide();
        return;
    }
    EndRunWithoutRevival();
    flow_calls::PlayFree(Modules::audioButton);
    Hide();
}

void MessageBuyKeys::ButtonCancel() {
    EndRunWithoutRevival();
    Hide();
    flow_calls::PlayFree(Modules::audioButton);
}

void MessageBuyKeys::Hide() {
    if (object()) object()->setShown(false);
}

bool MessageBuyKeys::receive(std::string_view message, const engine::MessageArg&) {
    if (message == "StartShowMessage") {
        StartShowMessage();
        return true;
    }
    return false;
}
