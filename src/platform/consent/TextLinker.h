#pragma once
// Opens the page a tapped link names: the labels under its object mark links with link
// tags whose ids (TOS, PrivacyPolicy, Ads, TOS_KR, PrivacyPolicy_KR) name pages of the
// consent settings. A tap outside every link does nothing; an id no page has is logged.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "src/platform/consent/TLConsentSetting.h"

namespace platform {

class TextLinker final : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  std::vector<engine::Ref<engine::ui::Text>> texts;

  void Awake() override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;

  // The page of a link id; none for an id no page has.
  static std::optional<std::string> AddressOf(const std::string& linkId, const TLConsentSetting& setting);
};

}  // namespace platform
