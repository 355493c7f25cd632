#pragma once
// What the game hands the sync client for each part of its save data: it turns the
// game's data into data objects and writes server objects back into the game.
//
// Data key: the converter key for index -1, else "<key>@<index>" (gamedata@2). A key is
// made of letters, digits and underscores.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/account/sync/OrderedMap.h"

#include "src/account/sync/DataObjectBase.h"

namespace account::sync {

// Data objects by data key, in insertion order.
using DataObjectMap = OrderedMap<DataObjectPtr>;

class DataConverterBase {
 public:
  virtual ~DataConverterBase() = default;

  virtual std::string Key() const = 0;
  virtual bool IsReadyToSync() const = 0;
  // A new object of the game's current data for that index; never none.
  virtual DataObjectPtr LoadFromClient(int32_t index) = 0;
  // Once per write of server data, before any object is written, with all server objects.
  virtual void ClearDataBeforeSaveToClient(const DataObjectMap& serverDataObjects) = 0;
  virtual void SaveToClient(const DataObjectPtr& data) = 0;
  // A new object parsed from the text its ToJsonStr made; throws when it cannot.
  virtual DataObjectPtr LoadFromJsonStr(const std::string& jsonStr) = 0;
  virtual std::vector<int32_t> GetAllClientDataIndices() const { return {-1}; }

  // The object with its data key, index and converter key set.
  DataObjectPtr LoadFromClientWithSetAdditionalInfo(int32_t index);
  DataObjectPtr LoadFromJsonStrWithSetAdditionalInfo(const std::string& jsonStr, int32_t index);

  static std::string DataKey(const std::string& converterKey, int32_t index);

 protected:
  DataConverterBase() = default;

 private:
  DataObjectPtr SetAdditionalInfo(DataObjectPtr object, int32_t index) const;
};

using DataConverterPtr = std::shared_ptr<DataConverterBase>;

}  // namespace account::sync
