// The main menu's share and invite offers in the booted game, tapped as a player would.
#include "game_fixture.h"
#include "online/facebook_controller.h"
#include "online/message_request_dialog.h"
#include "online/message_share_dialog.h"

namespace {

class SocialMenuTest : public GameFixture {
protected:
    bool Shown(const std::string& name) {
        engine::SceneObject* obj = rt.find(name);
        return obj && obj->shown();
    }
    void Tap(const std::string& name) {
        TapPixel(CenterOf(name));
        Seconds(0.6f);  // the box animations end
    }
};

TEST_F(SocialMenuTest, ShareAndInviteOpenTheirBoxesAndTheNetworkScreens) {
    TutorialDone();
    BootToMenu();
    ASSERT_TRUE(FacebookController::Find()) << "the booted game has no social controller";

    Tap("ButtonShareFacebook");
    ASSERT_TRUE(Shown("ShareFBBox"));
    Tap("ButtonShare");
    EXPECT_FALSE(Shown("ShareFBBox"));
    ASSERT_TRUE(Shown("ShareDialog"));
    // Whatever the outcome, the first share unlocks the reward hero.
    Tap("ButtonCancelShare");
    EXPECT_FALSE(Shown("ShareDialog"));
    EXPECT_TRUE(Modules::CheckReceivedFB());
    // Once received, the menu's share goes straight to the network's screen.
    Tap("ButtonShareFacebook");
    EXPECT_FALSE(Shown("ShareFBBox"));
    EXPECT_TRUE(Shown("ShareDialog"));
    Tap("ButtonCancelShare");

    Tap("ButtonInviteFacebook");
    ASSERT_TRUE(Shown("InviteFBBox"));
    Tap("ButtonInvite");
    EXPECT_TRUE(Shown("RequestDialog"));
    Tap("ButtonCancelRequest");
    EXPECT_FALSE(Shown("RequestDialog"));
    EXPECT_EQ(Modules::coinMaxInvite, 5000);

    // With no invitation coins left the menu sends the request without the offer.
    Modules::coinMaxInvite = 0;
    Tap("ButtonInviteFacebook");
    EXPECT_FALSE(Shown("InviteFBBox"));
    EXPECT_TRUE(Shown("RequestDialog"));
}

}  // namespace
