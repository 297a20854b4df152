#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>
#include <unistd.h>

#include "player_seeder.h"
#include "room/room_service.h"
#include "server_app.h"
#include "server_config.h"

using namespace score_server;

int main(int argc, char** argv) {
    std::string error, warning;
    std::optional<ServerConfig> config = ParseCommandLine(argc, argv, &error, &warning);
    if (config && config->help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (!config) {
        std::fprintf(stderr, "zorvik-server: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (!warning.empty()) std::fprintf(stderr, "zorvik-server: warning: %s\n", warning.c_str());
    try {
        if (config->seedPlayers >= 0) {
            auto store = OpenStore(*config);
            SeedPlayers(*store, LoadHasher(*config), config->seedPlayers);
            return 0;
        }
        boost::asio::io_context signals;
        boost::asio::signal_set stop(signals, SIGINT, SIGTERM);
        std::signal(SIGPIPE, SIG_IGN);
        room_server::RoomService rooms;  // outlives the server it is plugged into
        ServerApp app(*config, nullptr, &rooms);
        // Test harnesses wait for this line; it also tells which port 0 became.
        std::printf("listening on %s:%u\n", config->host.c_str(), static_cast<unsigned>(app.Port()));
        std::fflush(stdout);
        stop.async_wait([](const boost::system::error_code&, int) {});
        signals.run();
        rooms.Stop();
        std::printf("stopping\n");
        std::fflush(stdout);
        // The drain is bounded by the drain time; a store that hangs past it (and its own
        // statement timeout) must not keep the process from ending.
        std::thread([limit = config->drainTimeout + 15] {
            std::this_thread::sleep_for(std::chrono::duration<double>(limit));
            std::fputs("zorvik-server: drain did not finish in time, exiting\n", stderr);
            ::_exit(1);
        }).detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvik-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
