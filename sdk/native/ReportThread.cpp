#include "sdk/native/ReportThread.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>

namespace sdk::native {
namespace {

class Worker {
 public:
  ~Worker() {
    {
      std::lock_guard l(m_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Post(std::function<void()> report) {
    if (!report) return;
    {
      std::lock_guard l(m_);
      if (stopping_) return;
      Start();
      queue_.push_back(std::move(report));
    }
    wake_.notify_all();
  }

  bool WaitIdle(std::chrono::milliseconds limit) {
    std::unique_lock l(m_);
    if (std::this_thread::get_id() == id_) return true;
    return idle_.wait_for(l, limit, [this] { return queue_.empty() && !busy_; });
  }

  std::thread::id Id() {
    std::lock_guard l(m_);
    Start();
    return id_;
  }

 private:
  void Start() {  // with m_ held
    if (thread_.joinable()) return;
    thread_ = std::thread([this] { Loop(); });
    id_ = thread_.get_id();
  }

  void Loop() {
    std::unique_lock l(m_);
    for (;;) {
      wake_.wait(l, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping with nothing left
      auto report = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      l.unlock();
      try {
        report();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "sdk::native report failed: %s\n", e.what());
      } catch (...) {
        std::fprintf(stderr, "sdk::native report failed\n");
      }
      l.lock();
      busy_ = false;
      if (queue_.empty()) idle_.notify_all();
    }
  }

  std::mutex m_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
  std::thread::id id_;
};

Worker& TheWorker() {
  static Worker w;
  return w;
}

}  // namespace

void ReportThread::Post(std::function<void()> report) { TheWorker().Post(std::move(report)); }
bool ReportThread::WaitIdle(std::chrono::milliseconds limit) { return TheWorker().WaitIdle(limit); }
std::thread::id ReportThread::Id() { return TheWorker().Id(); }

}  // namespace sdk::native
