#include "peer/ecpm/ECPMService.h"

#include <string_view>

#include "peer/core/Database.h"
#include "peer/core/Routes.h"

namespace peer {

void ECPMService::CreateTables(Database& db) {
  db.Exec(
      "CREATE TABLE IF NOT EXISTS ecpm_caps (platform TEXT NOT NULL, adtype TEXT NOT NULL, geo TEXT NOT NULL,"
      " answer TEXT NOT NULL, PRIMARY KEY (platform, adtype, geo))");
}

void ECPMService::SetCap(const std::string& platform, const std::string& adType, const std::string& geo,
                         const std::string& answer) {
  database().Exec(
      "INSERT INTO ecpm_caps (platform, adtype, geo, answer) VALUES (?, ?, ?, ?)"
      " ON CONFLICT(platform, adtype, geo) DO UPDATE SET answer = excluded.answer",
      {platform, adType, geo, answer});
}

std::vector<std::string> ECPMService::Queries() {
  std::lock_guard l(m_);
  return queries_;
}

void ECPMService::AddRoutes(Routes& routes) {
  routes.Get(kPath, [this](Call& call) {
    auto data = call.request.Param("data");
    auto query = data ? cipher_.Decrypt(*data) : std::nullopt;
    if (!query) {
      call.Text(400, "unreadable query");
      return;
    }
    {
      std::lock_guard l(m_);
      queries_.push_back(*query);
    }
    // The enciphered text is "key=value" pairs joined by "&", not escaped.
    std::string platform, adType, geo;
    std::string_view rest = *query;
    while (!rest.empty()) {
      const size_t amp = rest.find('&');
      const std::string_view piece = rest.substr(0, amp);
      rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
      const size_t eq = piece.find('=');
      if (eq == std::string_view::npos) continue;
      const std::string_view key = piece.substr(0, eq), value = piece.substr(eq + 1);
      if (key == "platform") platform = value;
      else if (key == "adtype") adType = value;
      else if (key == "geo") geo = value;
    }
    if (platform.empty() || adType.empty()) {
      call.Text(400, "unreadable query");
      return;
    }
    auto rows = database().Query("SELECT answer FROM ecpm_caps WHERE platform = ? AND adtype = ? AND geo = ?",
                                 {platform, adType, geo});
    if (rows.empty()) {
      call.Text(404, "no cap");
      return;
    }
    call.Text(200, Database::Text(rows[0][0]));
  });
}

void ECPMService::Seed(const nlohmann::json& part) {
  if (part.contains("key")) cipher_ = ProfileCipher(part["key"].get<std::string>());
  for (const auto& cap : part.value("caps", nlohmann::json::array())) {
    const auto& value = cap.at("cap");
    SetCap(cap.at("platform").get<std::string>(), cap.at("adtype").get<std::string>(), cap.at("geo").get<std::string>(),
           value.is_string() ? value.get<std::string>() : value.dump());
  }
}

}  // namespace peer
