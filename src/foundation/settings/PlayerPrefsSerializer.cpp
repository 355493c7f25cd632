#include "src/foundation/settings/PlayerPrefsSerializer.h"

#include "src/foundation/core/TypeNames.h"

namespace foundation {

std::vector<PlayerPrefsSerializer::Surrogate>& PlayerPrefsSerializer::chain() {
  static std::vector<Surrogate> surrogates;
  return surrogates;
}

void PlayerPrefsSerializer::handleNonSerializable(bool) {
  chain() = {[](const std::type_info& type) -> std::optional<Json> {
    SvcPlatform::Diagnostics::Debugger::Warning("PlayerPrefsSerializer : " + foundation::FullTypeName(type) +
                                                " is not serializable; stored as null");
    return Json(nullptr);
  }};
}

std::string PlayerPrefsSerializer::FullTypeName(const std::type_info& type) { return foundation::FullTypeName(type); }

}  // namespace foundation
