#include "engine/render/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::DefineAnimation(const std::string& name, float duration, std::vector<std::string> frames) {
  durations_[name] = std::max(0.0f, duration);
  if (frames.empty()) frames_.erase(name);
  else frames_[name] = std::move(frames);
}

void SkeletonAnimation::ShowFrame() {
  if (frames_.empty()) return;
  auto t = tracks_.find(0);
  if (t == tracks_.end()) return;
  auto f = frames_.find(t->second.current.name);
  if (f == frames_.end()) return;
  const std::vector<std::string>& frames = f->second;
  const float d = AnimationDuration(t->second.current.name);
  size_t i = frames.size() - 1;
  if (!t->second.done && d > 0)
    i = std::min(i, static_cast<size_t>(std::fmod(t->second.time, d) / d * static_cast<float>(frames.size())));
  spriteName = frames[i];
}

float SkeletonAnimation::AnimationDuration(const std::string& name) const {
  auto it = durations_.find(name);
  return it == durations_.end() ? -1.0f : it->second;
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  if (!HasAnimation(name)) {
    Console::LogError("SkeletonAnimation: no animation named \"" + name + "\"");
    return false;
  }
  Track& t = tracks_[track];
  t.current = {name, loop, 0};
  t.time = 0;
  t.done = false;
  t.queue.clear();
  if (track == 0) ShowFrame();
  return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!HasAnimation(name)) {
    Console::LogError("SkeletonAnimation: no animation named \"" + name + "\"");
    return false;
  }
  auto it = tracks_.find(track);
  if (it == tracks_.end() || it->second.current.name.empty()) return SetAnimation(track, name, loop);
  it->second.queue.push_back({name, loop, std::max(0.0f, delay)});
  return true;
}

void SkeletonAnimation::ClearTrack(int track) { tracks_.erase(track); }

std::string SkeletonAnimation::CurrentAnimation(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? std::string() : it->second.current.name;
}

float SkeletonAnimation::TrackTime(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? 0.0f : it->second.time;
}

bool SkeletonAnimation::IsComplete(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() || it->second.done;
}

int SkeletonAnimation::AddCompleteListener(std::function<void(const std::string&)> fn) {
  if (!fn) return -1;
  listeners_.emplace_back(nextListener_, std::move(fn));
  return nextListener_++;
}

void SkeletonAnimation::RemoveCompleteListener(int id) {
  std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

void SkeletonAnimation::Complete(int track, const std::string& name) {
  if (track != 0) return;
  auto copy = listeners_;  // a listener may add or remove listeners
  for (auto& [id, fn] : copy) fn(name);
}

void SkeletonAnimation::Update() { Advance(static_cast<float>(Time::deltaTime()) * timeScale); }

void SkeletonAnimation::Advance(float dt) {
  if (!(dt > 0)) return;
  std::vector<int> ids;
  for (auto& [id, t] : tracks_) ids.push_back(id);
  for (int id : ids) {
    auto it = tracks_.find(id);
    if (it == tracks_.end() || it->second.current.name.empty()) continue;
    Track* t = &it->second;
    float remaining = dt;
    // One animation ending may start the next within the same step; cap the work.
    for (int guard = 0; guard < 64 && remaining > 0; ++guard) {
      float duration = AnimationDuration(t->current.name);
      if (t->done) {
        if (t->queue.empty()) break;
        Entry next = t->queue.front();
        t->queue.pop_front();
        t->current = next;
        t->time = 0;
        t->done = false;
        continue;
      }
      if (duration <= 0) {  // an instant animation completes at once
        t->done = !t->current.loop;
        std::string name = t->current.name;
        Complete(id, name);
        it = tracks_.find(id);
        if (it == tracks_.end()) break;
        t = &it->second;
        if (t->current.loop) break;
        continue;
      }
      float toEnd = duration - std::fmod(t->time, duration);
      if (remaining < toEnd) {
        t->time += remaining;
        remaining = 0;
        break;
      }
      t->time += toEnd;
      remaining -= toEnd;
      std::string name = t->current.name;
      if (!t->current.loop) t->done = true;
      else if (!t->queue.empty() && t->time >= duration + t->queue.front().delay - 1e-6f) t->done = true;
      Complete(id, name);
      it = tracks_.find(id);  // a listener may have cleared the track
      if (it == tracks_.end()) break;
      t = &it->second;
    }
  }
  ShowFrame();
}

float SkeletonAnimation::Pulse() const {
  auto it = tracks_.find(0);
  if (it == tracks_.end() || it->second.current.name.empty() || it->second.done) return 1.0f;
  float d = AnimationDuration(it->second.current.name);
  if (d <= 0) return 1.0f;
  return 1.0f + 0.04f * std::sin(2 * kPi * it->second.time / d);
}

}  // namespace engine
