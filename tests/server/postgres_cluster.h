#pragma once
#include <string>

namespace server_test {

// One throwaway PostgreSQL cluster per test process, started on first use through
// server/tests/with-postgres.sh and stopped at exit.
class PostgresCluster {
public:
    static bool Installed();  // PostgreSQL binaries exist under /usr/lib/postgresql
    static PostgresCluster& Shared();

    // URL of a new, empty database.
    std::string NewDatabase();
    // Cuts every client connection to the database behind `url`, as a database restart
    // would; returns how many were cut.
    int DropConnections(const std::string& url);

    ~PostgresCluster();

private:
    PostgresCluster();
    int Execute(const std::string& sql);  // rows returned
    std::string dir_;
    std::string adminUrl_;
    std::string baseUrl_;
    int databases_ = 0;
};

}  // namespace server_test
