#pragma once
// What makes one tab of the cheat pad: its title and the pooled template of its view;
// and the initializer that lists the default tabs and the window's reference size.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace platform {

class ICheatPadViewCreator {
 public:
  virtual ~ICheatPadViewCreator() = default;
  virtual std::string GetTabTitle() const = 0;
  virtual std::string GetViewTemplateName() const = 0;
};

class ICheatPadInitializer {
 public:
  virtual ~ICheatPadInitializer() = default;
  // One per default tab, in tab order.
  virtual std::vector<std::shared_ptr<ICheatPadViewCreator>> CheatPadViewCreators() const = 0;
  virtual engine::Vec2 ReferenceScale() const = 0;
};

// A tab given by its title and view template.
class NamedCheatPadViewCreator : public ICheatPadViewCreator {
 public:
  NamedCheatPadViewCreator(std::string title, std::string templateName)
      : title_(std::move(title)), template_(std::move(templateName)) {}
  std::string GetTabTitle() const override { return title_; }
  std::string GetViewTemplateName() const override { return template_; }

 private:
  std::string title_, template_;
};

class CheatViewCreator : public NamedCheatPadViewCreator {
 public:
  CheatViewCreator() : NamedCheatPadViewCreator("Cheat", "CheatView") {}
};
class PlayRecordViewCreator : public NamedCheatPadViewCreator {
 public:
  PlayRecordViewCreator() : NamedCheatPadViewCreator("PlayRecord", "PlayRecordView") {}
};

class DefaultCheatPadInitializer : public ICheatPadInitializer {
 public:
  std::vector<std::shared_ptr<ICheatPadViewCreator>> CheatPadViewCreators() const override {
    // The solver's tab is the solver's own (its creator lives with the tool); it is named here.
    return {std::make_shared<CheatViewCreator>(), std::make_shared<NamedCheatPadViewCreator>("Solver", "SolverView"),
            std::make_shared<PlayRecordViewCreator>()};
  }
  engine::Vec2 ReferenceScale() const override { return {720, 720}; }
};

}  // namespace platform
