#include "src/foundation/sound/SoundFades.h"

#include <algorithm>

namespace SvcModule::TLSound {

struct SoundFades::Builder::Step {
  enum class Kind { Slide, Pause, Call } kind = Kind::Pause;
  engine::Ref<engine::AudioSource> voice;
  Property property = Property::Volume;
  std::optional<float> from;
  float to = 0;
  double seconds = 0;
  std::function<void()> call;

  float Get() const {
    auto* v = voice.get();
    if (!v) return 0;
    return property == Property::Volume ? v->volume() : v->pitch();
  }
  void Set(float value) const {
    auto* v = voice.get();
    if (!v) return;
    if (property == Property::Volume)
      v->SetVolume(value);
    else
      v->SetPitch(value);
  }
};

struct SoundFades::Running {
  std::string id;
  std::vector<std::shared_ptr<Builder::Step>> steps;
  size_t index = 0;
  double elapsed = 0;  // in the current step
  bool begun = false;  // the current step has taken its start value
  float start = 0;
  bool done = false;
};

SoundFades::Builder::Builder(SoundFades& owner, std::string id) : owner_(owner), id_(std::move(id)) {}

SoundFades::Builder& SoundFades::Builder::Slide(engine::AudioSource* voice, Property property, float to, double seconds,
                                                std::optional<float> from) {
  auto s = std::make_shared<Step>();
  s->kind = Step::Kind::Slide;
  s->voice = voice;
  s->property = property;
  s->to = to;
  s->from = from;
  s->seconds = std::max(0.0, seconds);
  steps_.push_back(std::move(s));
  return *this;
}

SoundFades::Builder& SoundFades::Builder::Pause(double seconds) {
  auto s = std::make_shared<Step>();
  s->seconds = std::max(0.0, seconds);
  steps_.push_back(std::move(s));
  return *this;
}

SoundFades::Builder& SoundFades::Builder::Call(std::function<void()> call) {
  auto s = std::make_shared<Step>();
  s->kind = Step::Kind::Call;
  s->call = std::move(call);
  steps_.push_back(std::move(s));
  return *this;
}

void SoundFades::Builder::Start() {
  auto r = std::make_shared<Running>();
  r->id = id_;
  r->steps = std::move(steps_);
  owner_.running_.push_back(std::move(r));
}

SoundFades::SoundFades(engine::App& app) : app_(app) {
  hook_ = app.AddHook(engine::Phase::Tweens, [this] { Tick(); });
}

SoundFades::~SoundFades() { app_.RemoveHook(hook_); }

int SoundFades::Complete(const std::string& id) {
  int n = 0;
  for (auto& r : running_) {
    if (r->done || r->id != id) continue;
    r->done = true;
    ++n;
    for (size_t i = r->index; i < r->steps.size(); ++i)
      if (r->steps[i]->kind == Builder::Step::Kind::Slide) r->steps[i]->Set(r->steps[i]->to);
  }
  return n;
}

bool SoundFades::IsRunning(const std::string& id) const {
  return std::any_of(running_.begin(), running_.end(), [&](const auto& r) { return !r->done && r->id == id; });
}

void SoundFades::Tick() {
  const double dt = app_.time().deltaTime;
  // A call may start or complete sequences: work on a snapshot.
  auto snapshot = running_;
  for (auto& r : snapshot) {
    double left = dt;
    while (!r->done && r->index < r->steps.size()) {
      auto& step = *r->steps[r->index];
      if (step.kind == Builder::Step::Kind::Call) {
        ++r->index;
        r->begun = false;
        if (step.call) step.call();
        continue;
      }
      if (!r->begun) {
        r->begun = true;
        r->elapsed = 0;
        r->start = step.from ? *step.from : step.Get();
        if (step.kind == Builder::Step::Kind::Slide) step.Set(r->start);
      }
      r->elapsed += left;
      const double t = step.seconds > 0 ? std::min(1.0, r->elapsed / step.seconds) : 1.0;
      if (step.kind == Builder::Step::Kind::Slide)
        step.Set(static_cast<float>(r->start + (step.to - r->start) * t));
      if (t < 1.0) break;
      left = r->elapsed - step.seconds;  // carried into the next step
      ++r->index;
      r->begun = false;
    }
    if (r->index >= r->steps.size()) r->done = true;
  }
  running_.erase(std::remove_if(running_.begin(), running_.end(), [](const auto& r) { return r->done; }), running_.end());
}

}  // namespace SvcModule::TLSound
