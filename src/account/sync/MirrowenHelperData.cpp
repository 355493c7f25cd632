// The registry of data converters: building, encoding, decoding and writing the objects.
#include <charconv>
#include <stdexcept>

#include "src/account/sync/MirrowenHelper.h"
#include "src/account/sync/MirrowenHelperState.h"
#include "src/foundation/core/Debugger.h"

namespace account::sync {

using detail::S;
using SvcPlatform::Diagnostics::Debugger;

void MirrowenHelper::AddDataConverter(DataConverterPtr dataConverter) {
  Debugger::Assert(dataConverter != nullptr, "MirrowenHelper.AddDataConverter dataConverter is null");
  if (!dataConverter) return;
  const std::string key = dataConverter->Key();
  if (!S().dataConverters.emplace(key, std::move(dataConverter)).second)
    Debugger::LogError("MirrowenHelper.AddDataConverter : a converter is registered under " + key + " already");
}

DataConverterPtr MirrowenHelper::FindConverter(const std::string& key) {
  auto it = S().dataConverters.find(key);
  return it == S().dataConverters.end() ? nullptr : it->second;
}

bool MirrowenHelper::IsDataObjectReady() {
  for (const auto& [key, converter] : S().dataConverters)
    if (!converter->IsReadyToSync()) {
      Debugger::Log("Mirrowen :: " + key + " is false");
      return false;
    }
  return true;
}

std::optional<DataObjectMap> MirrowenHelper::GetAllClientDataObjects() {
  DataObjectMap out;
  try {
    for (const auto& [key, converter] : S().dataConverters)
      for (int32_t index : converter->GetAllClientDataIndices()) {
        DataObjectPtr object = converter->LoadFromClientWithSetAdditionalInfo(index);
        if (!out.emplace(object->Key, object).second) throw std::runtime_error("data key met twice : " + object->Key);
      }
  } catch (const std::exception& e) {
    // A device copy that cannot be read whole is no copy to write anywhere.
    Debugger::LogError(std::string("MirrowenHelper : GetAllClientDataObjects exception ") + e.what());
    return std::nullopt;
  }
  return out;
}

TextMap MirrowenHelper::SerializeAllClientData() {
  TextMap out;
  for (const auto& [key, object] : GetAllClientDataObjects().value_or(DataObjectMap{})) out.emplace(key, object->ToJsonStr());
  return out;
}

int32_t MirrowenHelper::GetAllDataKeyCounts() {
  int32_t count = 0;
  for (const auto& [key, converter] : S().dataConverters)
    count += static_cast<int32_t>(converter->GetAllClientDataIndices().size());
  return count;
}

std::optional<DataObjectMap> MirrowenHelper::DeserializeWithDataObjects(const std::optional<TextMap>& jsonDatas) {
  Debugger::Assert(jsonDatas.has_value(), "MirrowenHelper.ConvertJsonDataToDataObject jsonDatas is null");
  if (!jsonDatas) return std::nullopt;
  DataObjectMap out;
  for (const auto& [key, text] : *jsonDatas)
    if (DataObjectPtr object = ConvertJsonDataToDataObject(key, text)) out.emplace(object->Key, object);
  return out;
}

DataObjectPtr MirrowenHelper::ConvertJsonDataToDataObject(const std::string& dataKey, const std::string& jsonStr) {
  Debugger::Assert(!dataKey.empty(), "MirrowenHelper.ConvertJsonDataToDataObject dataKey is null or empty");
  Debugger::Assert(!jsonStr.empty(), "MirrowenHelper.ConvertJsonDataToDataObject jsonStr is null or empty");
  try {
    if (DataConverterPtr converter = FindConverter(dataKey)) return converter->LoadFromJsonStrWithSetAdditionalInfo(jsonStr, -1);
    const size_t at = dataKey.find('@');
    if (at == std::string::npos) return nullptr;
    DataConverterPtr converter = FindConverter(dataKey.substr(0, at));
    if (!converter) return nullptr;
    const size_t end = dataKey.find('@', at + 1);
    const std::string indexText = dataKey.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    int32_t index = 0;
    const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (indexText.empty() || parsed.ec != std::errc() || parsed.ptr != indexText.data() + indexText.size())
      throw std::invalid_argument("the index of " + dataKey + " is not a number");
    return converter->LoadFromJsonStrWithSetAdditionalInfo(jsonStr, index);
  } catch (const std::exception& e) {
    Debugger::Assert(false, std::string("MirrowenHelper.ConvertJsonDataToDataObject exception ") + e.what());
    Debugger::LogError(std::string("MirrowenHelper : ConvertJsonDataToDataObject exception ") + e.what());
    return nullptr;
  }
}

void MirrowenHelper::ClearDataBeforeSaveToClient(const DataObjectMap& serverDataObjects) {
  for (const auto& [key, converter] : S().dataConverters) converter->ClearDataBeforeSaveToClient(serverDataObjects);
}

void MirrowenHelper::SaveToClient(const std::optional<DataObjectMap>& dataObjects) {
  if (!dataObjects) {
    Debugger::Log("SaveToClient :: dataObjects is null");
    return;
  }
  ClearDataBeforeSaveToClient(*dataObjects);
  for (const auto& [key, object] : *dataObjects)
    if (DataConverterPtr converter = FindConverter(object->ConverterKey)) converter->SaveToClient(object);
  // What was waiting to go up has just been replaced by the server's copy.
  ClearPending();
}

}  // namespace account::sync
