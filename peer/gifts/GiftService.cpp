#include "peer/gifts/GiftService.h"

#include <set>

#include "peer/core/Call.h"
#include "peer/core/Database.h"
#include "peer/core/Routes.h"
#include "peer/login/LoginService.h"

namespace peer {
namespace {

using Json = nlohmann::ordered_json;

// Well below SQLite's limit on the parameters of one statement.
constexpr size_t kMaxIdsPerReceipt = 1000;

Json Answer(const std::string& result, const std::string& reason) {
  Json out;
  out["result"] = result;
  out["reason"] = reason;
  return out;
}

}  // namespace

GiftService::GiftService(LoginService& login, GiftServiceOptions options)
    : Service("gifts"), login_(login), options_(std::move(options)) {}

std::string GiftService::root() const { return options_.root; }

void GiftService::CreateTables(Database& db) {
  // `received_seq` is 0 while the gift waits in the inbox.
  db.Exec(
      "CREATE TABLE IF NOT EXISTS gift_items (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE NOT NULL,"
      " user_id TEXT NOT NULL, type TEXT NOT NULL, item_id TEXT NOT NULL, item_name TEXT NOT NULL,"
      " item_count INTEGER NOT NULL, received_seq INTEGER NOT NULL DEFAULT 0);");
}

std::string GiftService::Add(const std::string& userId, const Gift& gift) {
  // Unique within the file too: a program restarted on its database keeps its old ids.
  const auto rows = database().Query("SELECT COALESCE(MAX(seq), 0) FROM gift_items");
  const std::string id = "gift-" + std::to_string(Database::Int(rows[0][0]) + 1) + "-" + std::to_string(++added_);
  database().Exec("INSERT INTO gift_items (id, user_id, type, item_id, item_name, item_count) VALUES (?, ?, ?, ?, ?, ?)",
                  {id, userId, gift.type, gift.itemId, gift.itemName, gift.itemCount});
  return id;
}

std::string GiftService::AddGift(const std::string& userId, const Gift& gift) {
  std::lock_guard l(m_);
  return Add(userId, gift);
}

std::vector<GiftService::Gift> GiftService::Gifts(const std::string& userId, bool received) {
  const auto rows = database().Query(
      received ? "SELECT id, type, item_id, item_name, item_count FROM gift_items WHERE user_id = ? AND received_seq > 0"
                 " ORDER BY received_seq, seq"
               : "SELECT id, type, item_id, item_name, item_count FROM gift_items WHERE user_id = ? AND received_seq = 0"
                 " ORDER BY seq",
      {userId});
  std::vector<Gift> out;
  for (const auto& r : rows)
    out.push_back({Database::Text(r[0]), Database::Text(r[1]), Database::Text(r[2]), Database::Text(r[3]),
                   Database::Int(r[4])});
  return out;
}

std::vector<GiftService::Gift> GiftService::Inbox(const std::string& userId) {
  std::lock_guard l(m_);
  return Gifts(userId, false);
}

std::vector<GiftService::Gift> GiftService::Received(const std::string& userId) {
  std::lock_guard l(m_);
  return Gifts(userId, true);
}

std::string GiftService::Receive(const std::string& userId, const std::vector<std::string>& ids) {
  if (ids.empty()) return "no item ids";
  if (ids.size() > kMaxIdsPerReceipt) return "too many item ids";
  std::set<std::string> seen;
  for (const auto& id : ids) {
    if (!seen.insert(id).second) return "item id named twice: " + id;
    const auto rows = database().Query("SELECT received_seq FROM gift_items WHERE id = ? AND user_id = ?", {id, userId});
    if (rows.empty()) return "not in the inbox: " + id;
    if (Database::Int(rows[0][0]) > 0) return "already received: " + id;
  }
  const auto next = database().Query("SELECT COALESCE(MAX(received_seq), 0) + 1 FROM gift_items");
  const int64_t receipt = Database::Int(next[0][0]);
  // One statement, so a receipt lands whole or not at all; only placeholders are added.
  std::string sql = "UPDATE gift_items SET received_seq = ? WHERE user_id = ? AND id IN (";
  std::vector<Database::Value> params{receipt, userId};
  for (size_t i = 0; i < ids.size(); ++i) {
    sql += i ? ", ?" : "?";
    params.emplace_back(ids[i]);
  }
  database().Exec(sql + ")", params);
  return "";
}

void GiftService::LoadItems(Call& call, const std::string& userId) {
  Json items = Json::array();
  for (const auto& g : Gifts(userId, false))
    items.push_back(Json{{"_id", g.id}, {"type", g.type}, {"itemId", g.itemId}, {"itemName", g.itemName},
                         {"itemCount", g.itemCount}});
  Json out = Answer("success", "");
  out["items"] = std::move(items);
  call.Json(200, out);
}

void GiftService::ReceiveItems(Call& call, const std::string& userId) {
  const Json body = Json::parse(call.request.body, nullptr, false);
  const auto id = body.is_object() ? body.find("itemId") : Json::const_iterator();
  if (!body.is_object() || id == body.end() || !id->is_string()) return call.Json(400, Answer("failure", "Invalid input"));
  const std::string refused = Receive(userId, {id->get<std::string>()});
  call.Json(200, refused.empty() ? Answer("success", "") : Answer("failure", refused));
}

void GiftService::ReceiveMultipleItems(Call& call, const std::string& userId) {
  const Json body = Json::parse(call.request.body, nullptr, false);
  std::vector<std::string> ids;
  bool readable = body.is_object() && body.contains("itemIds") && body["itemIds"].is_array();
  if (readable)
    for (const auto& id : body["itemIds"]) {
      if (!id.is_string()) readable = false;
      else ids.push_back(id.get<std::string>());
    }
  if (!readable) return call.Json(400, Answer("failure", "Invalid input"));
  const std::string refused = Receive(userId, ids);
  call.Json(200, refused.empty() ? Answer("success", "") : Answer("failure", refused));
}

void GiftService::AddRoutes(Routes& routes) {
  using Handler = void (GiftService::*)(Call&, const std::string&);
  auto route = [this](Handler handler) {
    return [this, handler](Call& call) {
      // The session is checked outside this service's lock: the login service has its own.
      const auto userId = login_.SessionOwner(call.request.Header("apiKey").value_or(""));
      if (!userId) return call.Json(401, Answer("failure", LoginService::kSessionExpired));
      std::lock_guard l(m_);
      (this->*handler)(call, *userId);
    };
  };
  routes.Post(options_.root + "/LoadItems", route(&GiftService::LoadItems));
  routes.Post(options_.root + "/ReceiveItems", route(&GiftService::ReceiveItems));
  routes.Post(options_.root + "/ReceiveMultipleItems", route(&GiftService::ReceiveMultipleItems));
}

void GiftService::Seed(const nlohmann::json& part) {
  std::lock_guard l(m_);
  options_.root = part.value("root", options_.root);
  for (const auto& g : part.value("gifts", nlohmann::json::array())) {
    if (!g.is_object()) continue;
    Add(g.value("userId", ""), Gift{"", g.value("type", ""), g.value("itemId", ""), g.value("itemName", ""),
                                    g.value("itemCount", int64_t{0})});
  }
}

}  // namespace peer
