#pragma once
#include <string>

#include "platform/services/http_client.h"

// The form of every score-server request, field by field in the order the server reads them.
namespace ScoreServerForms {
// The score table every request of this game names.
inline const std::string kTable = "useKorvane";
// Rows asked for by every ranking query.
inline const std::string kLimit = "30";

// The stored "CodeCountry" (read scrambled), or "Null" when there is none.
std::string StoredCountryCode();
// The best score, the race counters and who the player is.
engine::FormFields PostScore(const std::string& deviceId);
// The id of the race counters not yet accepted (Modules::postBatch), made on first use.
const std::string& CurrentPostBatch();
// The ranking of the player's country; also the source of the rival list.
engine::FormFields CountryRanking();
// The race ranking and the world ranking ask with the same two fields.
engine::FormFields Ranking();
}  // namespace ScoreServerForms
