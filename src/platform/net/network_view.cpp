/*
 * Keeps one process-wide list of the views that exist and uses it to route room calls: the call's
 * number picks a view, and the components of that view's object receive it.
 */
#include "platform/net/network_view.h"

#include <algorithm>
#include <vector>

#include "platform/core/scene_object.h"

namespace engine {
namespace {

std::vector<Handle<NetworkView>>& Live() {
    static std::vector<Handle<NetworkView>> views;
    return views;
}

}  // namespace

void NetworkView::onCreate() { Live().emplace_back(this); }

void NetworkView::onDestroy() {
    auto& views = Live();
    // Handles that have gone empty are swept out along with this view.
    views.erase(std::remove_if(views.begin(), views.end(), [this](const Handle<NetworkView>& h) { return !h || h.get() == this; }),
                views.end());
}

NetworkView* NetworkView::Find(int viewID) {
    for (const auto& h : Live())
        if (NetworkView* v = h.get(); v && v->viewID == viewID) return v;
    return nullptr;
}

bool NetworkView::Dispatch(const RoomCall& call) {
    NetworkView* view = Find(call.view);
    if (!view || !view->object()) return false;
    bool taken = false;
    // onRoomCall stands left of || so later receivers still get a call already taken.
    for (const auto& c : view->object()->components())
        if (auto* r = dynamic_cast<RoomCallReceiver*>(c.get())) taken = r->onRoomCall(call) || taken;
    return taken;
}

}  // namespace engine
