#pragma once
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/services/service_overlay.h"

namespace engine {

// The local store's confirmation: what is bought, its price, and that no money is charged. Buy or
// Cancel answers exactly once; the dialog then removes itself.
class StoreConfirmDialog : public Cloneable<StoreConfirmDialog> {
public:
    struct Setup {
        std::string title;  // what the product is, as the store lists it
        std::string price;
        std::function<void()> bought;
        std::function<void()> cancelled;  // also when the dialog goes away unanswered
    };
    static StoreConfirmDialog& Open(Runtime& rt, Setup setup, const OverlayLook& look);

    void Buy();
    void Cancel();
    void onDestroy() override;

private:
    void Answer(bool buy);

    Setup setup_;
    bool answered_ = false;
};

}  // namespace engine
