#pragma once
// Faults any service can be told to put on its next requests. Any thread.
#include <mutex>
#include <string>

namespace peer {

class ServiceControls {
 public:
  enum class Fault { None, Fail, Hang, Garble };

  // The next `count` requests answer `status` with `body`.
  void FailNext(int count, int status = 500, std::string body = "peer: failure on request");
  // The next `count` requests get no answer: held until the client leaves or the peer
  // stops, then closed.
  void HangNext(int count);
  // The next `count` answers have their body bytes scrambled.
  void GarbleNext(int count);
  void Reset();

  // Used by the routes: takes the fault of one request.
  Fault Take(int& status, std::string& body);

 private:
  std::mutex m_;
  int fail_ = 0, hang_ = 0, garble_ = 0;
  int failStatus_ = 500;
  std::string failBody_;
};

// What a garbled answer carries: every byte changed, the length kept.
std::string Garble(std::string body);

}  // namespace peer
