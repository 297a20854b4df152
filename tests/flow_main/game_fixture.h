#pragma once
#include <string>

#include "booted_game.h"
#include "platform/services/memory_preference_store.h"

// The whole game, headless, in this process: an in-memory profile, a score server that answers
// nothing, and the real loading and game scenes (BootedGame).
class GameFixture : public BootedGame {
protected:
    GameFixture() : BootedGame("device-main-page", 7) { engine::services().preferences = &store; }

    // A profile that has seen the tutorial, so runs start on the ordinary street.
    // The profile is read once first so the save uses this device's scramble key.
    void TutorialDone() {
        Modules::LoadDataSave();
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
    }
    // Keys in the stored profile (a fresh profile has none).
    void StoredKeys(int keys) {
        Modules::LoadDataSave();
        Modules::totalKey = keys;
        Modules::SaveKey();
    }

    // Taps "play" on the menu through the UI and waits for the run.
    void StartRun() {
        TapPixel(CenterOf("TapToPlay"));
        ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 10)) << "no run started";
        Frames(2);
    }

    PageMainGame* Page() const { return PageMainGame::Find(); }

    engine::Vec2 CenterOf(const std::string& name);

    // Pointer gestures, one queued event per frame as a finger would make them.
    void Press(engine::Vec2 at) {
        rt.input().queuePointerDown(1, at);
        Frame();
    }
    void Drag(engine::Vec2 to) {
        rt.input().queuePointerMove(1, to);
        Frame();
    }
    void Release(engine::Vec2 at) {
        rt.input().queuePointerUp(1, at);
        Frame();
    }
    void TapPixel(engine::Vec2 at) {
        Press(at);
        Release(at);
    }
    void Swipe(engine::Vec2 from, engine::Vec2 to) {
        Press(from);
        Drag(to);
        Release(to);
    }
    // A point of the play screen where no HUD element takes the press.
    static constexpr engine::Vec2 kFree{240, 330};

    engine::MemoryPreferenceStore store;
};
