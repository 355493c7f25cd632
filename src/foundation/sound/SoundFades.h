#pragma once
// Volume and pitch slides of voices, grouped in sequences with text ids: an ordered list
// of steps (a slide of one voice over a time, a pause, a call), stepped in the App's
// tween phase in scaled time. Completing an id puts every slide still to come at its end
// value and skips the calls still pending.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Ref.h"

namespace SvcModule::TLSound {

class SoundFades : public engine::AppService {
 public:
  enum class Property { Volume, Pitch };

  class Builder {
   public:
    // Slides from the value the voice has when the step begins, or from `from`.
    Builder& Slide(engine::AudioSource* voice, Property property, float to, double seconds,
                   std::optional<float> from = std::nullopt);
    Builder& Pause(double seconds);
    Builder& Call(std::function<void()> call);
    void Start();

   private:
    friend class SoundFades;
    struct Step;
    Builder(SoundFades& owner, std::string id);
    SoundFades& owner_;
    std::string id_;
    std::vector<std::shared_ptr<Step>> steps_;
  };

  explicit SoundFades(engine::App& app);
  ~SoundFades() override;

  static SoundFades& Current() { return engine::App::Current().Service<SoundFades>(); }

  Builder Sequence(const std::string& id) { return Builder(*this, id); }
  // Ends every sequence with this id at once (slides land on their end values, pending
  // calls are skipped); returns how many there were.
  int Complete(const std::string& id);
  bool IsRunning(const std::string& id) const;

 private:
  struct Running;
  void Tick();

  engine::App& app_;
  int hook_ = 0;
  std::vector<std::shared_ptr<Running>> running_;
};

}  // namespace SvcModule::TLSound
