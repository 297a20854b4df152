#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <cstdio>
#include <exception>

#include "player_seeder.h"
#include "room/room_service.h"
#include "server_app.h"
#include "server_config.h"

using namespace score_server;

int main(int argc, char** argv) {
    std::string error;
    std::optional<ServerConfig> config = ParseCommandLine(argc, argv, &error);
    if (config && config->help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (!config) {
        std::fprintf(stderr, "zorvik-server: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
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
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvik-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
