// Relay latency and throughput of zorvik-server's room service next to a bare Beast WebSocket echo.
//   bench_room_relay [--rooms N] [--calls N] [--interval-ms N] [--server-threads N] [--client-threads N]
// Each room has two clients: they connect, meet through matchmaking (random join, else create a room
// the service names), run the start handshake, then relay `calls` remote calls back and forth, one in
// flight per room, all rooms at once. The echo run sends the same messages over as many connections, each bounced back to its
// sender. Latency is send to receipt within this process; messages per second cover the relay phase.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <nlohmann/json.hpp>

#include "echo_server.h"
#include "ws_bench_client.h"

using Clock = std::chrono::steady_clock;
using nlohmann::json;

namespace {

struct Options {
    int rooms = 1000;
    int calls = 100;
    int serverThreads = 2;
    int clientThreads = 2;
    int intervalMs = 0;  // pause before each next call; 0 sends as fast as the replies come
};

long long NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

std::string Call(const char* name, const char* to, const std::string& arg) {
    return json{{"op", "call"}, {"view", 1}, {"name", name}, {"to", to}, {"args", {arg}}}.dump();
}

// Work shared by all rooms of a run; each lane (thread) records its own latencies.
struct Run {
    explicit Run(const Options& o) : options(o), lanes(o.clientThreads) {
        for (auto& l : lanes) l = std::make_unique<Lane>();
    }
    struct Lane {
        boost::asio::io_context io{1};
        std::vector<double> latenciesUs;
    };
    const Options& options;
    std::vector<std::unique_ptr<Lane>> lanes;
    std::atomic<int> ready{0}, done{0};
    std::atomic<long long> goNs{0}, endNs{0};
    std::function<void(int lane)> goLane;  // starts the relay phase of every room on a lane

    void Ready() {
        if (ready.fetch_add(1) + 1 != options.rooms) return;
        goNs = NowNs();
        for (int i = 0; i < options.clientThreads; ++i)
            boost::asio::post(lanes[i]->io, [this, i] { goLane(i); });
    }
    void Done() {
        if (done.fetch_add(1) + 1 == options.rooms) {
            endNs = NowNs();
            for (auto& l : lanes) l->io.stop();
        }
    }
    void RunLanes() {
        std::vector<std::thread> threads;
        for (auto& l : lanes)
            threads.emplace_back([io = &l->io] {
                auto guard = boost::asio::make_work_guard(*io);
                io->run();
            });
        for (auto& t : threads) t.join();
    }
};

struct Figures {
    double p50 = 0, p99 = 0, msgsPerSecond = 0;
};

Figures Summarise(const Run& run) {
    std::vector<double> all;
    for (auto& l : run.lanes) all.insert(all.end(), l->latenciesUs.begin(), l->latenciesUs.end());
    std::sort(all.begin(), all.end());
    Figures f;
    if (all.empty()) return f;
    f.p50 = all[all.size() / 2] / 1000.0;
    f.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)] / 1000.0;
    f.msgsPerSecond = static_cast<double>(all.size()) / (static_cast<double>(run.endNs - run.goNs) / 1e9);
    return f;
}

struct Room {
    int index = 0;
    Run::Lane* lane = nullptr;
    std::shared_ptr<WsBenchClient> host, guest;
    int step = 0;
    bool hostReady = false;
};

void Measure(Run& run, Room& room, const json& m) {
    const long long sent = std::stoll(m["args"][0].get<std::string>());
    room.lane->latenciesUs.push_back(static_cast<double>(NowNs() - sent) / 1000.0);
    room.step += 1;
}

// ---- Through the room service ----

// One client of the relay run. The service's matchmaking decides who meets whom, so each client acts
// on what it is told: a guest announces itself, the master drives the handshake and the first call;
// the call count travels in the calls themselves.
struct RelayClient {
    Run::Lane* lane = nullptr;
    std::shared_ptr<WsBenchClient> ws;
    bool master = false;
};

std::string Bench(int step) {
    return json{{"op", "call"}, {"view", 1}, {"name", "Bench"}, {"to", "others"},
                {"args", {std::to_string(NowNs()), std::to_string(step)}}}.dump();
}

// The next call at once, or `interval` after the last one arrived when the run is paced. A room's first
// call waits a random part of the interval, so paced rooms do not all send in the same instant.
void SendPaced(Run& run, Run::Lane& lane, const std::shared_ptr<WsBenchClient>& ws, int step) {
    if (run.options.intervalMs <= 0) return ws->Send(Bench(step));
    const int wait = step == 1 ? std::rand() % run.options.intervalMs : run.options.intervalMs;
    auto timer = std::make_shared<boost::asio::steady_timer>(lane.io, std::chrono::milliseconds(wait));
    timer->async_wait([timer, ws, step](boost::system::error_code) { ws->Send(Bench(step)); });
}

void StartRelayClient(Run& run, RelayClient& c) {
    c.ws->Start([&c] { c.ws->Send(R"({"op":"hello","version":"v1.0"})"); }, [&run, &c](const std::string& text) {
        json m = json::parse(text);
        const std::string ev = m["ev"];
        if (ev == "welcome") return c.ws->Send(R"({"op":"random"})");
        if (ev == "failed") return c.ws->Send(R"({"op":"create","name":"","max":2})");
        if (ev == "joined") {
            c.master = m["master"] == m["player"];
            if (!c.master) c.ws->Send(Call("AskJoinRoom", "master", "guest"));
            return;
        }
        if (ev != "call") return;
        const std::string call = m["name"];
        if (call == "AskJoinRoom") {
            c.ws->Send(Call("SendJoinRoom", "others", "host;guest"));
            return c.ws->Send(Call("SendSyncServer", "others", ""));
        }
        if (call == "SendSyncServer") return c.ws->Send(Call("SendSyncClient", "master", ""));
        if (call == "SendSyncClient") return c.ws->Send(Call("SendStartGame", "all", ""));
        if (call == "SendStartGame") {
            if (c.master) run.Ready();
            return;
        }
        if (call != "Bench") return;
        const long long sent = std::stoll(m["args"][0].get<std::string>());
        c.lane->latenciesUs.push_back(static_cast<double>(NowNs() - sent) / 1000.0);
        const int step = std::stoi(m["args"][1].get<std::string>());
        if (step >= run.options.calls) return run.Done();
        SendPaced(run, *c.lane, c.ws, step + 1);
    });
}

Figures RunRelay(const Options& o, unsigned short port) {
    Run run(o);
    std::vector<std::unique_ptr<RelayClient>> clients;
    for (int i = 0; i < 2 * o.rooms; ++i) {
        auto c = std::make_unique<RelayClient>();
        c->lane = run.lanes[i % o.clientThreads].get();
        c->ws = std::make_shared<WsBenchClient>(c->lane->io, port, "/room");
        clients.push_back(std::move(c));
    }
    run.goLane = [&](int lane) {
        for (auto& c : clients)
            if (c->lane == run.lanes[lane].get() && c->master) SendPaced(run, *c->lane, c->ws, 1);
    };
    for (auto& c : clients) {
        RelayClient& client = *c;
        boost::asio::post(client.lane->io, [&run, &client] { StartRelayClient(run, client); });
    }
    run.RunLanes();
    return Summarise(run);
}

// ---- Through the bare echo ----

void StartEchoRoom(Run& run, Room& room) {
    auto onEcho = [&run, &room](std::shared_ptr<WsBenchClient> next) {
        return [&run, &room, next](const std::string& text) {
            Measure(run, room, json::parse(text));
            if (room.step >= run.options.calls) return run.Done();
            SendPaced(run, *room.lane, next, room.step + 1);  // the other client's turn
        };
    };
    room.host->Start([&run, &room] {
        if (room.hostReady) run.Ready();
        room.hostReady = true;
    }, onEcho(room.guest));
    room.guest->Start([&run, &room] {
        if (room.hostReady) run.Ready();
        room.hostReady = true;
    }, onEcho(room.host));
}

Figures RunEcho(const Options& o, unsigned short port) {
    Run run(o);
    std::vector<std::unique_ptr<Room>> rooms;
    for (int i = 0; i < o.rooms; ++i) {
        auto r = std::make_unique<Room>();
        r->index = i;
        r->lane = run.lanes[i % o.clientThreads].get();
        r->host = std::make_shared<WsBenchClient>(r->lane->io, port, "/");
        r->guest = std::make_shared<WsBenchClient>(r->lane->io, port, "/");
        rooms.push_back(std::move(r));
    }
    run.goLane = [&](int lane) {
        for (auto& r : rooms)
            if (r->lane == run.lanes[lane].get()) SendPaced(run, *r->lane, r->host, 1);
    };
    for (auto& r : rooms) {
        Room& room = *r;
        boost::asio::post(room.lane->io, [&run, &room] { StartEchoRoom(run, room); });
    }
    run.RunLanes();
    return Summarise(run);
}

// zorvik-server on a free port; its pid in `pid`.
unsigned short StartZorvikServer(int threads, const std::string& data, pid_t* pid) {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    *pid = fork();
    if (*pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        const std::string t = std::to_string(threads);
        execl(ZORVIK_SERVER_BINARY, "zorvik-server", "--listen", "127.0.0.1:0", "--data", data.c_str(), "--threads",
              t.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    const auto colon = line.rfind(':');
    return colon == std::string::npos ? 0 : static_cast<unsigned short>(std::stoi(line.substr(colon + 1)));
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--rooms") o.rooms = value;
        else if (flag == "--calls") o.calls = value;
        else if (flag == "--server-threads") o.serverThreads = value;
        else if (flag == "--client-threads") o.clientThreads = value;
        else if (flag == "--interval-ms") o.intervalMs = value;
    }
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    char pattern[] = "/tmp/zorvik-relay-XXXXXX";
    const std::string data = mkdtemp(pattern);
    pid_t serverPid = 0;
    int echoPid = 0;
    const unsigned short serverPort = StartZorvikServer(o.serverThreads, data, &serverPid);
    const unsigned short echoPort = StartEchoServer(o.serverThreads, &echoPid);
    if (!serverPort || !echoPort) {
        std::fprintf(stderr, "could not start the servers\n");
        return 1;
    }
    const Figures echo = RunEcho(o, echoPort);
    const Figures relay = RunRelay(o, serverPort);
    kill(serverPid, SIGTERM);
    kill(echoPid, SIGTERM);
    waitpid(serverPid, nullptr, 0);
    waitpid(echoPid, nullptr, 0);
    std::filesystem::remove_all(data);

    std::printf("%d rooms x 2 clients, %d relayed calls per room, %d ms between calls, %d server threads, %d client threads\n",
                o.rooms, o.calls, o.intervalMs, o.serverThreads, o.clientThreads);
    std::printf("%-22s %10s %10s %12s\n", "", "p50 ms", "p99 ms", "msgs/s");
    std::printf("%-22s %10.3f %10.3f %12.0f\n", "room relay", relay.p50, relay.p99, relay.msgsPerSecond);
    std::printf("%-22s %10.3f %10.3f %12.0f\n", "bare Beast echo", echo.p50, echo.p99, echo.msgsPerSecond);
    std::printf("relay / echo msgs/s: %.2f (target >= 0.70); relay p99 target <= 5 ms\n",
                relay.msgsPerSecond / echo.msgsPerSecond);
    return 0;
}
