#include "src/platform/ConfigurationTable.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {

ConfigurationTable ConfigurationTable::Parse(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  if (!json.is_object()) throw std::runtime_error("the configuration is not a JSON object");
  ConfigurationTable t;
  auto text_of = [&](const char* key, std::string& field) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_string()) throw std::runtime_error(std::string("the member ") + key + " is not a text");
    field = it->get<std::string>();
  };
  text_of("appname", t.appname);
  text_of("flurrykey", t.flurrykey);
  text_of("helpshift_apikey", t.helpshift_apikey);
  text_of("admob_appid", t.admob_appid);
  text_of("auto_campaign_mgr", t.auto_campaign_mgr);
  text_of("team", t.team);
  text_of("kochava_appid", t.kochava_appid);
  text_of("storekey", t.storekey);
  text_of("pubid", t.pubid);
  text_of("helpshift_domain", t.helpshift_domain);
  text_of("googleplaygames_key", t.googleplaygames_key);
  text_of("facebook_secret", t.facebook_secret);
  text_of("fabrickey", t.fabrickey);
  text_of("bundle", t.bundle);
  text_of("facebook_appid", t.facebook_appid);
  text_of("facebook_clienttoken", t.facebook_clienttoken);
  text_of("helpshift_appid", t.helpshift_appid);
  text_of("appsflyer_appid", t.appsflyer_appid);
  text_of("backtrace_address", t.backtrace_address);
  text_of("vungle_appid", t.vungle_appid);
  if (auto it = json.find("storeType"); it != json.end() && !it->is_null()) {
    if (!it->is_number_integer()) throw std::runtime_error("the member storeType is not a whole number");
    t.storeType = static_cast<StoreType>(it->get<int>());
  }
  return t;
}

}  // namespace platform
