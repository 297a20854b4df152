/*
 * Combines a stored row and a post into a new row, leaving the stored one untouched and the
 * writing to the caller.
 */
#include "player_row.h"

namespace score_server {

std::optional<PlayerRow> MergePost(const std::optional<PlayerRow>& stored, const ScorePost& post, int64_t reached) {
    // An equal score does not raise the best, so the row keeps its earlier time and its place
    // among ties.
    bool raises = !stored || post.score > stored->score;
    bool renames = stored && (stored->name != post.name || stored->avatar != post.avatar || stored->country != post.country);
    if (!raises && !renames && !post.HasRaces()) return std::nullopt;
    PlayerRow row = stored.value_or(PlayerRow{});
    row.name = post.name;
    row.avatar = post.avatar;
    row.country = post.country;
    if (raises) {
        row.score = post.score;
        row.reached = reached;
    }
    row.wins += post.win;
    row.losses += post.lose;
    row.breaks += post.fail;
    return row;
}

}  // namespace score_server
