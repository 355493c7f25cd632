#include "src/game/scenes/popups/OptionsSwitch.h"

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/Root.h"

namespace game {

Data::OptionsRecord* OptionsSwitch::Record() {
  auto data = Root::Data();
  return data && data->options ? &data->options->record() : nullptr;
}

void OptionsSwitch::Save() {
  if (auto data = Root::Data(); data && data->options) data->options->SaveContext();
}

void OptionsSwitch::FlipMusic() {
  if (Data::OptionsRecord* options = Record()) {
    options->bgm = !options->bgm;
    Save();
  }
  if (Director* director = Director::InstanceIfAny()) director->BGMSetting();
}

void OptionsSwitch::FlipEffects() {
  if (Data::OptionsRecord* options = Record()) {
    options->sfx = !options->sfx;
    Save();
  }
  if (Director* director = Director::InstanceIfAny()) director->SFXSetting();
  else if (const Data::OptionsRecord* now = Record()) SvcModule::TLSound::TLSoundHelper::SetEnableSFX(now->sfx);
}

}  // namespace game
