/*
 * Runs a real PostgreSQL cluster for the tests by calling a shell script to start and stop it. The
 * first use of the shared object picks a port, starts the cluster in a new temporary directory and
 * keeps the URL the script prints. New databases and cut connections then go through short-lived
 * libpq connections to that admin URL. Errors surface as exceptions, except while stopping at
 * exit.
 */
#include "postgres_cluster.h"

#include <glob.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace server_test {
namespace {

// Binds to port 0, so the system picks an unused loopback port, reads the number back and closes
// the socket to leave the port to PostgreSQL.
unsigned short FreePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

std::string RunScript(const std::string& args) {
    std::string command = std::string(ZORVIK_WITH_POSTGRES) + " " + args;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char chunk[256];
    while (size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
    // Waits for the script to end. The loop above has read its output to the end by then, so it
    // can go into the error text.
    int status = ::pclose(pipe);
    if (status != 0) throw std::runtime_error(command + " failed: " + output);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    return output;
}

}  // namespace

bool PostgresCluster::Installed() {
    glob_t found{};
    bool any = ::glob("/usr/lib/postgresql/*/bin/initdb", 0, nullptr, &found) == 0 && found.gl_pathc > 0;
    ::globfree(&found);
    return any;
}

// The static is built on the first call and destroyed at process exit. If the constructor throws,
// the next call tries again.
PostgresCluster& PostgresCluster::Shared() {
    static PostgresCluster cluster;
    return cluster;
}

PostgresCluster::PostgresCluster() {
    char pattern[] = "/tmp/zorvik-pg-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    // A port taken between the probe and the start makes the start fail loudly; retry once.
    for (int attempt = 0;; ++attempt) {
        try {
            adminUrl_ = RunScript("start " + dir_ + " " + std::to_string(FreePort()));
            break;
        } catch (const std::exception&) {
            // Clears up after a failed start so the second attempt can use the same directory with
            // a newly picked port.
            RunScript("stop " + dir_);
            if (attempt == 1) throw;
        }
    }
    // Keeps everything up to and including the last slash, so a database name can be appended:
    // "host:1234/admin" becomes "host:1234/".
    baseUrl_ = adminUrl_.substr(0, adminUrl_.rfind('/') + 1);
}

PostgresCluster::~PostgresCluster() {
    try {
        // An exception leaving a destructor would end the process, so a failed stop is swallowed.
        RunScript("stop " + dir_);
    } catch (const std::exception&) {
    }
}

// A failed connection needs no check of its own: libpq then gives a null result, whose status is a
// fatal error, and that leads to the throw below.
int PostgresCluster::Execute(const std::string& sql) {
    PGconn* conn = PQconnectdb(adminUrl_.c_str());
    PGresult* result = PQexec(conn, sql.c_str());
    ExecStatusType status = PQresultStatus(result);
    int rows = PQntuples(result);
    // Copied before PQfinish, which frees the connection that owns the message.
    std::string error = PQerrorMessage(conn);
    PQclear(result);
    PQfinish(conn);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(sql + ": " + error);
    return rows;
}

std::string PostgresCluster::NewDatabase() {
    // The name is built from numbers only, so it can go into the statement as it is.
    std::string name = "zorvik_" + std::to_string(::getpid()) + "_" + std::to_string(++databases_);
    // The process id keeps parallel test processes apart and the counter keeps databases within
    // one process apart.
    Execute("CREATE DATABASE " + name);
    return baseUrl_ + name;
}

int PostgresCluster::DropConnections(const std::string& url) {
    std::string name = url.substr(url.rfind('/') + 1);
    // The query yields one row per matching connection, so the row count is the number cut. It
    // runs from the admin database, so it does not cut itself.
    return Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + name + "'");
}

}  // namespace server_test
