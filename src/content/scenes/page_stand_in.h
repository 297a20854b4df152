#pragma once
#include <string>

#include "platform/core/component.h"
#include "state/modules.h"

// The page component of a page whose own content comes with a later part of the game (heroes, shop,
// rankings, high score, mystery box): it shows the page's title and, after a run, the run's score and
// the best, and leads back to the main page ("Home") or straight into the next run ("Play").
class PageStandIn : public engine::Cloneable<PageStandIn> {
public:
    ObjectHandle pageRoot;
    TextHandle textScore;
    TextHandle textBest;

    void CallStart();
    void ButtonHomeClick();
    void ButtonPlayClick();

    bool receive(std::string_view message, const engine::MessageArg& arg) override;
};
