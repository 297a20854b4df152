/*
 * Plays the game's social features against a real server: logging in, posting scores, listing
 * friends, inviting and sharing. The tests press the dialogs' buttons through their click methods,
 * then run frames until a flag on the controller or a value in Modules shows that the network's
 * answer has arrived. Money, unlocked heroes and the invitation allowance are static values in
 * Modules, so each check reads them directly. Restart resets them and loads the saved profile,
 * which shows what was really stored.
 */
#include "online/load_list_enemy.h"
#include "online/message_invite_fb.h"
#include "online/message_request_dialog.h"
#include "online/message_share_dialog.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "social_fixture.h"

namespace {

std::string RowText(engine::SceneObject* row, const char* child) {
    engine::SceneObject* label = row ? row->findChild(child) : nullptr;
    auto* text = label ? label->get<engine::UiText>() : nullptr;
    return text ? text->text : "<none>";
}

class FacebookControllerTest : public SocialFixture {
protected:
    // One full exchange as the rival list drives it: own score, post, friends' scores.
    void Exchange() {
        // The flags stay true after an earlier exchange. Without clearing them the wait would end
        // at once, before the new post had been made.
        controller->isPostDone = controller->isGetDone = false;
        controller->PostScore(true);
        ASSERT_TRUE(RunUntil([&] { return controller->isPostDone; })) << "no post";
    }
};

TEST_F(FacebookControllerTest, TheLogInBonusIsPaidOnceAcrossRestarts) {
    LogInAsSam();
    EXPECT_EQ(Modules::totalCoin, 10000);
    EXPECT_EQ(Modules::bonusFacebook, "Yes");
    EXPECT_EQ(Modules::fbLinkAvatar, base_ + "/graph/" + Modules::fbID + "/picture?g&width=128&height=128");

    Restart();
    // Restart sets the coins to 0 before loading, so 10000 here is the saved amount. A second
    // bonus would give 20000.
    EXPECT_EQ(Modules::totalCoin, 10000);
    ASSERT_TRUE(RunUntil([] { return Modules::fbName == "Sam"; })) << "the login outlives the restart";
    // Logging in again goes straight to the network and pays nothing.
    bool done = false;
    controller->FBlogin();
    // The account is remembered, so the log-in box must stay closed.
    EXPECT_FALSE(controller->loginBox->object()->shown());
    RunUntil([&] { return (done = social->isLoggedIn() && Modules::totalCoin == 10000); });
    // The coins were already 10000 when the wait began, so it cannot reveal a second payment.
    // These extra frames give a late one time to show up.
    RunFor(0.3);
    EXPECT_TRUE(done);
    EXPECT_EQ(Modules::totalCoin, 10000);
}

TEST_F(FacebookControllerTest, ATakenNameKeepsTheBoxOpenWithTheReason) {
    controller->FBlogin();
    MessageLoginFB* box = controller->loginBox.get();
    box->inputName->setText("Leo");  // a seeded account
    box->ButtonLoginClick();
    // The refusal comes from the server, so the text appears some frames after the click. The box
    // must stay open for another name, with nobody logged in and no bonus paid.
    ASSERT_TRUE(RunUntil([&] { return box->textStatus->text.find("taken") != std::string::npos; }));
    EXPECT_TRUE(box->object()->shown());
    EXPECT_FALSE(social->isLoggedIn());
    EXPECT_EQ(Modules::totalCoin, 0);
}

TEST_F(FacebookControllerTest, TheBetterOfStoredAndLocalScoreIsPosted) {
    LogInAsSam();
    Modules::totalScore = 500;
    Exchange();
    // The next step needs a stored 500 to compare with, so the test stops here if the first post
    // did not land.
    ASSERT_EQ(StoredScore(), 500);

    Modules::totalScore = 700;  // a stored 500 and a local 700 post 700
    Exchange();
    // oldScore is what the network held before this post. It is below the local 700, so the post
    // counts as a new best.
    EXPECT_EQ(controller->oldScore, 500);
    EXPECT_TRUE(controller->postNewScore);
    EXPECT_EQ(StoredScore(), 700);

    Modules::totalScore = 900;
    Exchange();
    Modules::totalScore = 700;  // a stored 900 and a local 700 post 900 again
    Exchange();
    EXPECT_EQ(controller->oldScore, 900);
    // The local 700 is lower than the stored 900, so the post is not a new best and must not lower
    // what is stored.
    EXPECT_FALSE(controller->postNewScore);
    EXPECT_EQ(StoredScore(), 900);
}

TEST_F(FacebookControllerTest, FriendsBecomeRivalsAndRowsWithTheirPictures) {
    LogInAsSam();
    Modules::totalScore = 700;
    Modules::countryEnemy = 2;
    LoadListEnemy& rivals = rt.create("ListResources").add<LoadListEnemy>();
    rivals.CallStart();
    ASSERT_TRUE(RunUntil([&] { return controller->isGetDone; })) << "no friends list";

    // Three words show as the first; a friend on exactly the player's best is a rival.
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Mia", "Leo"}));
    // Sam's best is 700, so Mia's 1200 and Leo's equal 700 make rivals while Ines's 300 does not.
    // The visible list below still has all three friends.
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{1200, 700}));
    ASSERT_EQ(Modules::fbAvatarEnemy.size(), 2u);
    EXPECT_EQ(Modules::fbAvatarEnemy[1].rfind(base_ + "/graph/", 0), 0u);
    EXPECT_FALSE(controller->getEnemy);

    engine::SceneObject* content = controller->panelGetInfo->findChild("Content");
    ASSERT_TRUE(content);
    ASSERT_EQ(content->childCount(), 3u);
    EXPECT_EQ(RowText(content->child(0), "Name"), "Mia");
    EXPECT_EQ(RowText(content->child(0), "Score"), "1200");
    EXPECT_EQ(RowText(content->child(2), "Name"), "Ines");
    EXPECT_EQ(RowText(content->child(2), "Index"), "3");
    // The second row has the line colour and the first does not, which makes neighbouring rows
    // differ.
    EXPECT_EQ(content->child(1)->get<engine::UiImage>()->color, Modules::colorListLine);
    EXPECT_NE(content->child(0)->get<engine::UiImage>()->color, Modules::colorListLine);
    // The sprite is read again at each call because it is replaced when the download ends. Its
    // name tells a loaded picture from whatever was shown before.
    auto avatarOf = [&](size_t i) { return content->child(i)->findChild("Avatar")->get<engine::UiImage>()->sprite; };
    auto loaded = [&](size_t i) { return avatarOf(i) && avatarOf(i)->name == "FriendAvatar"; };
    ASSERT_TRUE(RunUntil([&] { return loaded(0) && loaded(1) && loaded(2); })) << "no friend pictures";
    EXPECT_EQ(avatarOf(0)->rectW, 128);
}

TEST_F(FacebookControllerTest, InvitationsPayUpToTheDailyCap) {
    LogInAsSam();
    const int start = Modules::totalCoin;
    auto invite = [&](const std::string& names) {
        MessageRequestDialog* dialog = controller->requestDialog.get();
        MessageInviteFB::RewardInviteFB({});  // a result without "to" pays nothing
        // Coins gained must always equal the allowance used up. The first time both are 0; before
        // the invitation to twenty, both are 900.
        ASSERT_EQ(Modules::totalCoin, start + (5000 - Modules::coinMaxInvite));
        MessageRequestDialog::AppRequest({"Come play", "Invite", {}, 100}, &MessageInviteFB::RewardInviteFB);
        ASSERT_TRUE(dialog->object()->shown());
        dialog->inputNames->setText(names);
        // A change in the allowance is the sign that the reward was paid, so its value is noted
        // before the click.
        const int before = Modules::coinMaxInvite;
        dialog->ButtonSendClick();
        ASSERT_TRUE(RunUntil([&] { return Modules::coinMaxInvite != before; })) << dialog->textStatus->text;
    };
    invite("Mia Rose Park, Leo, Ines");
    // Three friends at 300 coins each make 900, which leaves 5000 - 900 = 4100 for the rest of the
    // day. The full name and the short ones are all accepted.
    EXPECT_EQ(Modules::totalCoin, start + 900);
    EXPECT_EQ(Modules::coinMaxInvite, 4100);

    // An unknown name sends nothing and pays nothing.
    MessageRequestDialog::AppRequest({"Come play", "Invite", {}, 100}, &MessageInviteFB::RewardInviteFB);
    controller->requestDialog->inputNames->setText("Nobody Here");
    controller->requestDialog->ButtonSendClick();
    // The rejected name must appear in the status text. The dialog is then cancelled, and the
    // allowance has to be unchanged.
    ASSERT_TRUE(RunUntil([&] { return controller->requestDialog->textStatus->text.find("Nobody") != std::string::npos; }));
    controller->requestDialog->ButtonCancelClick();
    EXPECT_EQ(Modules::coinMaxInvite, 4100);

    std::string twenty;
    // Twenty invitations would be worth 20 * 300 = 6000, but only 4100 is left. The payment is cut
    // to that, which brings the day's total to exactly 5000.
    for (int i = 0; i < 20; ++i) twenty += (i ? "," : "") + std::string("Friend") + std::to_string(i);
    invite(twenty);
    EXPECT_EQ(Modules::totalCoin, start + 5000);
    EXPECT_EQ(Modules::coinMaxInvite, 0);

    Restart();  // the same day: still nothing left
    // Restart puts 5000 in before loading, so the 0 must come from the saved profile.
    EXPECT_EQ(Modules::coinMaxInvite, 0);
    device.setLocalNow({2024, 1, 2, 9, 0, 0, 2});
    Restart();  // a new day
    // A new day refills the allowance but pays nothing itself, so the coins stay as they were.
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    EXPECT_EQ(Modules::totalCoin, start + 5000);
}

TEST_F(FacebookControllerTest, SharingUnlocksTheRewardHeroOnceAcrossRestarts) {
    LogInAsSam();
    auto share = [&](bool post) {
        Modules::ClickShareFB();
        MessageShareDialog* dialog = controller->shareDialog.get();
        ASSERT_TRUE(dialog->object()->shown()) << "no share dialog";
        EXPECT_EQ(dialog->textLink->text, base_ + "/social/game?index=0");
        if (post) {
            dialog->ButtonPostClick();
            // The hero is unlocked when the post is answered, not on the click, so this waits.
            // Cancelling needs no answer.
            ASSERT_TRUE(RunUntil([] { return Modules::CheckReceivedFB(); }));
        } else {
            dialog->ButtonCancelClick();
        }
    };
    share(true);
    EXPECT_EQ(std::count(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(), "002"), 1);
    Restart();
    EXPECT_TRUE(Modules::CheckReceivedFB());
    share(false);  // any outcome of a later share unlocks nothing more
    share(true);
    // The restart reset the list to "001" alone before loading, so a single "002" shows both that
    // the unlock was saved and that two further shares did not add it again.
    EXPECT_EQ(std::count(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(), "002"), 1);
}

TEST_F(FacebookControllerTest, ACancelledFirstShareStillUnlocksTheHero) {
    Modules::ClickShareFB();
    controller->shareDialog->ButtonCancelClick();
    EXPECT_TRUE(Modules::CheckReceivedFB());
    Modules::linkChange = "not an address";
    // The cancelled share has already unlocked the hero. Taking it out again lets the last check
    // show that a share without valid links unlocks nothing.
    Modules::listHeroUnlock = {"001"};
    // Until the animation ends the old dialog could still count as shown, and the check below
    // would mistake it for a new one.
    RunFor(0.5);  // the dialog's close animation ends
    Modules::ClickShareFB();
    EXPECT_FALSE(controller->shareDialog->object()->shown()) << "without valid links nothing is shared";
    EXPECT_FALSE(Modules::CheckReceivedFB());
    // Modules is static and outlives the test, so the server's address is set again after the
    // broken link.
    Modules::SetServerBase(base_);
}

}  // namespace
