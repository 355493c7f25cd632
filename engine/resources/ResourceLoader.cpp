#include "engine/resources/ResourceLoader.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/core/Console.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
constexpr int kLoaderHookOrder = -500;  // after input, before updates
}

// ---- ResourceRequest ----

const std::string& ResourceRequest::name() const {
  static const std::string none;
  return state_ ? state_->name : none;
}
bool ResourceRequest::isDone() const { return !state_ || state_->done; }
bool ResourceRequest::failed() const { return !state_ || (state_->done && state_->failed); }
float ResourceRequest::progress() const {
  if (!state_ || state_->done) return 1.0f;
  if (state_->total == 0) return 0.0f;
  return std::min(0.99f, static_cast<float>(state_->content.size()) / static_cast<float>(state_->total));
}
std::optional<std::string> ResourceRequest::text() const {
  if (!state_ || !state_->done || state_->failed) return std::nullopt;
  return state_->content;
}
std::optional<std::vector<uint8_t>> ResourceRequest::bytes() const {
  if (!state_ || !state_->done || state_->failed) return std::nullopt;
  return std::vector<uint8_t>(state_->content.begin(), state_->content.end());
}
void ResourceRequest::OnCompleted(std::function<void(const ResourceRequest&)> fn) const {
  if (!fn) return;
  if (isDone()) {
    fn(*this);
    return;
  }
  state_->completed.push_back(std::move(fn));
}

// ---- ResourceLoader ----

ResourceLoader::ResourceLoader(App& app) : app_(app) {
  hook_ = app_.AddHook(Phase::Input, [this] { Step(); }, kLoaderHookOrder);
}

ResourceLoader::~ResourceLoader() { app_.RemoveHook(hook_); }

ResourceRequest ResourceLoader::Start(const std::string& name) {
  auto s = std::make_shared<ResourceRequest::State>();
  s->name = name;
  s->path = Resources::Resolve(name);
  if (s->path.empty()) {
    Console::LogError("Resources.LoadAsync: resource not found: " + name);
    s->failed = true;
  } else {
    std::error_code ec;
    auto size = std::filesystem::file_size(s->path, ec);
    s->total = ec ? 0 : static_cast<size_t>(size);
    s->in = std::make_unique<std::ifstream>(s->path, std::ios::binary);
    if (!*s->in) {
      Console::LogError("Resources.LoadAsync: cannot read resource " + name);
      s->failed = true;
    }
  }
  pending_.push_back(s);  // even a failed load ends on a later frame, like a found one
  return ResourceRequest(s);
}

void ResourceLoader::Finish(const std::shared_ptr<ResourceRequest::State>& s) {
  s->in.reset();
  s->done = true;
  auto listeners = std::move(s->completed);
  s->completed.clear();
  ResourceRequest req(s);
  for (auto& fn : listeners) {
    try {
      fn(req);
    } catch (const std::exception& e) {
      Console::LogException("Resources.LoadAsync: completion of " + s->name + " failed: " + e.what());
    }
  }
}

void ResourceLoader::Step() {
  if (pending_.empty()) return;
  auto batch = pending_;  // completions may start new loads; those wait a frame
  std::vector<std::shared_ptr<ResourceRequest::State>> finished;
  for (auto& s : batch) {
    if (!s->failed) {
      char buf[64 * 1024];
      size_t budget = kBytesPerFrame;
      while (budget > 0 && *s->in) {
        s->in->read(buf, static_cast<std::streamsize>(std::min(sizeof buf, budget)));
        auto got = static_cast<size_t>(s->in->gcount());
        s->content.append(buf, got);
        budget -= std::min(budget, got);
        if (got == 0) break;
      }
      if (*s->in) continue;  // more next frame
      if (s->in->bad()) {
        Console::LogError("Resources.LoadAsync: reading resource " + s->name + " failed");
        s->failed = true;
        s->content.clear();
      }
    }
    finished.push_back(s);
  }
  std::erase_if(pending_, [&](auto& s) { return std::find(finished.begin(), finished.end(), s) != finished.end(); });
  for (auto& s : finished) Finish(s);
}

}  // namespace engine
