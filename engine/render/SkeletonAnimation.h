#pragma once
// Stand-in for a skeletal-animation player: named animations with durations, played on
// tracks, with completion events on track 0. It has no bones; it draws one sprite
// that breathes a little while an animation runs.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SkeletonAnimation : public Renderer {
 public:
  std::string collection, spriteName;  // what is drawn
  Vec2 size{0, 0};                     // world units; zero: the sprite's own size
  float timeScale = 1;

  void SetSprite(const std::string& collectionName, const std::string& name) {
    collection = collectionName;
    spriteName = name;
  }

  // With `frames`, the animation draws those sprites in turn, evenly over each cycle,
  // while it plays on track 0, and keeps the last once it has ended; without, the drawn
  // `spriteName` is left as it is set.
  void DefineAnimation(const std::string& name, float duration, std::vector<std::string> frames = {});
  bool HasAnimation(const std::string& name) const { return durations_.count(name) != 0; }
  float AnimationDuration(const std::string& name) const;  // -1 when unknown

  // Starts `name` on `track` at once, dropping what was queued there. An unknown name
  // logs an error and changes nothing (false).
  bool SetAnimation(int track, const std::string& name, bool loop);
  // Plays `name` after the current one ends (or `delay` seconds after, when looping).
  bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks() { tracks_.clear(); }
  std::string CurrentAnimation(int track = 0) const;
  float TrackTime(int track = 0) const;
  bool IsComplete(int track = 0) const;

  // Called with the animation's name each time the animation on track 0 completes
  // (every cycle of a looping one).
  int AddCompleteListener(std::function<void(const std::string&)> fn);
  void RemoveCompleteListener(int id);

  void Update() override;
  void Advance(float dt);
  // 1 at rest; the drawn sprite is scaled by this.
  float Pulse() const;

 private:
  struct Entry {
    std::string name;
    bool loop = false;
    float delay = 0;
  };
  struct Track {
    Entry current;
    float time = 0;
    bool done = false;
    std::deque<Entry> queue;
  };
  void Complete(int track, const std::string& name);
  void ShowFrame();

  std::map<std::string, float> durations_;
  std::map<std::string, std::vector<std::string>> frames_;
  std::map<int, Track> tracks_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners_;
  int nextListener_ = 1;
};

}  // namespace engine
