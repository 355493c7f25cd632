#pragma once
// Something that answers the back key when it is the newest listener of EscapeButtonHandler.
namespace SvcModule::Core {

class IEscapeListener {
 public:
  virtual ~IEscapeListener() = default;
  virtual void OnEscape() = 0;
};

}  // namespace SvcModule::Core
