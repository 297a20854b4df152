#pragma once
#include <filesystem>

#include "social/social_store.h"

namespace score_server {

// Fills the social network from a JSON file, for screenshots, demos and tests:
//   {"accounts": [{"name": "Ann Lee", "picture": 2, "score": 900}],
//    "friends": [["Ann Lee", "Sam"]]}
// Seeded accounts get a secret nobody knows, so no one can log in as them. A friendship with a
// name that has no account yet waits for that account. Seeding again updates pictures and
// scores and adds nothing twice. Throws std::runtime_error (naming the fault) on a bad file.
void SeedSocialNetwork(SocialStore& store, const std::filesystem::path& file);

}  // namespace score_server
