#pragma once
// Markers from which the composition root is built: a receiver (a static property or a
// static method) says in which start-up phases it takes the provided instances.
#include <cstdint>
#include <vector>

namespace SvcModule::Thornback {

// 0 to 4 are the engine's start-up phases in the engine's own numbering.
enum class ReceiveInterfaceLoadType : int32_t {
  InitializeOnLoad = -1,
  AfterSceneLoad = 0,
  BeforeSceneLoad = 1,
  AfterAssembliesLoaded = 2,
  BeforeSplashScreen = 3,
  SubsystemRegistration = 4,
};

enum class ReceiveInterfaceAssignType : int32_t { DefaultOrOne = 0, MustExist = 1, UseHighestOrder = 2 };

class AbstractReceiveInterfaceAttribute {
 public:
  explicit AbstractReceiveInterfaceAttribute(std::vector<ReceiveInterfaceLoadType> loadTypes)
      : loadTypes(std::move(loadTypes)) {}
  virtual ~AbstractReceiveInterfaceAttribute() = default;
  std::vector<ReceiveInterfaceLoadType> loadTypes;
};

// On a static property that is given the provided instance.
class ReceiveInterfaceAttribute : public AbstractReceiveInterfaceAttribute {
 public:
  explicit ReceiveInterfaceAttribute(std::vector<ReceiveInterfaceLoadType> loadTypes)
      : AbstractReceiveInterfaceAttribute(std::move(loadTypes)) {}
  ReceiveInterfaceAttribute(ReceiveInterfaceAssignType assignType, std::vector<ReceiveInterfaceLoadType> loadTypes)
      : AbstractReceiveInterfaceAttribute(std::move(loadTypes)), AssignType(assignType) {}
  ReceiveInterfaceAssignType AssignType = ReceiveInterfaceAssignType::DefaultOrOne;
};

// On a static method that is called with each provided instance.
class ReceiveInterfaceMethodAttribute : public AbstractReceiveInterfaceAttribute {
 public:
  explicit ReceiveInterfaceMethodAttribute(std::vector<ReceiveInterfaceLoadType> loadTypes)
      : AbstractReceiveInterfaceAttribute(std::move(loadTypes)) {}
};

}  // namespace SvcModule::Thornback
