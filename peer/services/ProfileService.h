#pragma once
// The remote profile: GET "/api/v1/profile?data=E", E the enciphered query text
// "protocolVer=...&vid=..." (see ProfileCipher). The answer is the same encipherment of
// {"protocolVer":"2.1","userLv":...,"message":[...]} for that device: its seeded user
// level and messages (title and desc URL-escaped), or 1024 and no messages for a device
// it does not know. A query it cannot read gets 400.
#include <cstdint>
#include <string>
#include <vector>

#include "peer/core/Service.h"
#include "peer/services/ProfileCipher.h"

namespace peer {

struct ProfileMessage {
  std::string idx;
  std::string title;  // plain text; escaped on the way out
  std::string desc;   // plain text; escaped on the way out
  std::string source;
  std::string item;
  std::string amount;
  std::string needAck;
  std::string url;
};

class ProfileService : public Service {
 public:
  static constexpr const char* kPath = "/api/v1/profile";
  static constexpr const char* kProtocolVersion = "2.1";
  static constexpr int32_t kDefaultUserLv = 1024;

  explicit ProfileService(std::string key = ProfileCipher::kDefaultKey) : Service("profile"), cipher_(std::move(key)) {}

  const ProfileCipher& cipher() const { return cipher_; }
  void SetUserLv(const std::string& vid, int32_t userLv);
  void AddMessage(const std::string& vid, const ProfileMessage& message);
  void ClearMessages(const std::string& vid);
  // The plain JSON answer for a device.
  std::string AnswerFor(const std::string& vid);

  void CreateTables(Database& db) override;
  void AddRoutes(Routes& routes) override;
  // {"key": "16 characters", "users": [{"vid", "userLv", "messages": [{idx, title, ...}]}]}
  void Seed(const nlohmann::json& part) override;

 private:
  ProfileCipher cipher_;
};

}  // namespace peer
