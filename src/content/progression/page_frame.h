#pragma once
#include <string>

#include "content/flow/flow_look.h"
#include "platform/core/runtime.h"

namespace engine {
class UiModelView;
}

// The frame the shop, selection and mystery-box pages share on the 480 × 800 canvas: an opaque
// backdrop with a lighter stage, a full-screen node "Models" whose UiModelView draws the page's large
// 3D models over the stage and under the rest of the page, the balances at the top,
// a "Home" button at the top left, and at the bottom a rankings button and the big "Play" button.
namespace content::page_frame {

namespace look = flow_look;

// Colours of the page chrome, a shade lighter than the message boxes.
inline constexpr engine::Color kBackdrop{0.07f, 0.11f, 0.27f, 1};
inline constexpr engine::Color kCard{0.13f, 0.20f, 0.42f, 0.96f};
inline constexpr engine::Color kCardSelected{0.95f, 0.72f, 0.16f, 1};
inline constexpr engine::Color kTabIdle{0.16f, 0.24f, 0.48f, 1};
inline constexpr engine::Color kPill{0.04f, 0.06f, 0.16f, 0.75f};

struct Frame {
    engine::SceneObject* root = nullptr;     // hidden page root on its own canvas
    engine::SceneObject* camera = nullptr;   // the child "MainCamera" that carries the page component
    engine::UiModelView* models = nullptr;   // on "Models": the large 3D models stand under it
    engine::UiText* textCoin = nullptr;
    engine::UiText* textKey = nullptr;
    engine::UiText* textThird = nullptr;     // best score (with its count-up) or boxes left
    look::Button home{}, rank{}, play{};     // rank and play exist only with a bottom bar
};

// `thirdIcon` marks the third balance (the best score's star or the box count's box).
Frame BuildFrame(engine::Runtime& rt, const std::string& name, look::SpritePtr thirdIcon, bool bottomBar);

// A rounded pill with an icon and a number, centred at `center` under `parent`.
engine::UiText& Balance(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, engine::Vec2 center,
                        look::SpritePtr icon, engine::Color iconColor, float width = 130);

// Binds a button to a routine of a page component, through a handle so a destroyed page is skipped.
template <class T, class Fn>
void Bind(const look::Button& b, T& page, Fn fn) {
    engine::Handle<T> target(&page);
    b.button->addClickListener([target, fn] {
        if (T* p = target.get()) fn(*p);
    });
}

// Hands a page with a bottom bar its balances and play label, and binds home, rank and play to the
// page's own routines: the shop and the selection page are framed alike.
template <class T>
void BindBar(const Frame& f, T& page) {
    page.textCoin = f.textCoin;
    page.textKey = f.textKey;
    page.textHighScore = f.textThird;
    page.textPlay = f.play.label;
    Bind(f.home, page, [](T& p) { p.ButtonGoHomeClick(); });
    Bind(f.rank, page, [](T& p) { p.ButtonRankClick(); });
    Bind(f.play, page, [](T& p) { p.ButtonPlayClick(); });
}

// A node anchored at `anchor` (0..1 of the parent) and offset from there.
engine::SceneObject& Pinned(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                            engine::Vec2 offset, engine::Vec2 size);

}  // namespace content::page_frame
