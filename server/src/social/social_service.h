#pragma once
#include <string>
#include <string_view>

#include "id_hasher.h"
#include "social/social_store.h"

namespace score_server {

struct HttpCall;
struct HttpReply;

// The local social network the game logs in to: "/social/login" makes or opens an account and
// hands out a token; the "/graph/..." paths answer the data requests the game makes, in the
// network's reply shapes (JSON, or PNG for pictures). Every call but the public pictures needs a
// token sent as "Authorization: Bearer", and reads or writes only what its permissions grant.
// Tokens and account secrets are random and stored only as keyed hashes.
class SocialService {
public:
    SocialService(SocialStore& store, const IdHasher& hasher);

    static constexpr size_t kMaxPhotoBytes = 4 << 20;

    static bool Owns(std::string_view path);
    // The largest body a request to `target` may send: `otherwise`, or more for a photo upload.
    static size_t BodyLimit(std::string_view target, size_t otherwise);
    // Throws StoreError when the store fails.
    HttpReply Handle(const HttpCall& call);

private:
    SocialStore& store_;
    const IdHasher& hasher_;
};

}  // namespace score_server
