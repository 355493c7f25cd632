#include "engine/ui/TextLink.h"

#include "engine/core/Utf8.h"

namespace engine::ui {

namespace {
bool StartsWith(const std::string& s, size_t at, const char* prefix) {
  for (size_t k = 0; prefix[k]; ++k)
    if (at + k >= s.size() || s[at + k] != prefix[k]) return false;
  return true;
}

// Reads `<link=...>` at `at`; the id and the index past the tag, or false.
bool OpeningTag(const std::string& s, size_t at, std::string& id, size_t& next) {
  if (!StartsWith(s, at, "<link=")) return false;
  size_t i = at + 6;
  if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
    char q = s[i];
    size_t close = s.find(q, i + 1);
    if (close == std::string::npos || close + 1 >= s.size() || s[close + 1] != '>') return false;
    id = s.substr(i + 1, close - i - 1);
    next = close + 2;
    return true;
  }
  size_t close = s.find('>', i);
  if (close == std::string::npos) return false;
  id = s.substr(i, close - i);
  next = close + 1;
  return true;
}
}  // namespace

std::string ParseTextLinks(const std::string& rich, std::vector<TextLink>& links) {
  links.clear();
  std::string shown;
  shown.reserve(rich.size());
  size_t codePoints = 0;
  bool open = false;
  size_t i = 0;
  while (i < rich.size()) {
    if (rich[i] == '<') {
      std::string id;
      size_t next = 0;
      if (OpeningTag(rich, i, id, next)) {
        if (open) links.back().end = codePoints;
        links.push_back({id, codePoints, codePoints});
        open = true;
        i = next;
        continue;
      }
      if (StartsWith(rich, i, "</link>")) {
        if (open) links.back().end = codePoints;
        open = false;
        i += 7;
        continue;
      }
    }
    size_t start = i;
    utf8::DecodeOne(rich, i);
    shown.append(rich, start, i - start);
    ++codePoints;
  }
  if (open) links.back().end = codePoints;
  return shown;
}

}  // namespace engine::ui
