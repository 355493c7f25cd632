#include "src/network/remoteprofile/ControlCenter.h"

#include <chrono>
#include <limits>

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "engine/core/ExceptionText.h"
#include "engine/prefs/Prefs.h"
#include "engine/web/UrlEscape.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/JsonReader.h"
#include "src/network/remoteprofile/GiftServices.h"
#include "src/platform/AsyncUtility.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/platform/native/MainThreadHandOff.h"
#include "src/platform/native/NativeInterface.h"

namespace SvcModule::Network {
namespace {

using platform::Profile;
using SvcPlatform::Diagnostics::Debugger;

// Without the setting the service is looked for on this machine, where the loopback peer serves it.
constexpr const char* kDefaultBaseUrl = "http://127.0.0.1:8480";
constexpr const char* kGameMoney = "gamemoney";
constexpr const char* kPackageSuffix = "_pkg";

struct ControlCenterState final : engine::AppService {
  explicit ControlCenterState(engine::App&) {}
  bool hooked = false;
  bool isDataDownLoading = false;
  std::optional<ControlCenter::Data> data;
  std::function<void(const ControlCenter::Msg&)> onMessageArrived;
};

ControlCenterState* TryState() {
  engine::App* app = engine::App::TryCurrent();
  return app ? &app->Service<ControlCenterState>() : nullptr;
}
ControlCenterState& State() { return engine::App::Current().Service<ControlCenterState>(); }

// A decimal integer with an optional sign and blanks around it; empty reads as 0.
bool ParseAmount(const std::string& text, int32_t& out) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    out = 0;
    return true;
  }
  const size_t last = text.find_last_not_of(" \t");
  size_t i = first;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i > last) return false;
  int64_t value = 0;
  for (; i <= last; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return false;
  }
  value = negative ? -value : value;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) return false;
  out = static_cast<int32_t>(value);
  return true;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Where(const ControlCenter::Msg& msg) { return ControlCenter::WherePrefix + msg.idx; }

// `count` times a package's count. An unlimited package (negative or the largest count)
// stays unlimited; a finite product too large for the wallet's counts is capped.
int32_t PackageCount(int32_t count, int32_t packageCount) {
  if (packageCount < 0 || packageCount == std::numeric_limits<int32_t>::max()) return packageCount;
  const int64_t product = static_cast<int64_t>(count) * packageCount;
  return product > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                       : static_cast<int32_t>(product);
}

void PayPackages(const GiftShopItem& shop, int32_t count, const ControlCenter::Msg& msg) {
  for (const auto& reward : shop.rewards) GiftServices::Gain(reward.itemId, PackageCount(count, reward.count), Where(msg));
}

// The checks a message must pass before it is offered: something to show or pay, and
// not confirmed already.
bool IsOfferable(const ControlCenter::Msg& msg, const char* who) {
  if (msg.item.empty() && msg.desc.empty()) {
    Debugger::Assert(false, std::string(who) + " item or desc is null");
    return false;
  }
  if (ControlCenter::IsConfirmed(msg)) {
    Debugger::Log(std::string(who) + " already use message - " + msg.idx);
    return false;
  }
  return true;
}

std::string BaseUrl() { return ConfigurationSystem::Configuration::Get(ControlCenter::BaseUrlConfigKey, kDefaultBaseUrl); }

}  // namespace

void ControlCenter::Hook() {
  ControlCenterState& state = State();
  if (state.hooked) return;
  state.hooked = true;
  platform::DeepLinkReceiver::CallIfActivated(&ControlCenter::OnDeepLink);
  platform::Platform::AddOnCompleteInitialize(
      platform::OnCompleteInitializeEvent::Make("ControlCenter", "OnCompleteInitialize", &ControlCenter::OnCompleteInitialize));
  platform::Platform::OnEnterFromApplicationPause().Subscribe([] { OnEnterFromApplicationPause(); });
  platform::FirebaseInitializer::OnMessageReceived().Subscribe(&ControlCenter::OnFIRMessageReceived);
}

void ControlCenter::OnDeepLink(const std::string&, const platform::DeepLinkReceiver::QueryMap& queryParams) {
  auto it = queryParams.find("UserLv");
  if (it == queryParams.end()) return;
  int32_t userLv = 0;
  if (it->second.empty() || !ParseAmount(it->second, userLv)) {
    Debugger::Warning("ControlCenter.OnDeepLink: the launch link's UserLv is refused: it is not a number");
    return;
  }
  // Any page or app can open a link: only a device the service made a developer's may
  // change its word this way.
  if ((Profile::StoredUserLv() & Profile::ENABLE_CHEAT) == 0) {
    Debugger::Warning("ControlCenter.OnDeepLink: the launch link's UserLv is refused: it is honoured on developer devices only");
    return;
  }
  Profile::SetUserLv(userLv);
  Debugger::Verbose("ControlCenter.OnDeepLink userLv:" + std::to_string(userLv));
}

engine::Task<void> ControlCenter::OnCompleteInitialize(platform::Progress progress) {
  const auto start = std::chrono::steady_clock::now();
  GetControlCenterInfo().Forget();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Debugger::Verbose("ControlCenter.OnCompleteInitialize: END " + platform::AsyncUtility::FormatSpan(seconds));
  platform::Report(progress, 1);
  co_return;
}

void ControlCenter::OnEnterFromApplicationPause() { GetControlCenterInfo().Forget(); }

engine::Task<void> ControlCenter::GetControlCenterInfo() {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) co_return;
  if (State().isDataDownLoading) {
    Debugger::Verbose("ControlCenter.GetControlCenterInfo::isDataDownLoading");
    co_return;
  }
  if (platform::Platform::IsNeedTargetingAdsAgree()) {
    Profile::SetUserLv(Profile::DEFAULT_USER_LV);
    Debugger::Log("ControlCenter.GetControlCenterInfo::set default profile for eu");
    co_return;
  }
  State().isDataDownLoading = true;
  try {
    engine::Task<std::string> request = TollaryRequest::GetAsync(BaseUrl() + ProfilePath, CreateRequestParam());
    const std::string answer = co_await request;
    if (!answer.empty()) {
      std::optional<Data> parsed = ParseControlCenterInfo(answer);
      State().data = parsed;
      if (parsed) {
        Profile::SetUserLv(parsed->userLv);
        for (const Msg& msg : parsed->message) InvokeMessageCallback(msg);
      }
    }
  } catch (...) {
    Debugger::Error("ControlCenter.GetControlCenterInfo " + engine::DescribeException(std::current_exception()));
  }
  if (ControlCenterState* state = TryState()) state->isDataDownLoading = false;
}

TollaryRequest::Parameters ControlCenter::CreateRequestParam() {
  return {{"protocolVer", protocolVersion}, {"vid", Profile::VID()}};
}

std::optional<ControlCenter::Data> ControlCenter::ParseControlCenterInfo(const std::string& json) {
  Debugger::Assert(!json.empty(), "ControlCenter.ParseControlCenterInfo - json is NullOrEmpty");
  if (json.empty()) return std::nullopt;
  try {
    const foundation::Json value = foundation::JsonReader::Parse(json);
    if (!value.is_object()) {
      Debugger::Assert(false, "ControlCenter.ParseControlCenterInfo json parse fail : " + json);
      return std::nullopt;
    }
    Data data = value.get<Data>();
    ValidateMessage(data);
    return data;
  } catch (const std::exception& e) {
    Debugger::Error(std::string("ControlCenter.ParseControlCenterInfo - ") + e.what());
  }
  return std::nullopt;
}

void ControlCenter::ValidateMessage(Data& data) {
  std::vector<Msg> kept;
  for (const Msg& msg : data.message)
    if (IsOfferable(msg, "ControlCenter.ValidateMessage")) kept.push_back(msg);
  data.message = std::move(kept);
}

void ControlCenter::InvokeMessageCallback(const Msg& msg) {
  auto callback = State().onMessageArrived;
  if (callback) callback(msg);
  else ShowAlert(msg);
}

void ControlCenter::ShowAlert(const Msg& msg) {
  Debugger::Assert(!msg.item.empty() || !msg.desc.empty(), "ControlCenter.ShowMessage item and desc is null");
  if (msg.item.empty() && msg.desc.empty()) return;
  Debugger::Log("ControlCenter.ShowMessage - " + msg.idx);
  std::string text = engine::web::UrlUnescape(msg.desc);
  if (!msg.item.empty() && IsNotice(msg)) {
    Debugger::Warning("ControlCenter.ShowMessage - a message without an id of its own pays no gift: " + msg.item);
  } else if (!msg.item.empty()) {
    int32_t amount = 0;
    if (!ParseAmount(msg.amount, amount)) {
      Debugger::Error("ControlCenter.ShowMessage the amount is not an integer: " + msg.amount);
      return;
    }
    Debugger::Assert(amount > 0, "ControlCenter.ShowMessage amount is Zero");
    std::string name;
    if (msg.item == kGameMoney) {
      name = "coin";
    } else if (msg.source.empty() || msg.source == "inventory") {
      auto item = GiftServices::FindInventoryItem(msg.item);
      if (!item) {
        Debugger::Assert(false, "ControlCenter.Showmessage inventory item not found " + msg.item);
        return;
      }
      name = item->name.empty() ? item->id : item->name;
    } else if (msg.source == "shop") {
      auto shop = GiftServices::FindShopItem(msg.item);
      if (!shop) {
        Debugger::Assert(false, "ControlCenter.Showmessage shop item not found " + msg.item);
        return;
      }
      name = shop->name.empty() ? shop->id : shop->name;
    } else {
      Debugger::Error("ControlCenter.ShowMessage UnSupported source : " + msg.source);
    }
    text += (msg.desc.empty() ? "" : "\n") + name + " x " + std::to_string(amount);
  }
  if (text.empty()) {
    Debugger::Warning("ControlCenter.ShowMessage - nothing to show for " + msg.ToString());
    return;
  }
  // The plug-in answers on its own thread; the payment and the stored mark belong to the main one.
  platform::NativeInterface::ShowAlert(engine::web::UrlUnescape(msg.title), text, "OK", [msg](bool confirmed) {
    if (confirmed) platform::detail::PostToMainThread([msg] { UseMessage(msg); });
  });
}

void ControlCenter::UseMessage(const Msg& msg) {
  Debugger::Assert(!msg.item.empty() || !msg.desc.empty(), "ControlCenter.UseMessage item or desc is null");
  Debugger::Log("ControlCenter::UseMessage - " + msg.ToString());
  if (msg.item.empty() && msg.desc.empty()) return;
  if (IsNotice(msg)) {
    Debugger::Log("ControlCenter.UseMessage - a message without an id of its own is neither paid nor remembered");
    return;
  }
  if (!msg.item.empty()) {
    int32_t amount = 0;
    if (!ParseAmount(msg.amount, amount)) {
      Debugger::Error("ControlCenter.UseMessage the amount is not an integer: " + msg.amount);
      return;
    }
    Debugger::Assert(amount > 0, "ControlCenter.UseMessage amount is Zero");
    if (amount <= 0) return;
    bool paid = false;
    if (msg.source.empty() || msg.source == "inventory") paid = GainInventoryItem(msg, amount);
    else if (msg.source == "shop") paid = GainShopItem(msg, amount);
    else Debugger::Error("ControlCenter.UseMessage _ UnSupported source : " + msg.source);
    if (!paid) {
      Debugger::Warning("ControlCenter.UseMessage - the gift of " + msg.idx + " was not paid; it stays unconfirmed");
      return;
    }
  }
  engine::Prefs::SetInt(ConfirmedKeyPrefix + msg.idx, 1);
  engine::Prefs::Save();
}

bool ControlCenter::GainInventoryItem(const Msg& msg, int32_t count) {
  auto item = GiftServices::FindInventoryItem(msg.item);
  if (!item) {
    Debugger::Assert(false, "ControlCenter.GainInventoryItem inventory item not found " + msg.item);
    return false;
  }
  if (!HandlePackageItem(*item, count, msg)) GiftServices::Gain(item->id, count, Where(msg));
  return GiftServices::Save();
}

bool ControlCenter::HandlePackageItem(const GiftItem& item, int32_t count, const Msg& msg) {
  Debugger::Assert(count > 0, "ControlCenter.HandlePackageItem count is zero or minus");
  if (count <= 0 || !EndsWith(item.id, kPackageSuffix)) return false;
  const std::string shopId = item.id.substr(0, item.id.size() - 4);
  Debugger::Log("shopItem: " + shopId);
  auto shop = GiftServices::FindShopItem(shopId);
  if (!shop) return false;
  PayPackages(*shop, count, msg);
  return true;
}

bool ControlCenter::GainShopItem(const Msg& msg, int32_t count) {
  auto shop = GiftServices::FindShopItem(msg.item);
  if (!shop) {
    Debugger::Assert(false, "ControlCenter.GainShopItem shop item not found " + msg.item);
    return false;
  }
  PayPackages(*shop, count, msg);
  return GiftServices::Save();
}

void ControlCenter::OnFIRMessageReceived(const void*, const platform::FirebaseMessageArgs& e) {
  Debugger::Log("ControlCenter::OnFIRMessageReceived - Message Received !!");
  Msg msg;
  msg.idx = PushIdx;
  if (!e.Data.empty()) {
    auto copy = [&e](const char* key, std::string& field) {
      auto it = e.Data.find(key);
      if (it == e.Data.end()) return false;
      field = it->second;
      return true;
    };
    copy("idx", msg.idx);
    const bool hasTitle = copy("title", msg.title);
    const bool hasDesc = copy("desc", msg.desc);
    copy("source", msg.source);
    copy("item", msg.item);
    copy("amount", msg.amount);
    copy("url", msg.url);
    if (!hasTitle || !hasDesc) return;
  } else {
    if (e.NotificationTitle.empty() || e.NotificationBody.empty()) return;
    msg.title = e.NotificationTitle;
    msg.desc = e.NotificationBody;
  }
  if (!IsOfferable(msg, "ControlCenter.OnFIRMessageReceived")) return;
  InvokeMessageCallback(msg);
}

bool ControlCenter::IsConfirmed(const Msg& msg) {
  return !IsNotice(msg) && msg.idx != PushIdx && engine::Prefs::HasKey(ConfirmedKeyPrefix + msg.idx);
}

bool ControlCenter::IsNotice(const Msg& msg) { return msg.idx.empty(); }

void ControlCenter::SetOnMessageArrived(std::function<void(const Msg&)> callback) {
  State().onMessageArrived = std::move(callback);
}

std::optional<ControlCenter::Data> ControlCenter::data() {
  ControlCenterState* state = TryState();
  return state ? state->data : std::nullopt;
}

bool ControlCenter::isDataDownLoading() {
  ControlCenterState* state = TryState();
  return state && state->isDataDownLoading;
}

}  // namespace SvcModule::Network
