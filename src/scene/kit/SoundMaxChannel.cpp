#include "src/scene/kit/SoundMaxChannel.h"

#include "src/foundation/sound/TLSoundHelper.h"

namespace scene {

void SoundMaxChannel::Start() {
  for (const auto& s : sounds)
    if (s.maxChannel >= 0) SvcModule::TLSound::TLSoundHelper::SetMaxChannelForClip(s.soundName, s.maxChannel);
}

}  // namespace scene
