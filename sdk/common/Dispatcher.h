#pragma once
// How a stand-in delivers its reports (callbacks, completion events). A phone SDK calls
// back on a thread of its own choosing; the platform code must cope with each choice, so
// tests pick one per stand-in:
//   Inline    - inside the call that caused it, on the caller's thread;
//   Worker    - on the stand-in's own worker thread, in the order they were made;
//   MainQueue - posted to the engine's main-thread queue, run at its next drain;
//   Held      - kept until the test releases them (an SDK that has not answered yet).
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace sdk {

enum class Delivery { Inline, Worker, MainQueue, Held };

const char* DeliveryName(Delivery d);

class Dispatcher {
 public:
  using Report = std::function<void()>;

  explicit Dispatcher(Delivery delivery = Delivery::Worker);
  ~Dispatcher();
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  void SetDelivery(Delivery delivery);
  Delivery delivery() const;

  // Delivers `report` as the current mode says. A report that throws is logged; the
  // others still run. After Shutdown reports are dropped with a warning.
  void Deliver(Report report);

  size_t HeldCount() const;
  // Delivers the held reports, oldest first, the way `how` says (Held counts as Inline).
  // Returns how many were released.
  size_t ReleaseHeld(Delivery how = Delivery::Inline);
  // Forgets the held reports unrun; returns how many.
  size_t DropHeld();

  // Blocks until the worker has run everything queued to it; false when `limit` passed
  // first. Answers true at once when called on the worker itself.
  bool WaitIdle(std::chrono::milliseconds limit = std::chrono::seconds(5));
  // The worker thread's id (it starts on first use, so this starts it).
  std::thread::id WorkerThreadId();
  bool OnWorker() const;

  // Runs what is queued to the worker, stops it and drops the held reports.
  void Shutdown();

 private:
  static void Run(const Report& report);
  void EnsureWorker();  // with m_ held
  void WorkerLoop();
  void Enqueue(Report report);

  mutable std::mutex m_;
  std::condition_variable wake_, idle_;
  Delivery delivery_;
  std::deque<Report> queue_, held_;
  bool running_ = false;  // the worker is inside a report
  bool stopping_ = false, stopped_ = false;
  std::thread worker_;
  std::thread::id workerId_;
};

}  // namespace sdk
