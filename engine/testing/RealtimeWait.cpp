#include "engine/testing/RealtimeWait.h"

#include <chrono>
#include <thread>

namespace engine::test {

bool RunUntilRealtime(TestApp& app, const std::function<bool()>& pred, double realSeconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    app.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool SendAndWait(TestApp& app, web::Request& request, double realSeconds) {
  if (!request.isSent()) request.Send();
  return RunUntilRealtime(app, [&] { return request.isDone(); }, realSeconds);
}

web::Request Fetch(TestApp& app, const std::string& url, const std::string& method, double realSeconds) {
  web::Request request(method, url);
  SendAndWait(app, request, realSeconds);
  return request;
}

}  // namespace engine::test
