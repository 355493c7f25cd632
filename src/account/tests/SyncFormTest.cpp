// The sync service's wire forms: the URL-form encoding against the peer's decoding, the
// upload failure reasons, and the transport's session-expiry and settings rules.
#include <gtest/gtest.h>

#include <string>

#include "peer/sync/SyncService.h"
#include "src/account/sync/ObjectExt.h"
#include "src/account/sync/SyncRecords.h"

namespace accounttest {
namespace {

using account::sync::ObjectExt;
using account::sync::TextMap;
using foundation::Json;

TEST(SyncFormTest, RecordsEncodeAsTheServiceReadsThem) {
  struct Case {
    const char* name;
    Json tree;
    std::string form;
  };
  account::sync::UpdateDataParam upload{"d 1", {}};
  upload.maps.emplace("gamedata", R"({"a":1})");
  account::sync::ReplaceDataIfNotEqualParam replace{"dev", "NONE", {}, std::nullopt};
  replace.clientData.emplace("gamedata@2", "x");
  replace.clientData.emplace("walletdata", "");
  account::sync::ReplaceDataIfNotEqualParam chosen = replace;
  chosen.chosenOverUpdatedAt = "s 2";
  const Case cases[] = {
      {"the upload", Json(upload), "deviceId=d+1&maps[gamedata]=%7b%22a%22%3a1%7d"},
      {"a replace: device, stamp, then each object; an at sign stays", Json(replace),
       "deviceId=dev&lastUpdatedAt=NONE&clientData[gamedata@2]=x&clientData[walletdata]="},
      {"a replace chosen over the server copy names that copy's stamp last", Json(chosen),
       "deviceId=dev&lastUpdatedAt=NONE&clientData[gamedata@2]=x&clientData[walletdata]=&chosenOverUpdatedAt=s+2"},
      {"a, space, e acute, left brace", Json{{"v", "a \xC3\xA9{"}}, "v=a+%c3%a9%7b"},
      {"the characters that stay", Json{{"v", "()*-._~AZaz09"}}, "v=()*-._~AZaz09"},
      {"every other printable one", Json{{"v", "!\"#$%&',/:;<=>?@[\\]^`{|}+"}},
       "v=%21%22%23%24%25%26%27%2c%2f%3a%3b%3c%3d%3e%3f%40%5b%5c%5d%5e%60%7b%7c%7d%2b"},
      {"a null field and an empty map give no pair", Json{{"deviceId", nullptr}, {"maps", Json::object()}}, ""},
      {"an empty text gives its key and =", Json{{"deviceId", ""}}, "deviceId="},
      {"numbers, truth and lists", Json{{"n", 4}, {"b", true}, {"l", Json::array({"x", "y"})}}, "n=4&b=True&l[0]=x&l[1]=y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string form = ObjectExt::ToUriString(c.tree);
    EXPECT_EQ(form, c.form);
    // The peer gets back every value as it was.
    peer::SyncService::Entries expected;
    if (auto keyValue = ObjectExt::ToKeyValue(c.tree))
      for (const auto& [k, v] : *keyValue) expected.emplace_back(k, v);
    EXPECT_EQ(peer::SyncService::DecodeForm(form), expected);
  }
  EXPECT_FALSE(ObjectExt::ToUriStrings(Json()).has_value());
  EXPECT_FALSE(ObjectExt::ToKeyValue(Json{{"maps", Json::object()}}).has_value());
  const auto maps = peer::SyncService::Member(peer::SyncService::DecodeForm(ObjectExt::ToUriString(upload)), "maps");
  EXPECT_EQ(maps, (peer::SyncService::Entries{{"gamedata", R"({"a":1})"}}));
}

TEST(SyncFormTest, FailureReasonsAreComparedExactly) {
  using account::sync::UploadFailReason;
  const std::pair<std::optional<std::string>, UploadFailReason> cases[] = {
      {"Unauthorized device", UploadFailReason::SessionExpired},
      {"Error occured in update server data ", UploadFailReason::ServerUpdateFail},
      {"Error occured in update server data", UploadFailReason::Unknown},
      {"Invalid input", UploadFailReason::NeedUpdateClient},
      {"Error occured in update data", UploadFailReason::NeedHelpContact},
      {"invalid input", UploadFailReason::Unknown},
      {"", UploadFailReason::Unknown},
      {std::nullopt, UploadFailReason::Unknown},
  };
  for (const auto& [reason, expected] : cases) {
    SCOPED_TRACE(reason.value_or("<none>"));
    EXPECT_EQ(account::sync::Constants::ReasonStrToUploadFailReason(reason), expected);
  }
}

TEST(SyncFormTest, ARepliesMissingCopyIsToldApartFromAnEmptyOne) {
  auto read = [](const std::string& text) { return Json::parse(text).get<account::sync::LoadDataIfNotEqualResult>(); };
  EXPECT_FALSE(read(R"({"result":"success"})").serverData.has_value());
  EXPECT_FALSE(read(R"({"result":"success","serverData":null})").serverData.has_value());
  EXPECT_EQ(read(R"({"result":"success","serverData":{}})").serverData, TextMap{});
  const auto full = read(R"({"result":"success","isEqual":false,"lastUpdatedAt":"s1","serverData":{"b":"1","a":"2"}})");
  ASSERT_TRUE(full.serverData.has_value());
  EXPECT_EQ(full.serverData->begin()->first, "b");  // the reply's order
  EXPECT_EQ(full.lastUpdatedAt, "s1");
}

}  // namespace
}  // namespace accounttest
