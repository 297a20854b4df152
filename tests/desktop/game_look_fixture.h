#pragma once
#include <cstdlib>
#include <string>

#include "../flow_main/game_fixture.h"
#include "platform/desktop/desktop_app.h"
#include "platform/services/image_codec.h"

// The real game on the offscreen GL backend: the game advances headlessly with fixed 1/60 s frames and
// the window draws the state on request, so a picture depends on the frames stepped, never on the
// machine's speed. Pictures of named views go to $ZORVIK_SHOTS_DIR when it is set.
class GameLookFixture : public GameFixture {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::DesktopOptions options;
        options.audio = false;
        options.fixedFrameTime = 1.0f / 60.0f;
        app_ = std::make_unique<engine::DesktopApp>(rt, options);
        std::string error;
        if (!app_->init(error)) GTEST_SKIP() << "no GL context: " << error;
    }
    void TearDown() override { app_.reset(); }

    engine::Image Capture() { return app_->captureFrame(); }
    // Captures and, when asked for, keeps the picture under `name`.png.
    engine::Image Shot(const std::string& name) {
        engine::Image image = Capture();
        if (const char* dir = std::getenv("ZORVIK_SHOTS_DIR"))
            engine::writeImageFile(std::string(dir) + "/" + name + ".png", image, engine::ImageFormat::png);
        return image;
    }

    std::unique_ptr<engine::DesktopApp> app_;
};
