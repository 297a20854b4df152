/*
 * Suspends the awaiting routine in steps of Modules::requestTime until the request is done; a null
 * request returns at once.
 */
#include "online/request_wait.h"

#include "state/modules.h"

engine::Routine WaitForRequest(std::shared_ptr<engine::HttpRequest> request) {
    if (!request) co_return;
    float counter = 0;
    while (!request->isDone() && counter < Modules::maxTime) {
        counter += Modules::requestTime;
        co_await engine::waitSeconds(Modules::requestTime);
    }
    co_await engine::waitDone(request);
}
