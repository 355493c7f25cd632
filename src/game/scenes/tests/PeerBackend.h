#pragma once
// The game's backend as loopback peers on a free port (sign-in provider, login, cloud sync
// and the gift inbox), and the shipped assets with the configurations naming them, for a
// GameLaunch to read (assetsRoot). The services answer on the peers' threads in real
// time while the game's frames run on the test's clock, so the game's requests are given
// `timeOutSec` of frames; the default outlasts any walk.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "peer/core/Peer.h"
#include "peer/gifts/GiftService.h"
#include "peer/login/LoginService.h"
#include "peer/signin/SignInProviderService.h"
#include "peer/sync/SyncService.h"
#include "src/network/testing/NetworkTestSupport.h"

namespace game::test {

class PeerBackend {
 public:
  PeerBackend()
      : provider(peer.Add<peer::SignInProviderService>()), login(peer.Add<peer::LoginService>(LoginOptions(provider))),
        sync(peer.Add<peer::SyncService>(login)),
                  gifts(peer.Add<peer::GiftService>(login)) {}

  // Starts the peers and writes the assets that point the game at them. `anonymousSync`:
  // the cloud copy is kept for an account without a social login too.
  void Start(int timeOutSec = 600, bool anonymousSync = false) {
    peer.Start();
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(NINEFOLD_ASSETS_DIR))
      if (entry.path().filename() != kConfiguration && entry.path().filename() != kModuleConfiguration)
        fs::create_symlink(entry.path(), fs::path(assets.root()) / entry.path().filename());
    const std::string base = peer.baseUrl();
    const nlohmann::json env = {
        {"vantor", {{"loginUrl", base + login.loginRoot()}, {"socialUrl", base + login.socialRoot()}, {"timeOutSec", timeOutSec}}},
        {"mirrowen", {{"url", base + sync.root()}, {"timeOutSec", timeOutSec}, {"useAnonymousSync", anonymousSync}}},
        {"bellhaven", {{"url", base + gifts.root()}, {"timeOutSec", timeOutSec}}}};
    const nlohmann::json configuration = {{"TargetEnv", "production"}, {"configs", {{"production", env}, {"staging", env}}}};
    assets.Write(kConfiguration, configuration.dump());
    std::ifstream shipped(std::string(NINEFOLD_ASSETS_DIR) + "/" + kModuleConfiguration);
    nlohmann::json modules = nlohmann::json::parse(shipped, nullptr, false);
    if (!modules.is_object()) modules = nlohmann::json::object();
    modules["SignInProviderUrl"] = base + provider.root();
    assets.Write(kModuleConfiguration, modules.dump());
  }
  std::string assetsRoot() const { return assets.root(); }

  SvcModule::Network::testing::TempAssets assets;
  peer::Peer peer;
  peer::SignInProviderService& provider;
  peer::LoginService& login;
  peer::SyncService& sync;
  peer::GiftService& gifts;

 private:
  static constexpr const char* kConfiguration = "svcbq.configuration.json";
  static constexpr const char* kModuleConfiguration = "svcmodule.configuration.json";
  // Fewer hash rounds than a server's: the walk under the sanitizers stays quick.
  static peer::LoginServiceOptions LoginOptions(const peer::SignInProviderService& provider) {
    peer::LoginServiceOptions options;
    options.signInPublicKey = provider.publicKey();
    options.hashIterations = 1000;
    return options;
  }
};

}  // namespace game::test
