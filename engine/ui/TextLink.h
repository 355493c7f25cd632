#pragma once
// Link tags in a text: <link="id">shown words</link> (the quotes may be single or left
// out). The tags are taken out of the shown text; every link remembers the span of
// code points of the shown text it covers. A link left open runs to the end; a link
// opened inside another closes the first. Other tags are shown as they stand.
#include <string>
#include <vector>

namespace engine::ui {

struct TextLink {
  std::string id;
  size_t begin = 0;  // code points of the shown text, [begin, end)
  size_t end = 0;
};

// The text as shown, and the links in it.
std::string ParseTextLinks(const std::string& rich, std::vector<TextLink>& links);

}  // namespace engine::ui
