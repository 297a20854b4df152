#pragma once
#include <string>

#include "platform/core/routine.h"

// Downloads a rival's avatar into the "Avatar" image of the next-rival panel; a failed download
// leaves the placeholder.
engine::Routine LoadRivalAvatar(std::string url);
