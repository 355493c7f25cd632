#pragma once
// For tests that wait on something outside the frame loop (a socket, a worker thread): steps
// frames of the TestApp's fake clock with a short real pause between them until pred() holds.
#include <functional>
#include <string>

#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"

namespace engine::test {

// False when `realSeconds` of wall-clock time pass first.
bool RunUntilRealtime(TestApp& app, const std::function<bool()>& pred, double realSeconds = 5);
// Sends the request when it has not been sent and steps until it is done.
bool SendAndWait(TestApp& app, web::Request& request, double realSeconds = 5);
// A bodiless request of `method` to `url`, sent and waited for (done unless time ran out).
web::Request Fetch(TestApp& app, const std::string& url, const std::string& method = "GET", double realSeconds = 5);

}  // namespace engine::test
