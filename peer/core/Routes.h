#pragma once
// The routes of one service on the peer's server. Patterns are httplib's regular
// expressions over the path; a HEAD request answers through the GET route.
#include <functional>
#include <string>

#include "peer/core/Call.h"

namespace peer {

class HttpServer;
class Service;
class Peer;

class Routes {
 public:
  using Handler = std::function<void(Call&)>;

  Routes(Peer& peer, HttpServer& server, Service& service) : peer_(peer), server_(server), service_(service) {}

  void Get(const std::string& pattern, Handler handler);
  void Post(const std::string& pattern, Handler handler);
  void Put(const std::string& pattern, Handler handler);
  void Patch(const std::string& pattern, Handler handler);
  void Delete(const std::string& pattern, Handler handler);
  void Options(const std::string& pattern, Handler handler);
  // Every verb the server parses.
  void Any(const std::string& pattern, Handler handler);

 private:
  std::function<void(const httplib::Request&, httplib::Response&)> Wrap(Handler handler);

  Peer& peer_;
  HttpServer& server_;
  Service& service_;
};

}  // namespace peer
