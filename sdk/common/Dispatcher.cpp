#include "sdk/common/Dispatcher.h"

#include "engine/core/Console.h"
#include "engine/core/ExceptionText.h"
#include "engine/task/MainThread.h"

namespace sdk {

const char* DeliveryName(Delivery d) {
  switch (d) {
    case Delivery::Inline: return "Inline";
    case Delivery::Worker: return "Worker";
    case Delivery::MainQueue: return "MainQueue";
    case Delivery::Held: return "Held";
  }
  return "?";
}

Dispatcher::Dispatcher(Delivery delivery) : delivery_(delivery) {}

Dispatcher::~Dispatcher() { Shutdown(); }

void Dispatcher::SetDelivery(Delivery delivery) {
  std::lock_guard l(m_);
  delivery_ = delivery;
}

Delivery Dispatcher::delivery() const {
  std::lock_guard l(m_);
  return delivery_;
}

void Dispatcher::Run(const Report& report) {
  try {
    report();
  } catch (...) {
    engine::Console::LogException("sdk: a report's callback failed: " +
                                  engine::DescribeException(std::current_exception()));
  }
}

void Dispatcher::Deliver(Report report) {
  if (!report) return;
  Delivery how;
  {
    std::lock_guard l(m_);
    if (stopped_ || stopping_) {
      engine::Console::LogWarning("sdk: a report after shutdown was dropped");
      return;
    }
    how = delivery_;
    if (how == Delivery::Held) {
      held_.push_back(std::move(report));
      return;
    }
  }
  switch (how) {
    case Delivery::Inline: Run(report); break;
    case Delivery::Worker: Enqueue(std::move(report)); break;
    case Delivery::MainQueue: engine::MainThread::Post([r = std::move(report)] { Run(r); }); break;
    case Delivery::Held: break;
  }
}

size_t Dispatcher::HeldCount() const {
  std::lock_guard l(m_);
  return held_.size();
}

size_t Dispatcher::ReleaseHeld(Delivery how) {
  std::deque<Report> batch;
  {
    std::lock_guard l(m_);
    batch.swap(held_);
  }
  for (auto& report : batch) {
    switch (how) {
      case Delivery::Worker: Enqueue(std::move(report)); break;
      case Delivery::MainQueue: engine::MainThread::Post([r = std::move(report)] { Run(r); }); break;
      case Delivery::Inline:
      case Delivery::Held: Run(report); break;
    }
  }
  return batch.size();
}

size_t Dispatcher::DropHeld() {
  std::deque<Report> dropped;
  {
    std::lock_guard l(m_);
    dropped.swap(held_);
  }
  return dropped.size();
}

void Dispatcher::EnsureWorker() {
  if (worker_.joinable() || stopped_) return;
  worker_ = std::thread([this] { WorkerLoop(); });
  workerId_ = worker_.get_id();
}

void Dispatcher::Enqueue(Report report) {
  std::lock_guard l(m_);
  if (stopped_) {
    engine::Console::LogWarning("sdk: a report after shutdown was dropped");
    return;
  }
  EnsureWorker();
  queue_.push_back(std::move(report));
  wake_.notify_one();
}

void Dispatcher::WorkerLoop() {
  std::unique_lock l(m_);
  for (;;) {
    wake_.wait(l, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping, and everything queued has run
    Report report = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    l.unlock();
    Run(report);
    report = nullptr;  // whatever it captured goes before the worker counts as idle
    l.lock();
    running_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

bool Dispatcher::WaitIdle(std::chrono::milliseconds limit) {
  std::unique_lock l(m_);
  if (std::this_thread::get_id() == workerId_) return true;
  return idle_.wait_for(l, limit, [this] { return queue_.empty() && !running_; });
}

std::thread::id Dispatcher::WorkerThreadId() {
  std::lock_guard l(m_);
  EnsureWorker();
  return workerId_;
}

bool Dispatcher::OnWorker() const {
  std::lock_guard l(m_);
  return workerId_ != std::thread::id() && std::this_thread::get_id() == workerId_;
}

void Dispatcher::Shutdown() {
  std::thread worker;
  {
    std::lock_guard l(m_);
    if (stopped_) return;
    stopping_ = true;
    held_.clear();
    wake_.notify_all();
    worker = std::move(worker_);
  }
  if (worker.joinable()) {
    if (worker.get_id() == std::this_thread::get_id()) {
      // A stand-in torn down from inside one of its own reports cannot wait for itself.
      engine::Console::LogError("sdk: a stand-in was shut down from its own worker; its thread is left to end alone");
      worker.detach();
    } else {
      worker.join();
    }
  }
  std::lock_guard l(m_);
  stopped_ = true;
}

}  // namespace sdk
