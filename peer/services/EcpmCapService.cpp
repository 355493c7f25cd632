#include "peer/services/EcpmCapService.h"

#include "engine/web/Uri.h"
#include "peer/core/Call.h"
#include "peer/core/Routes.h"

namespace peer {

void EcpmCapService::SetCap(const std::string& adType, const std::string& ecpm) {
  std::lock_guard l(m_);
  caps_[adType] = ecpm;
}

void EcpmCapService::SetDelayMs(int ms) {
  std::lock_guard l(m_);
  delayMs_ = ms;
}

std::vector<std::string> EcpmCapService::Queries() {
  std::lock_guard l(m_);
  return queries_;
}

void EcpmCapService::AddRoutes(Routes& routes) {
  routes.Get(kPath, [this](Call& call) {
    auto data = call.request.Param("data");
    auto query = data ? cipher_.Decrypt(*data) : std::nullopt;
    if (!query) {
      call.Text(400, "unreadable query");
      return;
    }
    std::string adType;
    for (const auto& [key, value] : engine::web::ParseQuery(*query))
      if (key == "adtype") adType = value;
    int delay = 0;
    std::string cap;
    {
      std::lock_guard l(m_);
      queries_.push_back(*query);
      delay = delayMs_;
      auto it = caps_.find(adType);
      if (it != caps_.end()) cap = it->second;
    }
    if (delay > 0 && !call.Delay(delay)) return;
    if (cap.empty()) {
      call.Text(404, "no cap for this ad type");
      return;
    }
    call.Text(200, cap);
  });
}

void EcpmCapService::Seed(const nlohmann::json& part) {
  if (part.contains("key")) cipher_ = ProfileCipher(part["key"].get<std::string>());
  if (!part.contains("caps") || !part["caps"].is_object()) return;
  const nlohmann::json& caps = part["caps"];
  for (auto it = caps.begin(); it != caps.end(); ++it)
    SetCap(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
}

}  // namespace peer
