// The gameplay recorder in the booted game: its operations while recording is unavailable, the HUD's
// record and stop buttons, the share-video buttons of the boxes, and the run's crash.
#include "game_fixture.h"
#include "locale/all_languages.h"
#include "character/hero_controller.h"
#include "flow/autopilot.h"
#include "monetisation/recorder.h"
#include "platform/services/scripted_recording_service.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace {

// Drives the recorder through the HUD, the pause and save-me boxes, the menu card and the
// autopilot against a scripted service that logs the calls it gets. The service is registered
// before the boot so that the scene can listen to it, and its events arrive only when poll is
// called. Two views are compared throughout: the page's statusRecord (0 idle, 1 recording, 2
// paused) and the service's own state. The call log is cleared once the menu is reached, so a test
// sees only what it caused.
class RecorderInGame : public GameFixture {
protected:
    void SetUp() override {
        engine::services().recorder = &service;
        TutorialDone();
        BootToMenu();
        service.poll();  // the readiness the scene listened for
        service.clearCalls();
    }
    Recorder& recorder() { return *Recorder::Instance; }
    void Tap(const char* name) {
        TapPixel(CenterOf(name));
        // One frame runs after the tap so that the page can react before a test reads its state.
        Frame();
    }
    engine::Color RecordIcon() { return Page()->imgRecordIcon->color; }
    static bool Usable(engine::SceneObject* button) { return button->get<engine::UiButton>()->interactable(); }
    engine::SceneObject* PauseShare() { return Modules::GetChildGameObject(Page()->mesGame.get(), "ButShareVideo"); }
    void OpenPauseBox() {
        Tap("Pause");
        ASSERT_TRUE(Page()->mesGame->shown());
    }

    engine::ScriptedRecordingService service;
};

TEST_F(RecorderInGame, UnavailableDeviceRefusesEveryOperationAndCallsNothing) {
    service.setReady(false);
    service.poll();
    ASSERT_FALSE(recorder().isEnable);
    // Member function pointers let one loop try the operations that take no argument. SetThumbnail
    // takes one, so it has a different type and is called on its own below.
    const std::pair<const char*, bool (Recorder::*)()> operations[] = {
        {"StartRecord", &Recorder::StartRecord},   {"Record", &Recorder::Record},
        {"ResumeRecord", &Recorder::ResumeRecord}, {"StopRecord", &Recorder::StopRecord},
        {"TakeThumbnail", &Recorder::TakeThumbnail}, {"PlayRecord", &Recorder::PlayRecord},
        {"ShareRecord", &Recorder::ShareRecord},
    };
    for (const auto& [name, operation] : operations) EXPECT_FALSE((recorder().*operation)()) << name;
    recorder().SetThumbnail(nullptr);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(service.calls().empty()) << service.calls().front();
    EXPECT_FALSE(recorder().isAvailableVideo);

    StartRun();
    EXPECT_FALSE(Usable(rt.find("ButtonRecord"))) << "the HUD does not offer what cannot work";
    EXPECT_FALSE(Usable(rt.find("ButtonStopRecord")));
    Tap("ButtonRecord");
    EXPECT_EQ(Page()->statusRecord, 0) << "a refused start leaves the button idle";
    OpenPauseBox();
    EXPECT_FALSE(Usable(PauseShare()));

    // The service may come round (an encoder found later): the buttons are offered again.
    service.setReady(true);
    // setReady alone does not tell the game: the change is delivered by poll, and the frame after
    // it lets the buttons follow.
    service.poll();
    Frame();
    EXPECT_TRUE(Usable(rt.find("ButtonRecord")));
    EXPECT_TRUE(Usable(rt.find("ButtonStopRecord")));
}

// The one button walks statusRecord through 0, 1, 2 and back to 1, and the stop button returns it
// to 0. Page, icon colour and service are compared after the steps so that they cannot drift
// apart.
TEST_F(RecorderInGame, RecordButtonCyclesIdleRecordingPausedRecording) {
    StartRun();
    ASSERT_TRUE(recorder().isEnable);
    Tap("ButtonRecord");
    EXPECT_EQ(Page()->statusRecord, 1);
    EXPECT_TRUE(service.isRecording());
    EXPECT_EQ(RecordIcon(), Page()->colorRecordStart);
    Tap("ButtonRecord");
    EXPECT_EQ(Page()->statusRecord, 2);
    EXPECT_TRUE(service.isPaused());
    EXPECT_EQ(RecordIcon(), Page()->colorRecordStop);
    Frame();
    EXPECT_TRUE(rt.find("Paused")->shown()) << "paused does not look idle";
    Tap("ButtonRecord");
    EXPECT_EQ(Page()->statusRecord, 1);
    EXPECT_TRUE(service.isRecording());
    EXPECT_FALSE(rt.find("Paused")->shown());
    Tap("ButtonStopRecord");
    EXPECT_EQ(Page()->statusRecord, 0);
    EXPECT_FALSE(service.isRecording() || service.isPaused());
    // Four taps give exactly four calls, in order. Resuming must not appear as a second
    // startRecording, which would begin a new video.
    EXPECT_EQ(service.calls(), (std::vector<std::string>{"startRecording", "pauseRecording", "resumeRecording",
                                                         "stopRecording"}));
}

TEST_F(RecorderInGame, PausingWhatTheServiceDoesNotRecordChangesNothing) {
    StartRun();
    Tap("ButtonRecord");
    // Called on the service directly, so the page still holds status 1 while nothing is being
    // recorded. The next tap therefore asks for a pause that has to be refused, with status and
    // colour left as they were.
    service.stopRecording();  // the service ended the recording by itself
    // Clears the stop made by the test itself, so that any call found later comes from the tap.
    service.clearCalls();
    Tap("ButtonRecord");
    EXPECT_EQ(Page()->statusRecord, 1);
    EXPECT_EQ(RecordIcon(), Page()->colorRecordStart);
    EXPECT_TRUE(service.calls().empty());
    EXPECT_FALSE(recorder().ResumeRecord());
}

TEST_F(RecorderInGame, ShareButtonsAreUsableOnlyWhileARecordingIsAvailable) {
    StartRun();
    OpenPauseBox();
    EXPECT_FALSE(Usable(PauseShare())) << "nothing recorded yet";
    Tap("ButtonResume");
    // Resuming passes through the countdown box, so both boxes must be gone before the HUD is
    // tapped again.
    ASSERT_TRUE(RunUntil([this] { return !Page()->mesGame->shown() && !Page()->mesCountTime->shown(); }, 6));
    Frames(5);

    Tap("ButtonRecord");
    // The video counts as available from the moment recording starts, not only once it has
    // stopped.
    ASSERT_TRUE(recorder().isAvailableVideo);
    OpenPauseBox();
    ASSERT_TRUE(Usable(PauseShare()));
    EXPECT_EQ(service.calls().back(), "takeThumbnail") << "pausing keeps a picture of the moment";

    Modules::totalScore = 4321;
    Modules::scorePlayer = 12;  // the run's own score is not what is shared
    // The button is tapped through its own rectangle, because the save-me box has a child with the
    // same name and a lookup by name could find the wrong one.
    TapPixel(PauseShare()->get<engine::UiRect>()->rectInPixels().center());
    EXPECT_EQ(service.calls().back(), "showSharingDialog");
    EXPECT_EQ(service.shared().at("name"), AllLanguages::notifiTitle[Modules::indexLanguage]);
    EXPECT_EQ(service.shared().at("score"), "4321");
    // Sharing also ends the recording, so the record button is idle again.
    EXPECT_EQ(Page()->statusRecord, 0);

    // A finished upload uses the video up: after the poll nothing is left to share, and the button
    // turns unusable once its status is set anew.
    service.completeUpload("zorvik-1");
    service.poll();
    EXPECT_FALSE(recorder().isAvailableVideo);
    Modules::SetStatusButShareVideo(PauseShare());
    EXPECT_FALSE(Usable(PauseShare()));
}

TEST_F(RecorderInGame, CrashStopsTheRecordingAndTheSaveMeBoxOffersTheVideo) {
    StartRun();
    Tap("ButtonRecord");
    ASSERT_TRUE(service.isRecording());
    // The state is set by hand and the box is called directly, so the test does not depend on when
    // an obstacle would hit the hero.
    Modules::statusGame = StatusGame::over;  // as a fatal crash leaves it
    HeroController* hero = Modules::mainCharacter->get<HeroController>();
    ASSERT_NE(hero, nullptr);
    hero->ShowBoxSaveMe();
    EXPECT_FALSE(service.isRecording());
    EXPECT_EQ(Page()->statusRecord, 0);
    Frames(3);
    engine::SceneObject* share = Modules::GetChildGameObject(Modules::mesSaveMeBox.get(), "ButShareVideo");
    ASSERT_TRUE(Modules::mesSaveMeBox->shown());
    EXPECT_TRUE(Usable(share));
}

TEST_F(RecorderInGame, MenuCardShowsTheThumbnailAndPlaysTheLastRecording) {
    ASSERT_TRUE(service.thumbnailTexture()) << "the scene gives the service its thumbnail texture";
    engine::SceneObject* card = rt.find("LastRecording");
    ASSERT_NE(card, nullptr);
    // With nothing recorded yet, the card is hidden in the menu.
    EXPECT_FALSE(card->shownSelf());
    StartRun();
    Tap("ButtonRecord");
    // The run is left while it is still being recorded. That recording is enough for the card to
    // appear and be playable.
    Page()->ResetGame();  // back in the menu
    Frames(2);
    ASSERT_TRUE(card->shown());
    Tap("LastRecording");
    EXPECT_EQ(service.calls().back(), "playLastRecording");
}

// --autopilot --record: record as each run starts, stop as it ends.
TEST_F(RecorderInGame, AutopilotRecordsEveryRun) {
    Autopilot& pilot = rt.create("Autopilot").add<Autopilot>();
    pilot.recordRuns = true;
    // With no lead the pilot reacts too late to obstacles, so the first run ends early and a
    // second one fits into the 120 seconds.
    pilot.dodgeLead = pilot.jumpLead = pilot.duckLead = 0;  // crashes soon
    ASSERT_TRUE(RunUntil([&] { return pilot.stats.runs >= 2; }, 120));
    Seconds(2);
    std::vector<std::string> starts_stops;
    // Other calls, such as thumbnails, are left out, since only the order of starts and stops
    // matters here.
    for (const std::string& call : service.calls())
        if (call == "startRecording" || call == "stopRecording") starts_stops.push_back(call);
    // This has to stop the test on failure, because begin() + 3 below would run past the end of a
    // shorter list.
    ASSERT_GE(starts_stops.size(), 3u) << pilot.stats.runs;
    EXPECT_EQ(std::vector<std::string>(starts_stops.begin(), starts_stops.begin() + 3),
              (std::vector<std::string>{"startRecording", "stopRecording", "startRecording"}));
    // Three entries leave the last start without a stop, which is why the service has to be
    // recording at this point.
    EXPECT_TRUE(service.isRecording()) << "the second run is being recorded";
}

}  // namespace

// A platform without a recorder (the browser): the record buttons are shown greyed out and unusable.
class NoRecorderInGame : public GameFixture {};

TEST_F(NoRecorderInGame, RecordButtonsAreNotOffered) {
    // Taken away before the boot, so the scene is built without a recorder from the start.
    engine::services().recorder = nullptr;
    TutorialDone();
    BootToMenu();
    StartRun();
    for (const char* name : {"ButtonRecord", "ButtonStopRecord"}) {
        engine::SceneObject* button = rt.find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->get<engine::UiButton>()->interactable()) << name;
    }
}
