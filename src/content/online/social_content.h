#pragma once
#include "platform/core/runtime.h"

class FacebookController;
class MessageShareFB;
class MessageInviteFB;
class PageMainGame;

namespace content::social {

// The friends list template the controller fills (the ranking list layout: "Content" holding
// the row "Item" with "Avatar", "Name", "Score" and "Index"); a template, never drawn itself.
engine::SceneObject& BuildFriendListTemplate(engine::Runtime& rt);

// The social controller on a kept object, with its list template.
FacebookController& BuildFacebookController(engine::Runtime& rt);

// The main page's share and invite offers, hidden, on `canvas`.
engine::SceneObject& BuildShareBox(engine::Runtime& rt, engine::SceneObject& canvas);
engine::SceneObject& BuildInviteBox(engine::Runtime& rt, engine::SceneObject& canvas);

// The share and invite buttons of the main menu.
void BuildMenuButtons(engine::Runtime& rt, engine::SceneObject& menu, PageMainGame& page);

// The network's own screens (log-in, share, app request) on a canvas above every page, handed to
// the controller.
void BuildNetworkScreens(engine::Runtime& rt, FacebookController& controller);

}  // namespace content::social
