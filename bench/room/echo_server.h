#pragma once

// A bare Boost.Beast WebSocket echo server, shaped like zorvik-server's I/O (one io_context per
// thread, every acceptor on one port through SO_REUSEPORT). Runs in a forked child until killed;
// returns the port it listens on.
unsigned short StartEchoServer(int threads, int* childPid);
