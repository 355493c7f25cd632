#pragma once
// Caps how many copies of a clip may sound at once, for the clips its template lists.
#include <string>
#include <vector>

#include "src/foundation/core/SingletonBehaviour.h"

namespace scene {

class SoundMaxChannel : public foundation::SingletonBehaviour<SoundMaxChannel> {
 public:
  struct SoundChannel {
    std::string soundName;
    int maxChannel = 0;  // below 0: no cap
  };
  std::vector<SoundChannel> sounds;

  void Start() override;
};

}  // namespace scene
