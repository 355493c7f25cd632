#pragma once
// The app configuration ("svcplatform.configuration"): ids and keys of the services and
// the store type. A missing key leaves its field empty (the store type None).
#include <string>

#include "src/platform/StoreType.h"

namespace platform {

struct ConfigurationTable {
  std::string appname;
  std::string flurrykey;
  std::string helpshift_apikey;
  std::string admob_appid;
  std::string auto_campaign_mgr;
  std::string team;
  std::string kochava_appid;
  std::string storekey;
  std::string pubid;
  std::string helpshift_domain;
  std::string googleplaygames_key;
  // Readable for builds that carry it; the shipped configuration leaves it out, since a
  // client secret does not belong in the app.
  std::string facebook_secret;
  std::string fabrickey;
  std::string bundle;
  StoreType storeType = StoreType::None;
  std::string facebook_appid;
  std::string facebook_clienttoken;
  std::string helpshift_appid;
  std::string appsflyer_appid;
  std::string backtrace_address;
  std::string vungle_appid;

  // Throws std::exception on a text that is not a JSON object or a member of the wrong type.
  static ConfigurationTable Parse(const std::string& text);
};

}  // namespace platform
