#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

using MediaTags = std::vector<std::pair<std::string, std::string>>;

// Rewrites a finished MP4 with `tags` as its container metadata (any key: "name", "score"), copying
// the streams untouched and moving the index to the front so the file streams while it downloads.
// The new file replaces the old one by rename, so a failure (logged by the caller through `error`)
// leaves the old file as it was.
bool writeMediaTags(const std::string& path, const MediaTags& tags, std::string& error);

// The container metadata of a media file; empty when it cannot be read.
MediaTags readMediaTags(const std::string& path);

}  // namespace engine
