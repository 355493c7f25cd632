#pragma once
// A service of a peer: one class with its routes, its tables and the requests it saw.
// A new service derives from this, names itself, makes its tables, adds its routes and,
// for the program, reads its part of the seed file:
//
//   class GiftService : public peer::Service {
//    public:
//     GiftService() : Service("gifts") {}
//     void CreateTables(Database& db) override { db.Exec("CREATE TABLE gifts (...)"); }
//     void AddRoutes(Routes& routes) override {
//       routes.Post("/api/gifts/list", [this](Call& call) { ... call.Json(200, ...); });
//     }
//     void Seed(const nlohmann::json& part) override { ... }
//   };
//   peer.Add<GiftService>();
//
// Every route logs its request in requests() and obeys controls() before the handler runs.
#include <nlohmann/json.hpp>
#include <string>

#include "peer/core/RequestLog.h"
#include "peer/core/ServiceControls.h"

namespace peer {

class Database;
class Routes;
class Peer;

class Service {
 public:
  explicit Service(std::string name) : name_(std::move(name)) {}
  virtual ~Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  const std::string& name() const { return name_; }
  RequestLog& requests() { return requests_; }
  ServiceControls& controls() { return controls_; }

  // Called once when the service is added to its peer.
  virtual void CreateTables(Database& /*db*/) {}
  // Called once when the peer starts.
  virtual void AddRoutes(Routes& routes) = 0;
  // The service's object of the program's seed file.
  virtual void Seed(const nlohmann::json& /*part*/) {}
  // A datagram on the peer's UDP socket: true with `reply` set to answer it. Services are
  // asked in the order they were added; the first that takes it answers.
  virtual bool OnDatagram(const std::string& /*datagram*/, std::string& /*reply*/) { return false; }

 protected:
  Database& database() const { return *database_; }
  // Puts a datagram that arrived for this service into requests() (method "UDP").
  void LogDatagram(const std::string& datagram);

 private:
  friend class Peer;
  std::string name_;
  RequestLog requests_;
  ServiceControls controls_;
  Database* database_ = nullptr;
  Peer* peer_ = nullptr;
};

}  // namespace peer
