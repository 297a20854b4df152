#pragma once
#include <string>

#include "platform/core/runtime.h"

class PageStandIn;

namespace content {

// A hidden page root on its own canvas, drawn over the main page: a backdrop, the title, a child
// "MainCamera" with the page component, and "Home" and "Play" buttons.
struct PageRoot {
    engine::SceneObject* root;
    PageStandIn* page;
};
PageRoot BuildPageRoot(engine::Runtime& rt, const std::string& name, const std::string& title);

}  // namespace content
