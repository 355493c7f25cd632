#include "src/platform/consent/TextLinker.h"

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/consent/TLConsentBehaviour.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

void TextLinker::Awake() {
  for (engine::ui::Text* label : gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) texts.emplace_back(label);
  Debugger::Assert(!texts.empty(), "TextLinker texts is empty");
}

std::optional<std::string> TextLinker::AddressOf(const std::string& linkId, const TLConsentSetting& setting) {
  if (linkId == "TOS") return setting.termsOfServiceURL;
  if (linkId == "PrivacyPolicy") return setting.privacyPolicyURL;
  if (linkId == "Ads") return setting.advertisingPartnersURL;
  if (linkId == "TOS_KR") return setting.termsOfServiceKRURL;
  if (linkId == "PrivacyPolicy_KR") return setting.privacyPolicyKRURL;
  return std::nullopt;
}

void TextLinker::OnPointerClick(engine::ui::PointerEventData& data) {
  std::string linkId;
  bool found = false;
  for (const auto& ref : texts) {
    engine::ui::Text* label = ref.get();
    if (!label) continue;
    const int index = label->FindIntersectingLink(data.position, nullptr);
    if (index < 0 || index >= static_cast<int>(label->links().size())) continue;
    linkId = label->links()[static_cast<size_t>(index)].id;
    found = true;
    break;
  }
  if (!found) return;
  TLConsentBehaviour* consent = TLConsentBehaviour::Instance();
  Debugger::Assert(consent != nullptr, "TextLinker.OnPointerClick setting is null");
  if (!consent) return;
  // A template with a link this table does not know is a content fault: it must not
  // take the tap handler down with it.
  std::optional<std::string> address = AddressOf(linkId, consent->Setting());
  if (!address) {
    Debugger::Error("TextLinker.OnPointerClick : no page for the link id " + linkId);
    return;
  }
  engine::Application::OpenURL(*address);
}

}  // namespace platform
