#pragma once
// One record of type T kept under a key of a recorder.
#include <optional>
#include <string>

#include "src/foundation/settings/IRecorder.h"

namespace SvcModule::Recorder {

template <class T>
class RecordBase {
 public:
  explicit RecordBase(IRecorder* recorder) : recorder_(recorder) {}
  virtual ~RecordBase() = default;

  virtual std::string Key() const = 0;

  IRecorder* Recorder() const { return recorder_; }
  void SetRecorder(IRecorder* recorder) { recorder_ = recorder; }

  T& Record() {
    if (!record) record = Load();
    return *record;
  }
  virtual void Save() { recorder_->Set<T>(Key(), Record()); }
  virtual T Load() { return recorder_->Get<std::optional<T>>(Key(), std::nullopt).value_or(T()); }

 protected:
  std::optional<T> record;

 private:
  IRecorder* recorder_;
};

}  // namespace SvcModule::Recorder
