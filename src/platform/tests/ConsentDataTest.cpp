#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "sdk/native/Android.h"
#include "sdk/native/Bridge.h"
#include "sdk/native/JavaException.h"
#include "sdk/native/SharedPreferences.h"
#include "src/platform/consent/CMPDataAccess.h"
#include "src/platform/tests/PlatformFixture.h"

namespace platformtest {
namespace {

using platform::CMPDataAccess;
using sdk::native::SharedPreferences;

class ConsentDataTest : public PlatformTest {
 protected:
  ConsentDataTest() {
    SharedPreferences::clear();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  }
  ~ConsentDataTest() override { SharedPreferences::clear(); }
};

TEST_F(ConsentDataTest, WithoutAnyAnswerEveryValueIsItsDefault) {
  EXPECT_FALSE(CMPDataAccess::IsAgreed());
  EXPECT_EQ(CMPDataAccess::GetCmpSdkID(), -1);
  EXPECT_EQ(CMPDataAccess::GetGDPRApplicability(), -1);
  EXPECT_EQ(CMPDataAccess::GetPurposeOneTreatment(), 0);
  EXPECT_EQ(CMPDataAccess::GetPublisherCC(), "AA");
  EXPECT_EQ(CMPDataAccess::GetTCString(), "");
  auto read = sdk::native::Bridge::Last("Activity.getSharedPreferences");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->args, (std::vector<std::string>{"com.ninefold.game_preferences", "0"}));
}

TEST_F(ConsentDataTest, AgreementNeedsAVendorListWithAConsentInIt) {
  const std::pair<const char*, bool> cases[] = {{"", false},    {"1", false},    {"0", false},  {"0000", false},
                                                {"0100", true}, {"10", true},    {"11", true},  {"0000000001", true}};
  for (auto [vendors, agreed] : cases) {
    SharedPreferences::putString("IABTCF_VendorConsents", vendors);
    EXPECT_EQ(CMPDataAccess::IsAgreed(), agreed) << '"' << vendors << '"';
  }
  SharedPreferences::putString("IABTCF_VendorConsents", "0000");
  SharedPreferences::putString("IABTCF_PurposeConsents", "11111111111");
  EXPECT_FALSE(CMPDataAccess::IsAgreed()) << "purposes take no part";
}

TEST_F(ConsentDataTest, OffAndroidEveryReadGivesItsDefault) {
  SharedPreferences::putString("IABTCF_VendorConsents", "0100");
  SharedPreferences::putInt("IABTCF_CmpSdkID", 300);
  ASSERT_TRUE(CMPDataAccess::IsAgreed());
  for (auto p : {engine::RuntimePlatform::IPhonePlayer, engine::RuntimePlatform::LinuxPlayer}) {
    engine::Application::SetPlatform(p);
    EXPECT_FALSE(CMPDataAccess::IsAgreed());
    EXPECT_EQ(CMPDataAccess::GetCmpSdkID(), -1);
  }
}

TEST_F(ConsentDataTest, RestrictionsAreReadByIdAndTheDumpNamesEveryValue) {
  SharedPreferences::putString("IABTCF_PublisherRestrictions2", "0120");
  SharedPreferences::putString("IABTCF_PublisherRestrictions0", "2");
  SharedPreferences::putInt("IABTCF_CmpSdkID", 300);
  SharedPreferences::putString("IABTCF_PublisherCC", "DE");
  EXPECT_EQ(CMPDataAccess::GetPublisherRestrictions(2), "0120");
  EXPECT_EQ(CMPDataAccess::GetPublisherRestrictions(1), "");
  const std::string dump = CMPDataAccess::GetHumanReadableTCString();
  EXPECT_NE(dump.find("IABTCF_CmpSdkID: 300\n"), std::string::npos);
  EXPECT_NE(dump.find("IABTCF_PublisherCC: DE\n"), std::string::npos);
  EXPECT_NE(dump.find("IABTCF_PublisherRestrictions: 2\n"), std::string::npos);
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 18);
}

TEST_F(ConsentDataTest, ABridgeFailureReachesTheCaller) {
  SharedPreferences::putInt("IABTCF_VendorConsents", 1);
  EXPECT_THROW(CMPDataAccess::IsAgreed(), sdk::native::JavaException) << "a key of another type";
  SharedPreferences::clear();
  auto facts = sdk::native::Android::Facts();
  facts.hasCurrentActivity = false;
  sdk::native::Android::SetFacts(facts);
  EXPECT_THROW(CMPDataAccess::GetCmpSdkID(), sdk::native::JavaException) << "no activity";
}

}  // namespace
}  // namespace platformtest
