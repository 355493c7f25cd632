#include "engine/render/TextLines.h"

namespace engine {

namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) { return c >= 0x2E80; }

// `at[i]`: where p[i] stands in the whole text; `end`: where the paragraph ends there.
void WrapParagraph(const std::u32string& p, const std::vector<size_t>& at, size_t end, float wrap,
                   const std::function<float(const std::u32string&)>& widthOf, std::vector<TextLine>& lines) {
  auto where = [&](size_t i) { return i < at.size() ? at[i] : end; };
  if (wrap <= 0 || widthOf(p) <= wrap) {
    lines.push_back({p, where(0)});
    return;
  }
  std::u32string cur;
  size_t curBegin = where(0);
  size_t i = 0;
  while (i < p.size()) {
    size_t j = i;
    if (BreaksAnywhere(p[i]))
      j = i + 1;
    else
      while (j < p.size() && !IsSpace(p[j]) && !BreaksAnywhere(p[j])) ++j;
    if (j == i) j = i + 1;  // a space
    std::u32string word = p.substr(i, j - i);
    std::u32string trial = cur + word;
    if (!cur.empty() && widthOf(trial) > wrap) {
      while (!cur.empty() && IsSpace(cur.back())) cur.pop_back();
      lines.push_back({cur, curBegin});
      cur.clear();
      size_t k = 0;
      while (k < word.size() && IsSpace(word[k])) ++k;
      word = word.substr(k);
      trial = word;
      curBegin = where(i + k);
    }
    cur = trial;
    i = j;
  }
  lines.push_back({cur, curBegin});
}
}  // namespace

std::vector<TextLine> BreakTextLines(const std::u32string& text, float wrapWidth,
                                     const std::function<float(const std::u32string&)>& widthOf) {
  std::vector<TextLine> lines;
  std::u32string para;
  std::vector<size_t> at;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == U'\n') {
      WrapParagraph(para, at, i, wrapWidth, widthOf, lines);
      para.clear();
      at.clear();
    } else if (c != U'\r') {
      para.push_back(c);
      at.push_back(i);
    }
  }
  WrapParagraph(para, at, text.size(), wrapWidth, widthOf, lines);
  return lines;
}

}  // namespace engine
