#pragma once
// The gift service: an inbox of gifts per login account that the player receives once.
// POST only, JSON bodies and answers:
//   <root>/LoadItems             no body -> {result, reason, items: [{_id, type, itemId,
//                                itemName, itemCount}]}, the gifts not yet received, oldest first
//   <root>/ReceiveItems          {itemId} -> {result, reason}
//   <root>/ReceiveMultipleItems  {itemIds: [...]} -> {result, reason}; all or nothing: one id
//                                that is not in the account's inbox, already received or
//                                named twice refuses the whole receipt and receives none
// Every request needs the "apiKey" of a live session of the login service beside it, or
// is answered 401 "Invalid authentication credentials". Gifts are put in an inbox by
// the test hook AddGift (or the seed). Any thread.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/core/Service.h"

namespace peer {

class Call;
class LoginService;

struct GiftServiceOptions {
  std::string root = "/bellhaven";
};

class GiftService : public Service {
 public:
  struct Gift {
    std::string id;
    std::string type;  // "inventory", "shop", or anything a test wants the client to see
    std::string itemId;
    std::string itemName;
    int64_t itemCount = 0;
    bool operator==(const Gift&) const = default;
  };

  GiftService(LoginService& login, GiftServiceOptions options = {});

  std::string root() const;

  // Puts a gift into the account's inbox and returns its new id (`gift.id` is ignored).
  std::string AddGift(const std::string& userId, const Gift& gift);
  // The account's gifts not yet received, oldest first; and those received, in the
  // order they were received.
  std::vector<Gift> Inbox(const std::string& userId);
  std::vector<Gift> Received(const std::string& userId);

  void CreateTables(Database& db) override;
  void AddRoutes(Routes& routes) override;
  // {"root": "/bellhaven", "gifts": [{"userId": "...", "type": "inventory", "itemId": "coin",
  //  "itemName": "Coins", "itemCount": 100}]}
  void Seed(const nlohmann::json& part) override;

 private:
  void LoadItems(Call& call, const std::string& userId);
  void ReceiveItems(Call& call, const std::string& userId);
  void ReceiveMultipleItems(Call& call, const std::string& userId);
  // Receives every id or none; the refusal's reason when none.
  std::string Receive(const std::string& userId, const std::vector<std::string>& ids);
  std::vector<Gift> Gifts(const std::string& userId, bool received);
  std::string Add(const std::string& userId, const Gift& gift);

  LoginService& login_;
  std::mutex m_;
  GiftServiceOptions options_;
  uint64_t added_ = 0;
};

}  // namespace peer
