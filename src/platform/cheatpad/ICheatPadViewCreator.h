#pragma once
// Something that adds a page to the developer cheat pad: the tab's title and the
// template the page is built from.
#include <string>

namespace platform {

class ICheatPadViewCreator {
 public:
  virtual ~ICheatPadViewCreator() = default;
  virtual std::string GetTabTitle() const = 0;
  virtual std::string GetTemplateName() const = 0;
};

}  // namespace platform
