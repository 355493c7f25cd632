#include "src/platform/consent/ConsentWindow.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/ext/StringFormat.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

void ConsentWindow::Show() { gameObject()->SetActive(true); }

void ConsentWindow::Hide() { gameObject()->SetActive(false); }

std::string ConsentWindow::Format(std::string text, const std::string& value) {
  return SvcModule::Utility::StringFormat::Format(text, {value});
}

void ConsentWindow::FormatLabel(engine::ui::Text* label, const TLConsentSetting& setting, const char* what) {
  Debugger::Assert(label != nullptr, std::string(what) + " is null");
  if (label) label->SetText(Format(label->text(), setting.companyDisplayName));
}

void ConsentWindow::SetStartButton(engine::ui::Image* image, const std::vector<engine::ui::UISprite>& sprites,
                                   bool enabled, const char* what) {
  Debugger::Assert(image != nullptr, std::string(what) + " start button image is null");
  Debugger::Assert(sprites.size() >= 2, std::string(what) + " button sprites are missing");
  if (!image) return;
  if (sprites.size() >= 2) image->SetSprite(sprites[enabled ? 1 : 0]);
  if (auto* button = image->GetComponent<engine::ui::Button>()) button->SetInteractable(enabled);
}

}  // namespace platform
