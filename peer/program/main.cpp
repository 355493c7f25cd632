// ninefold-peer: the loopback backend for playing and testing against by hand.
//
//   ninefold-peer [--seed seed.json] [--db state.sqlite] [--signin-key signin.key] [--max-body BYTES]
//                 [--port N] [--udp-port N]
//
// A request body past --max-body (1 MB by default), as sent or once inflated, is answered 413.
// The database and the sign-in provider's signing key are files only their owner can
// read; the key is made at the first start.
//
// Prints its base URL and UDP port, serves until interrupted, then stops cleanly. The
// seed file holds one object per service, by the service's name:
//   {"time": {"fixedMs": 0}, "profile": {"key": "...", "users": [...]},
//    "storeupdate": {"production": {"game": [...]}}, "login": {"sessionLifetimeSec": 86400},
//    "signin": {"tokenLifetimeSec": 3600}, "eventlog": {"status": 200},
//    "ecpm": {"key": "...", "caps": [{"platform": "android", "adtype": "banner", "geo": "kr", "cap": 0.8}]},
//    "sheets": {"deploymentId": "<72 characters>", "spreadsheets": {"<id>": {"<sheet>": [["a", "b"]]}}},
//    "gifts": {"gifts": [{"userId": "...", "type": "inventory", "itemId": "coin", "itemName": "Coins", "itemCount": 100}]}}
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "peer/core/Peer.h"
#include "peer/ecpm/ECPMService.h"
#include "peer/eventlog/EventLogService.h"
#include "peer/gifts/GiftService.h"
#include "peer/login/LoginService.h"
#include "peer/services/EchoService.h"
#include "peer/solverlog/SolverLogService.h"
#include "peer/services/ProfileService.h"
#include "peer/services/StoreUpdateService.h"
#include "peer/services/TimeService.h"
#include "peer/signin/SignInProviderService.h"
#include "peer/sheets/SheetsService.h"
#include "peer/sync/SyncService.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Usage() {
  std::cerr << "usage: ninefold-peer [--seed FILE.json] [--db FILE.sqlite] [--signin-key FILE] [--max-body BYTES] [--port N] [--udp-port N]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  peer::PeerOptions options;
  options.databasePath = "ninefold-peer.sqlite";
  std::string seedPath;
  peer::SignInProviderOptions signIn;
  signIn.keyPath = "ninefold-peer.signin.key";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    if (arg == "--seed") seedPath = value;
    else if (arg == "--db") options.databasePath = value;
    else if (arg == "--signin-key") signIn.keyPath = value;
    else if (arg == "--max-body") {
      options.limits.maxBodyBytes = static_cast<size_t>(std::strtoull(value.c_str(), nullptr, 10));
      if (options.limits.maxBodyBytes == 0) return Usage();
    }
    else if (arg == "--port") options.port = std::atoi(value.c_str());
    else if (arg == "--udp-port") options.udpPort = std::atoi(value.c_str());
    else return Usage();
  }
  try {
    peer::Peer peer(options);
    peer.Add<peer::TimeService>();
    peer.Add<peer::ProfileService>();
    peer.Add<peer::StoreUpdateService>();
    peer.Add<peer::EchoService>();
    peer.Add<peer::EventLogService>();
    peer.Add<peer::ECPMService>();
    auto& provider = peer.Add<peer::SignInProviderService>(signIn);
    peer::LoginServiceOptions loginOptions;
    loginOptions.signInPublicKey = provider.publicKey();
    auto& login = peer.Add<peer::LoginService>(loginOptions);
    peer.Add<peer::SyncService>(login);
    peer.Add<peer::GiftService>(login);
    peer.Add<peer::SolverLogService>();
    peer.Add<peer::SheetsService>();
    if (!seedPath.empty()) {
      std::ifstream in(seedPath);
      if (!in) {
        std::cerr << "ninefold-peer: cannot read " << seedPath << "\n";
        return 1;
      }
      nlohmann::json seed = nlohmann::json::parse(in);
      for (const auto& service : peer.services())
        if (seed.contains(service->name())) service->Seed(seed[service->name()]);
    }
    peer.Start();
    std::cout << "base URL " << peer.baseUrl() << "\nUDP port " << peer.udpPort() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    peer.Stop();
  } catch (const std::exception& e) {
    std::cerr << "ninefold-peer: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
