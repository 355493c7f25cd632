#include "src/account/sync/DataConverterBase.h"

#include <stdexcept>

#include "src/foundation/core/Debugger.h"

namespace account::sync {

std::string DataConverterBase::DataKey(const std::string& converterKey, int32_t index) {
  return index == -1 ? converterKey : converterKey + "@" + std::to_string(index);
}

DataObjectPtr DataConverterBase::SetAdditionalInfo(DataObjectPtr object, int32_t index) const {
  if (!object) throw std::runtime_error("converter " + Key() + " gave no data object");
  object->Key = DataKey(Key(), index);
  object->Index = index;
  object->ConverterKey = Key();
  return object;
}

DataObjectPtr DataConverterBase::LoadFromClientWithSetAdditionalInfo(int32_t index) {
  return SetAdditionalInfo(LoadFromClient(index), index);
}

DataObjectPtr DataConverterBase::LoadFromJsonStrWithSetAdditionalInfo(const std::string& jsonStr, int32_t index) {
  SvcPlatform::Diagnostics::Debugger::Assert(
      !jsonStr.empty(), "DataConverterBase.LoadFromJsonStrWithSetAdditionalInfo jsonStr instance is null or empty");
  return SetAdditionalInfo(LoadFromJsonStr(jsonStr), index);
}

}  // namespace account::sync
