/*
 * Turns the command line into one run of the game, headless or in a window. Options are checked
 * first, so a bad combination exits with 2 before any service or scene is made. Then come the
 * signal handlers, the random seed, the services, the runtime with its scenes and, if asked for,
 * the autopilot. The chosen loop drives the frames through two hooks that lead back to the
 * services, and the autopilot's report is printed once the loop has returned.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/autopilot_report.h"
#include "app/game_services.h"
#include "app/quit_signal.h"
#include "app/run_loops.h"
#include "content/demo_scene.h"
#include "content/scenes/game_scenes.h"
#include "flow/autopilot.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/log.h"
#include "platform/services/data_directory.h"
#include "platform/services/system_language.h"
#include "state/modules.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ZORVIK_OUTLIVES_MAIN ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "zorvik: " << parsed.error << "\nTry 'zorvik --help'.\n";
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    if (options.headless && !options.screenshot.empty()) {
        std::cerr << "zorvik: --screenshot needs the window; there is no frame to save with --headless\n";
        return 2;
    }
#ifndef ZORVIK_HAS_DESKTOP
    if (!options.headless) {
        std::cerr << "zorvik: this build has no window backend; run it with --headless\n";
        return 2;
    }
#endif

    if (options.record && options.headless)
        engine::logLine("--record: recording needs the window; this headless run records nothing");
    installQuitSignals();
    // Seeded before any scene is registered or loaded, so their random draws follow the given
    // seed.
    if (options.seed) engine::random::seed(*options.seed);
    const std::string language = !options.language.empty()
                                     ? options.language
                                     : engine::languageFromEnvironment(engine::processEnvironment());
    const std::string dataDirectory =
        !options.dataDirectory.empty() ? options.dataDirectory : engine::defaultDataDirectory();
    engine::logLine("data folder: " + dataDirectory);

    // Made before the runtime and so destroyed after it, which keeps the services available while
    // the runtime is torn down.
    ZORVIK_OUTLIVES_MAIN GameServices services(options, dataDirectory);
    if (!options.server.empty()) Modules::SetServerBase(options.server);

    ZORVIK_OUTLIVES_MAIN engine::Runtime rt;
    content::RegisterGameScenes(rt);
    registerDemoScene(rt);
    Autopilot* autopilot = nullptr;
    if (options.autopilot) {
        engine::SceneObject& bot = rt.create("Autopilot");
        // The bot is created before the first scene load, so it has to be kept across loads; its
        // statistics are also read after the loop ends.
        bot.keepAcrossSceneLoads();
        autopilot = &bot.add<Autopilot>();
        autopilot->race = options.race;
        autopilot->recordRuns = options.record;
    }
    rt.loadScene(std::string(options.demo ? kDemoSceneName : content::kLoadingScene));

    ZORVIK_OUTLIVES_MAIN FrameHooks hooks;
    // The hook holds a pointer to the services, which stays valid in the browser too, because they
    // are static there.
    hooks.beforeFrame = [s = &services] { s->poll(); };
    hooks.quit = [s = &services] { return s->quitRequested(); };

    if (options.headless) {
        HeadlessRun run = runHeadless(rt, options, hooks);
        if (autopilot) {
            engine::logLine(runLengthSummary(autopilot->stats));
            std::cout << autopilotReport(run, autopilot->stats) << std::endl;
        }
        return 0;
    }
#ifdef ZORVIK_HAS_DESKTOP
    HeadlessRun run;
    const int status =
        runDesktop(rt, options, language.empty() ? "EN" : language, hooks, dataDirectory + "/recordings", run);
    // A window that failed to open or a screenshot that was not written gives a nonzero status,
    // and then no report is printed.
    if (autopilot && status == 0) {
        engine::logLine(runLengthSummary(autopilot->stats));
        std::cout << autopilotReport(run, autopilot->stats) << std::endl;
    }
    return status;
#else
    return 2;
#endif
}
