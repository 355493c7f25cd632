#include "sdk/common/StandInText.h"

#include <mutex>

namespace sdk {
namespace {

struct Bound {
  std::mutex m;
  StandInText::Lookup lookup;
  StandInText::Styler styler;
};

Bound& B() {
  static Bound bound;
  return bound;
}

std::string Fill(std::string text, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}

}  // namespace

void StandInText::Bind(Lookup lookup, Styler styler) {
  std::lock_guard l(B().m);
  B().lookup = std::move(lookup);
  B().styler = std::move(styler);
}

void StandInText::Unbind() { Bind(nullptr, nullptr); }

std::string StandInText::Get(const std::string& key, const std::string& english, const std::vector<std::string>& args) {
  Lookup lookup;
  {
    std::lock_guard l(B().m);
    lookup = B().lookup;
  }
  std::optional<std::string> found = lookup ? lookup(key) : std::nullopt;
  return Fill(found && !found->empty() ? *found : english, args);
}

void StandInText::Style(engine::TextMesh* text) {
  Styler styler;
  {
    std::lock_guard l(B().m);
    styler = B().styler;
  }
  if (text && styler) styler(text);
}

}  // namespace sdk
