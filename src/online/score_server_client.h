#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/ranking_rows.h"
#include "platform/core/routine.h"

// The exchanges with the score server that the rival list, the rankings page and the race box
// share. Each is a waiting routine the owner starts with startRoutine() (or co_awaits).
class ScoreServerClient {
public:
    ScoreServerClient() = delete;

    using RowsHandler = std::function<void(std::vector<NumberedRankingRow> rows)>;
    using PlaceHandler = std::function<void(std::optional<OwnPlace> place)>;

    // One post of the best score and the race counters. Sets the owner's statusPost: true when
    // the server answered exactly "Done" (the counters are then cleared), otherwise false and the
    // counters stay for the next post. A device without an identifier posts nothing and counts
    // as posted. statusPost must outlive the routine (a member of the owning component).
    static engine::Routine PostScore(bool& statusPost);

    // One ranking query each. The handler gets the rows in the server's order, and no rows when
    // the server cannot be reached or answers with an error.
    static engine::Routine GetScoreCountry(RowsHandler onRows);
    static engine::Routine GetDataMultiplayer(RowsHandler onRows);
    // No screen asks for the world ranking; the link and the reader are kept for one that will.
    static engine::Routine GetScoreWorld(RowsHandler onRows);

    // The player's own place on the board of the stored country and on the race board; none when
    // the player is not on it, the device has no identifier or the server cannot be reached.
    static engine::Routine GetRankCountry(PlaceHandler onPlace);
    static engine::Routine GetRankMultiplayer(PlaceHandler onPlace);
};
