#include "peer/services/ProfileService.h"

#include "engine/web/UrlEscape.h"
#include "peer/core/Database.h"
#include "peer/core/Routes.h"

namespace peer {

void ProfileService::CreateTables(Database& db) {
  db.Exec(
      "CREATE TABLE IF NOT EXISTS profile_users (vid TEXT PRIMARY KEY, user_lv INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS profile_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, vid TEXT NOT NULL,"
      " idx TEXT, title TEXT, descr TEXT, source TEXT, item TEXT, amount TEXT, need_ack TEXT, url TEXT);");
}

void ProfileService::SetUserLv(const std::string& vid, int32_t userLv) {
  database().Exec("INSERT INTO profile_users (vid, user_lv) VALUES (?, ?) ON CONFLICT(vid) DO UPDATE SET user_lv = excluded.user_lv",
                  {vid, static_cast<int64_t>(userLv)});
}

void ProfileService::AddMessage(const std::string& vid, const ProfileMessage& m) {
  database().Exec(
      "INSERT INTO profile_messages (vid, idx, title, descr, source, item, amount, need_ack, url) VALUES (?,?,?,?,?,?,?,?,?)",
      {vid, m.idx, m.title, m.desc, m.source, m.item, m.amount, m.needAck, m.url});
}

void ProfileService::ClearMessages(const std::string& vid) {
  database().Exec("DELETE FROM profile_messages WHERE vid = ?", {vid});
}

std::string ProfileService::AnswerFor(const std::string& vid) {
  int64_t userLv = kDefaultUserLv;
  auto users = database().Query("SELECT user_lv FROM profile_users WHERE vid = ?", {vid});
  if (!users.empty()) userLv = Database::Int(users[0][0]);
  nlohmann::ordered_json messages = nlohmann::ordered_json::array();
  for (auto& row : database().Query(
           "SELECT idx, title, descr, source, item, amount, need_ack, url FROM profile_messages WHERE vid = ? ORDER BY id",
           {vid})) {
    nlohmann::ordered_json m;
    m["idx"] = Database::Text(row[0]);
    m["title"] = engine::web::UrlEscape(Database::Text(row[1]));
    m["desc"] = engine::web::UrlEscape(Database::Text(row[2]));
    m["source"] = Database::Text(row[3]);
    m["item"] = Database::Text(row[4]);
    m["amount"] = Database::Text(row[5]);
    m["needAck"] = Database::Text(row[6]);
    m["url"] = Database::Text(row[7]);
    messages.push_back(std::move(m));
  }
  nlohmann::ordered_json out;
  out["protocolVer"] = kProtocolVersion;
  out["userLv"] = userLv;
  out["message"] = std::move(messages);
  return out.dump();
}

void ProfileService::AddRoutes(Routes& routes) {
  routes.Get(kPath, [this](Call& call) {
    auto data = call.request.Param("data");
    auto query = data ? cipher_.Decrypt(*data) : std::nullopt;
    if (!query) {
      call.Text(400, "unreadable query");
      return;
    }
    std::string vid;
    bool hasVersion = false;
    // The enciphered text is "key=value" pairs joined by "&", not escaped.
    std::string_view rest = *query;
    while (!rest.empty()) {
      size_t amp = rest.find('&');
      std::string_view piece = rest.substr(0, amp);
      rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
      size_t eq = piece.find('=');
      if (eq == std::string_view::npos) continue;
      if (piece.substr(0, eq) == "vid") vid = std::string(piece.substr(eq + 1));
      if (piece.substr(0, eq) == "protocolVer") hasVersion = true;
    }
    if (vid.empty() || !hasVersion) {
      call.Text(400, "unreadable query");
      return;
    }
    call.Text(200, cipher_.Encrypt(AnswerFor(vid)));
  });
}

void ProfileService::Seed(const nlohmann::json& part) {
  if (part.contains("key")) cipher_ = ProfileCipher(part["key"].get<std::string>());
  for (const auto& user : part.value("users", nlohmann::json::array())) {
    const std::string vid = user.at("vid").get<std::string>();
    SetUserLv(vid, user.value("userLv", kDefaultUserLv));
    ClearMessages(vid);  // a seed file read again into the same database replaces, not adds
    for (const auto& m : user.value("messages", nlohmann::json::array())) {
      AddMessage(vid, ProfileMessage{m.value("idx", ""), m.value("title", ""), m.value("desc", ""), m.value("source", ""),
                                     m.value("item", ""), m.value("amount", ""), m.value("needAck", ""), m.value("url", "")});
    }
  }
}

}  // namespace peer
