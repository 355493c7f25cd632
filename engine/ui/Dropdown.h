#pragma once
// A choice among labelled options. The caption shows the chosen option; a click opens the
// list (its template object, one button per option, made when it opens) and a click on
// an option chooses it and closes the list. A press outside the open list closes it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  Ref<Text> captionText;
  // The list's object, hidden while closed; its children are the option buttons.
  Ref<Object> listTemplate;
  float optionHeight = 40;
  float fontSize = 18;
  UIEvent<int> onValueChanged;

  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  void SetValue(int index);  // announces a change
  void SetValueWithoutNotify(int index);
  bool isExpanded() const;
  void Show();
  void Hide();

  void Update() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  void Set(int index, bool notify);
  void RefreshCaption();
  int value_ = 0;
  int shownFrame_ = -1;
  std::vector<std::string> options_;
};

}  // namespace engine::ui
