#pragma once
#include <memory>

#include "platform/core/routine.h"
#include "platform/services/http_request.h"

// The one wait every score-server and web request goes through: poll every Modules::requestTime
// while counting up to Modules::maxTime, then keep waiting, uncounted, until the request ends.
// Nothing is cancelled or retried here; the limit only ends the counted polling.
engine::Routine WaitForRequest(std::shared_ptr<engine::HttpRequest> request);
