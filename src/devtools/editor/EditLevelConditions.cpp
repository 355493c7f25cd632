#include "src/devtools/editor/EditLevelConditions.h"

#include <functional>
#include <utility>

#include "engine/core/Console.h"

namespace devtools {

void EditRate::SetFrom(const std::vector<int32_t>& weights) {
  int32_t* slots[] = {&blue, &red, &pink, &yellow, &green, &orange};
  for (size_t i = 0; i < 6 && i < weights.size(); ++i) *slots[i] = weights[i];
}

void EditLevelConditions::Init() {
  touch = kDefaultTouch;
  starCount = EditStarCount();
  rate = EditRate();
  easyRate = EditRate();
  mission = {};
  spawn.clear();
}

namespace {

template <class... Args>
void RaiseIfHeard(const foundation::AtomicEvent<Args...>& event, Args... args) {
  if (event.HasSubscribers()) event.Raise(args...);
}

using Command = std::function<void(EditLevelConditions&, int32_t, int32_t)>;

const std::vector<std::pair<std::string_view, Command>>& Commands() {
  using C = EditLevelConditions;
  static const std::vector<std::pair<std::string_view, Command>> commands = {
      {"LoadLevel", [](C& c, int32_t i, int32_t) { c.LoadLevel(i); }},
      {"ChangeLevel", [](C& c, int32_t i, int32_t j) { c.ChangeLevel(i, j); }},
      {"DeleteLevel", [](C& c, int32_t i, int32_t) { c.DeleteLevel(i); }},
      {"New", [](C& c, int32_t i, int32_t) { c.New(i); }},
      {"Add", [](C& c, int32_t i, int32_t) { c.Add(i); }},
      {"SaveLevel", [](C& c, int32_t i, int32_t) { c.SaveLevel(i); }},
      {"Split", [](C& c, int32_t, int32_t) { c.Split(); }},
      {"Merge", [](C& c, int32_t, int32_t) { c.Merge(); }},
      {"AutoMission", [](C& c, int32_t, int32_t) { c.AutoMission(); }},
      {"AllLevelCheckMission", [](C& c, int32_t, int32_t) { c.AllLevelCheckMission(); }},
      {"LevelCheckMission", [](C& c, int32_t, int32_t) { c.LevelCheckMission(); }},
  };
  return commands;
}

}  // namespace

void EditLevelConditions::LoadLevel(int32_t index) { RaiseIfHeard(OnLevelLoad, index); }
void EditLevelConditions::ChangeLevel(int32_t index, int32_t index2) { RaiseIfHeard(OnChangeLevel, index, index2); }
void EditLevelConditions::DeleteLevel(int32_t index) { RaiseIfHeard(OnDeleteLevel, index); }

void EditLevelConditions::New(int32_t index) {
  if (!OnNew.HasSubscribers()) return;
  Init();
  OnNew.Raise(index);
}

void EditLevelConditions::Add(int32_t index) {
  if (!OnAdd.HasSubscribers()) return;
  Init();
  OnAdd.Raise(index);
}

void EditLevelConditions::SaveLevel(int32_t index) { RaiseIfHeard(OnSaveLevel, index); }
void EditLevelConditions::Split() { RaiseIfHeard(OnSplit); }
void EditLevelConditions::Merge() { RaiseIfHeard(OnMerge); }
void EditLevelConditions::AutoMission() { RaiseIfHeard(OnAutoMission); }
void EditLevelConditions::AllLevelCheckMission() { RaiseIfHeard(OnAllLevelCheckMission); }
void EditLevelConditions::LevelCheckMission() { RaiseIfHeard(OnLevelCheckMission); }

bool EditLevelConditions::Run(std::string_view command, int32_t index, int32_t index2) {
  for (const auto& [name, run] : Commands())
    if (name == command) {
      run(*this, index, index2);
      return true;
    }
  engine::Console::LogError("EditLevelConditions: no command \"" + std::string(command) + "\"");
  return false;
}

const std::vector<std::string_view>& EditLevelConditions::CommandNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const auto& entry : Commands()) out.push_back(entry.first);
    return out;
  }();
  return names;
}

}  // namespace devtools
