#include "peer/services/StoreUpdateService.h"

#include "peer/core/Database.h"
#include "peer/core/Routes.h"

namespace peer {
namespace {
const char* RootName(StoreUpdateService::Root root) {
  return root == StoreUpdateService::Root::Test ? "test" : "production";
}
}  // namespace

void StoreUpdateService::CreateTables(Database& db) {
  db.Exec(
      "CREATE TABLE IF NOT EXISTS storeupdate_suggestions (id INTEGER PRIMARY KEY AUTOINCREMENT, root TEXT NOT NULL,"
      " app_id TEXT NOT NULL, version TEXT, version_code INTEGER NOT NULL, priority INTEGER NOT NULL, message TEXT);");
}

void StoreUpdateService::SetSuggestions(Root root, const std::string& appId, const std::vector<StoreSuggestion>& list) {
  database().Exec("DELETE FROM storeupdate_suggestions WHERE root = ? AND app_id = ?", {RootName(root), appId});
  for (const auto& s : list) {
    database().Exec(
        "INSERT INTO storeupdate_suggestions (root, app_id, version, version_code, priority, message) VALUES (?,?,?,?,?,?)",
        {RootName(root), appId, s.version ? Database::Value(*s.version) : Database::Value(nullptr),
         static_cast<int64_t>(s.versionCode), static_cast<int64_t>(s.priority),
         s.message ? Database::Value(*s.message) : Database::Value(nullptr)});
  }
}

void StoreUpdateService::SetErrorStatus(std::optional<int> status) {
  std::lock_guard l(m_);
  errorStatus_ = status;
}

void StoreUpdateService::SetBody(Body body) {
  std::lock_guard l(m_);
  body_ = body;
}

std::string StoreUpdateService::ListJson(Root root, const std::string& appId) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (auto& row : database().Query(
           "SELECT version, version_code, priority, message FROM storeupdate_suggestions WHERE root = ? AND app_id = ? "
           "ORDER BY id",
           {RootName(root), appId})) {
    nlohmann::ordered_json s;
    if (!Database::IsNull(row[0])) s["version"] = Database::Text(row[0]);
    s["versionCode"] = Database::Int(row[1]);
    s["priority"] = Database::Int(row[2]);
    if (!Database::IsNull(row[3])) s["message"] = Database::Text(row[3]);
    list.push_back(std::move(s));
  }
  return list.dump();
}

void StoreUpdateService::AddRoutes(Routes& routes) {
  auto answer = [this](Root root) {
    return [this, root](Call& call) {
      std::optional<int> status;
      Body body;
      {
        std::lock_guard l(m_);
        status = errorStatus_;
        body = body_;
      }
      const std::string appId = call.raw.matches.size() > 1 ? call.raw.matches[1].str() : std::string();
      std::string text = body == Body::Blank       ? std::string()
                         : body == Body::Malformed ? std::string("[{\"version\": \"1.0")
                                                   : ListJson(root, appId);
      call.Text(status.value_or(200), text, "application/json");
    };
  };
  routes.Get(std::string(kTestRoot) + "([^/]+)", answer(Root::Test));
  routes.Get(std::string(kProductionRoot) + "([^/]+)", answer(Root::Production));
}

void StoreUpdateService::Seed(const nlohmann::json& part) {
  for (Root root : {Root::Production, Root::Test}) {
    const char* name = RootName(root);
    if (!part.contains(name)) continue;
    for (const auto& [appId, list] : part[name].items()) {
      std::vector<StoreSuggestion> suggestions;
      for (const auto& s : list) {
        StoreSuggestion out;
        if (s.contains("version") && !s["version"].is_null()) out.version = s["version"].get<std::string>();
        out.versionCode = s.value("versionCode", 0);
        out.priority = s.value("priority", 0);
        if (s.contains("message") && !s["message"].is_null()) out.message = s["message"].get<std::string>();
        suggestions.push_back(std::move(out));
      }
      SetSuggestions(root, appId, suggestions);
    }
  }
}

}  // namespace peer
