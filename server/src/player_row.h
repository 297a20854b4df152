#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace score_server {

// A post after validation; `idHash` is the keyed hash of the device identifier.
struct ScorePost {
    std::string idHash;
    std::string name;
    std::string avatar;
    std::string country;
    int64_t score = 0;
    int32_t win = 0;
    int32_t lose = 0;
    int32_t fail = 0;
    // The client's name for the race counts it carries, kept until a post with them is accepted: a
    // post sent again after a lost reply then adds only what is new. Empty: counts are added as sent.
    std::string batch;

    bool HasRaces() const { return win != 0 || lose != 0 || fail != 0; }
};

// What the store keeps per player.
struct PlayerRow {
    std::string name;
    std::string avatar;
    std::string country;
    int64_t score = 0;
    int64_t reached = 0;  // when the best was set; earlier wins ties
    int64_t wins = 0;
    int64_t losses = 0;
    int64_t breaks = 0;

    // The race ranking orders by this figure: a win counts 3, a loss or a race broken off
    // by a lost connection counts -1 each, so leaving a race never beats finishing it.
    int64_t RaceFigure() const { return 3 * wins - losses - breaks; }
    int64_t Races() const { return wins + losses + breaks; }
};

// The row after applying a post, or nothing when the post changes nothing worth a write
// (it does not raise the best, keeps the name, avatar and country, and carries no race
// counts). The newest name, avatar and country are kept whatever the score.
std::optional<PlayerRow> MergePost(const std::optional<PlayerRow>& stored, const ScorePost& post, int64_t reached);

}  // namespace score_server
