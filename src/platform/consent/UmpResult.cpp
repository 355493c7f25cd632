#include "src/platform/consent/UmpResult.h"

namespace platform {

const char* UmpStatusTypeName(UmpStatusType status) {
  switch (status) {
    case UmpStatusType::NoInstance: return "NoInstance";
    case UmpStatusType::BeforeLoad: return "BeforeLoad";
    case UmpStatusType::UpdateError: return "UpdateError";
    case UmpStatusType::LoadError: return "LoadError";
    case UmpStatusType::ShowError: return "ShowError";
    case UmpStatusType::NotRequired: return "NotRequired";
    case UmpStatusType::Obtained: return "Obtained";
    case UmpStatusType::ReadyToShow: return "ReadyToShow";
    case UmpStatusType::Agreed: return "Agreed";
    case UmpStatusType::Rejected: return "Rejected";
  }
  return "?";
}

}  // namespace platform
