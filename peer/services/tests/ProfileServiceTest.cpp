#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "engine/web/UrlEscape.h"
#include "peer/core/Peer.h"
#include "peer/services/ProfileService.h"

namespace peer {
namespace {

TEST(ProfileCipherTest, PaddingDecidesTheLength) {
  ProfileCipher cipher;
  struct Case {
    size_t characters, base64;
  } cases[] = {{0, 24}, {1, 24}, {15, 24}, {16, 44}, {17, 44}, {31, 44}, {32, 64}};
  for (const auto& c : cases) {
    const std::string text(c.characters, 'v');
    const std::string enciphered = cipher.Encrypt(text);
    EXPECT_EQ(enciphered.size(), c.base64) << c.characters;
    EXPECT_EQ(cipher.Decrypt(enciphered), text) << c.characters;
  }
}

TEST(ProfileCipherTest, KeyIsKeyAndIvAndBadTextGivesNothing) {
  ProfileCipher a("0123456789abcdef"), b("fedcba9876543210");
  const std::string enciphered = a.Encrypt("protocolVer=2.1&vid=abc");
  EXPECT_NE(enciphered, b.Encrypt("protocolVer=2.1&vid=abc"));
  EXPECT_NE(b.Decrypt(enciphered), "protocolVer=2.1&vid=abc");
  for (const char* bad : {"", "not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="})
    EXPECT_FALSE(a.Decrypt(bad)) << bad;
  EXPECT_THROW(ProfileCipher("short"), std::invalid_argument);
}

class ProfileServiceTest : public ::testing::Test {
 protected:
  static constexpr const char* kVid = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
  void SetUp() override {
    profile_.SetUserLv(kVid, 1024 | 7);
    profile_.AddMessage(kVid, {"m1", "Gift for you", "100 coins & more", "", "gamemoney", "100", "1", ""});
    profile_.AddMessage(kVid, {"m2", "", "Notice only", "", "", "", "", ""});
    peer_.Start();
  }
  engine::web::Request Query(const std::string& data) {
    return engine::test::Fetch(app_, peer_.baseUrl() + ProfileService::kPath + "?data=" + engine::web::UrlEscape(data));
  }
  nlohmann::json Answer(const std::string& vid) {
    auto req = Query(profile_.cipher().Encrypt("protocolVer=2.1&vid=" + vid));
    EXPECT_EQ(req.responseCode(), 200);
    auto plain = profile_.cipher().Decrypt(req.text());
    EXPECT_TRUE(plain) << req.text();
    return plain ? nlohmann::json::parse(*plain) : nlohmann::json();
  }
  engine::test::TestApp app_;
  Peer peer_;
  ProfileService& profile_ = peer_.Add<ProfileService>();
};

TEST_F(ProfileServiceTest, SeededDeviceGetsItsUserLevelAndMessages) {
  nlohmann::json answer = Answer(kVid);
  EXPECT_EQ(answer["protocolVer"], "2.1");
  EXPECT_EQ(answer["userLv"], 1024 | 7);
  ASSERT_EQ(answer["message"].size(), 2u);
  const auto& gift = answer["message"][0];
  EXPECT_EQ(gift["idx"], "m1");
  EXPECT_EQ(gift["title"], "Gift+for+you");
  EXPECT_EQ(gift["desc"], "100+coins+%26+more");
  EXPECT_EQ(engine::web::UrlUnescape(gift["desc"].get<std::string>()), "100 coins & more");
  EXPECT_EQ(gift["item"], "gamemoney");
  EXPECT_EQ(gift["amount"], "100");
  EXPECT_EQ(gift["needAck"], "1");
  auto logged = profile_.requests().Last();
  ASSERT_TRUE(logged);
  EXPECT_EQ(logged->path, "/api/v1/profile");
}

TEST_F(ProfileServiceTest, UnknownDeviceGetsTheDefaultLevelAndNoMessages) {
  nlohmann::json answer = Answer("ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(answer["userLv"], 1024);
  EXPECT_TRUE(answer["message"].is_array());
  EXPECT_TRUE(answer["message"].empty());
}

TEST_F(ProfileServiceTest, UnreadableQueriesGet400) {
  const ProfileCipher& cipher = profile_.cipher();
  const std::string cases[] = {
      "",
      "not base64 at all",
      "QUJD",                                    // Base64, but not a whole block
      ProfileCipher("fedcba9876543210").Encrypt("protocolVer=2.1&vid=" + std::string(kVid)),  // another key
      cipher.Encrypt("protocolVer=2.1"),         // no vid
      cipher.Encrypt("vid=" + std::string(kVid)),  // no version
  };
  for (const auto& data : cases) {
    auto req = Query(data);
    EXPECT_EQ(req.responseCode(), 400) << data;
  }
  EXPECT_EQ(engine::test::Fetch(app_, peer_.baseUrl() + ProfileService::kPath).responseCode(), 400);
}

TEST(ProfileServiceSeedTest, SeedSetsKeyUsersAndMessages) {
  Peer peer;
  auto& profile = peer.Add<ProfileService>();
  profile.Seed(nlohmann::json::parse(R"({"key": "abcdefghijklmnop", "users": [
      {"vid": "v1", "userLv": 3, "messages": [{"idx": "a", "desc": "hi there"}]}]})"));
  auto answer = nlohmann::json::parse(profile.AnswerFor("v1"));
  EXPECT_EQ(answer["userLv"], 3);
  EXPECT_EQ(answer["message"][0]["desc"], "hi+there");
  EXPECT_EQ(ProfileCipher("abcdefghijklmnop").Decrypt(profile.cipher().Encrypt("x")), "x");
}

}  // namespace
}  // namespace peer
