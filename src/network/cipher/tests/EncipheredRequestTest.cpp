// The game's cipher and enciphered GET against the loopback peer's own cipher and its
// remote profile service.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/testing/TestApp.h"
#include "engine/web/Base64.h"
#include "engine/web/UrlEscape.h"
#include "peer/core/Peer.h"
#include "peer/services/EchoService.h"
#include "peer/services/ProfileCipher.h"
#include "peer/services/ProfileService.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/cipher/AesCbc.h"
#include "src/network/cipher/Cipher.h"
#include "src/network/cipher/Encryptor.h"
#include "src/network/cipher/TollaryRequest.h"
#include "src/network/testing/NetworkTestSupport.h"

namespace SvcModule::Network {
namespace {

const std::string kKey = "0123456789abcdef";
const std::string kKorean = "안녕하세요, 선물이 도착했어요";

std::string PrintableAscii() {
  std::string s;
  for (char c = ' '; c <= '~'; ++c) s.push_back(c);
  return s;
}

TEST(EncryptorTest, AsciiEnciphersByteForByteAsThePeerDoesAndRoundTrips) {
  const peer::ProfileCipher peerCipher(kKey);
  struct Case {
    std::string text;
    size_t base64Length;  // 0: not checked
  } cases[] = {
      {"", 24}, {"abcdefghijklmno", 24}, {"abcdefghijklmnop", 44}, {"protocolVer=2.1&vid=x+y/z=", 0}, {PrintableAscii(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string ours = Encryptor::Encrypt(c.text, kKey, kKey);
    EXPECT_EQ(ours, peerCipher.Encrypt(c.text)) << "the services read exactly these bytes";
    if (c.base64Length) {
      EXPECT_EQ(ours.size(), c.base64Length);
    }
    EXPECT_EQ(Encryptor::Decrypt(ours, kKey, kKey), c.text);
    EXPECT_EQ(peerCipher.Decrypt(ours), c.text);
  }
}

TEST(EncryptorTest, AKoreanTextComesBackWholeBothWays) {
  const peer::ProfileCipher peerCipher(kKey);
  EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt(kKorean, kKey, kKey), kKey, kKey), kKorean);
  EXPECT_EQ(peerCipher.Decrypt(Encryptor::Encrypt(kKorean, kKey, kKey)), kKorean);
  EXPECT_EQ(Encryptor::Decrypt(peerCipher.Encrypt(kKorean), kKey, kKey), kKorean);
}

TEST(EncryptorTest, WhatIsNoCipherTextFailsAndABadPaddingGivesNothing) {
  engine::test::TestApp t;
  // One whole block whose last byte claims five bytes of padding that are not there.
  const std::string badPadding =
      engine::web::Base64Encode(*AesCbcEncrypt(kKey, kKey, "abcdefghijklmno\x05", AesPadding::None));
  EXPECT_EQ(Encryptor::Decrypt(badPadding, kKey, kKey), "");
  EXPECT_TRUE(t.log().Contains("Encryptor.Decrypt: the padding is not valid"));
  EXPECT_THROW(Encryptor::Decrypt("not base64!", kKey, kKey), std::runtime_error);
  EXPECT_THROW(Encryptor::Decrypt(engine::web::Base64Encode("ten bytes."), kKey, kKey), std::runtime_error);
  EXPECT_THROW(Encryptor::Decrypt("", kKey, kKey), std::runtime_error);
  EXPECT_THROW(Encryptor::Encrypt("x", "short", "short"), std::invalid_argument);

  EXPECT_EQ(Encryptor::PKCS7_Pad("abc"), "abc" + std::string(13, '\x0d'));
  EXPECT_EQ(Encryptor::PKCS7_UnPad("abc" + std::string(13, '\x0d')), "abc");
  EXPECT_EQ(Encryptor::PKCS7_UnPad("abc" + std::string(12, '\x0d') + "\x0c"), "");
  EXPECT_EQ(Encryptor::PKCS7_UnPad(std::string(15, 'a') + "\x11"), "");
}

TEST(EncryptorTest, TheKeyComesFromItsSettingAndIsNeverShown) {
  Network::testing::TempAssets assets;
  engine::test::TestAppOptions options;
  options.assetsRoot = assets.root();
  engine::test::TestApp t(options);
  ConfigurationSystem::Configuration::ResetForTesting();
  assets.Write("svcmodule.configuration.json", R"({"EncryptorKey": "tooshort-secret"})");
  try {
    Encryptor::Encrypt("x");
    ADD_FAILURE() << "a key of the wrong length enciphers nothing";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()).find("tooshort-secret"), std::string::npos) << e.what();
  }
  ConfigurationSystem::Configuration::ResetForTesting();
  assets.Write("svcmodule.configuration.json", R"({"EncryptorKey": ")" + kKey + R"("})");
  EXPECT_EQ(Encryptor::Encrypt("x"), Encryptor::Encrypt("x", kKey, kKey));
  ConfigurationSystem::Configuration::ResetForTesting();
}

TEST(CipherTest, PadsTheUtf8BytesWithTheCallersKey) {
  const std::string key32(32, 'k'), iv(16, 'i');
  for (const std::string& text : {std::string(), std::string("abc"), kKorean}) {
    EXPECT_EQ(Cipher::Decrypt(Cipher::Encrypt(text, key32, iv), key32, iv), text);
    EXPECT_EQ(Cipher::Decrypt(Cipher::Encrypt(text, kKey, kKey), kKey, kKey), text);
  }
  EXPECT_THROW(Cipher::Decrypt(Cipher::Encrypt("abc", key32, iv), std::string(32, 'x'), iv), std::runtime_error);
  EXPECT_THROW(Cipher::Encrypt("abc", "short", iv), std::invalid_argument);
}

TEST(EncryptorTest, EncodeWithKeyXorsTheTextWithTheRepeatedKey) {
  EXPECT_EQ(Encryptor::EncodeWithKey("abc", "ab"), engine::web::Base64Encode(std::string("\x00\x00\x02", 3)));
  engine::test::TestApp t;
  EXPECT_EQ(Encryptor::EncodeWithKey("", "ab"), "");
}

// The request against the peer: the settings point at it with the shared key.
class TollaryRequestTest : public ::testing::Test {
 protected:
  TollaryRequestTest() : app_(Options()) {}
  engine::test::TestAppOptions Options() {
    engine::test::TestAppOptions options;
    options.assetsRoot = assets_.root();
    return options;
  }
  void SetUp() override {
    ConfigurationSystem::Configuration::ResetForTesting();
    assets_.Write("svcmodule.configuration.json", R"({"EncryptorKey": ")" + kKey + R"("})");
    peer_.Start();
  }
  void TearDown() override { ConfigurationSystem::Configuration::ResetForTesting(); }

  std::string Await(engine::Task<std::string> task) {
    EXPECT_TRUE(Network::testing::StepUntil(app_, [&] { return task.IsCompleted(); }, 1.0 / 60));
    return task.IsCompletedSuccessfully() ? task.Result() : "(not done)";
  }
  std::string ProfileUrl() const { return peer_.baseUrl() + "/api/v1/profile?data="; }

  Network::testing::TempAssets assets_;
  peer::Peer peer_;
  peer::ProfileService& profile_ = peer_.Add<peer::ProfileService>(kKey);
  peer::EchoService& echo_ = peer_.Add<peer::EchoService>();
  engine::test::TestApp app_;
};

TEST_F(TollaryRequestTest, TheQueryIsTheUnescapedPairsEncipheredThenEscaped) {
  const std::string escaped = TollaryRequest::GetParameter(TollaryRequest::Parameters{{"protocolVer", "2.1"}, {"vid", "ab+c/d= e"}});
  EXPECT_EQ(escaped.find_first_of("+/="), std::string::npos) << escaped;
  EXPECT_EQ(profile_.cipher().Decrypt(engine::web::UrlUnescape(escaped)), "protocolVer=2.1&vid=ab+c/d= e");
  EXPECT_EQ(TollaryRequest::GetParameter(TollaryRequest::Parameters{}), "");
  EXPECT_EQ(TollaryRequest::GetParameter(std::nullopt), "");
}

TEST_F(TollaryRequestTest, ThePeerReadsTheRequestAndTheGameItsReply) {
  const std::string vid = "0cc175b9c0f1b6a831c399e269772661";
  profile_.SetUserLv(vid, 1031);
  profile_.AddMessage(vid, {"7", "선물", kKorean, "inventory", "gamemoney", "100", "", ""});
  const std::string answer =
      Await(TollaryRequest::GetAsync(ProfileUrl(), TollaryRequest::Parameters{{"protocolVer", "2.1"}, {"vid", vid}}));
  EXPECT_EQ(answer, profile_.AnswerFor(vid));
  EXPECT_NE(answer.find("\"userLv\":1031"), std::string::npos) << answer;
  ASSERT_EQ(profile_.requests().All().size(), 1u);
  EXPECT_EQ(profile_.requests().All()[0].method, "GET");
}

TEST_F(TollaryRequestTest, EveryFailureGivesTheEmptyText) {
  auto answerWith = [this](std::string body) {
    peer::EchoAnswer a;
    a.body = std::move(body);
    echo_.Script(a);
    return peer_.baseUrl() + "/echo?data=";
  };
  const TollaryRequest::Parameters query{{"protocolVer", "2.1"}, {"vid", "v"}};
  struct Case {
    const char* name;
    std::function<std::string()> url;  // sets the fault up and gives the URL
    TollaryRequest::Parameters params;
  } cases[] = {
      {"an error status", [&] { profile_.controls().FailNext(1, 503); return ProfileUrl(); }, query},
      {"a garbled body", [&] { profile_.controls().GarbleNext(1); return ProfileUrl(); }, query},
      {"a closed port", [] { return "http://127.0.0.1:" + std::to_string(Network::testing::ClosedPort()) + "/x?data="; },
       query},
      {"an empty body", [&] { return answerWith(""); }, query},
      {"a body that is no Base64", [&] { return answerWith("<html>hi</html>"); }, query},
      {"a query the service cannot read", [&] { return ProfileUrl(); }, {{"nothing", "useful"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Await(TollaryRequest::GetAsync(c.url(), c.params)), "");
  }
}

}  // namespace
}  // namespace SvcModule::Network
