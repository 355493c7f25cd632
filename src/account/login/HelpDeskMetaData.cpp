#include "src/account/login/HelpDeskMetaData.h"

namespace account {
namespace {
HelpDeskMetaData::Hook& Bound() {
  static HelpDeskMetaData::Hook hook;
  return hook;
}
}  // namespace

void HelpDeskMetaData::Bind(Hook hook) { Bound() = std::move(hook); }

void HelpDeskMetaData::SetCustomMetaData(const std::string& metaKey, const std::string& metaValue) {
  if (Bound()) Bound()(metaKey, metaValue);
}

}  // namespace account
