#include "player_seeder.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace score_server {
namespace {

constexpr const char* kCountries[] = {"US", "VN", "DE", "FR", "GB", "JP", "KR", "CN", "BR", "IN", "RU", "ES", "IT", "MX",
                                      "CA", "AU", "NL", "SE", "NO", "PL", "TR", "TH", "ID", "PH", "MY", "SG", "AR", "CL",
                                      "CO", "PE", "EG", "SA", "AE", "ZA", "NG", "KE", "UA", "CZ", "PT", "GR"};
constexpr long long kBatch = 20000;

}  // namespace

void SeedPlayers(ScoreStore& store, const IdHasher& hasher, long long count) {
    auto writer = store.OpenWriter();
    uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (long long start = 0; start < count; start += kBatch) {
        writer->Begin();
        for (long long i = start; i < count && i < start + kBatch; ++i) {
            PlayerRow row;
            row.name = "Player" + std::to_string(i);
            row.avatar = (i % 3 == 0) ? "Null" : "https://avatars.example/p/" + std::to_string(i) + ".png";
            row.country = kCountries[next() % std::size(kCountries)];
            row.score = static_cast<int64_t>(next() % 1000000);
            row.reached = i;
            if (i % 4 == 0) {
                row.wins = static_cast<int64_t>(next() % 50);
                row.losses = static_cast<int64_t>(next() % 50);
                row.breaks = static_cast<int64_t>(next() % 5);
            }
            writer->Save(hasher.Hash("seed-" + std::to_string(i)), row);
        }
        writer->Commit();
    }
    std::printf("seeded %lld players\n", count);
}

}  // namespace score_server
