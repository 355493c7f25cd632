#include "src/analytics/InvariantNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace analytics {

std::optional<double> InvariantNumber::TryParse(const std::string& text) {
  size_t from = 0, to = text.size();
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (from < to && space(text[from])) ++from;
  while (to > from && space(text[to - 1])) --to;
  bool negative = false;
  if (from < to && (text[from] == '+' || text[from] == '-')) negative = text[from++] == '-';
  // from_chars takes no sign of its own here, and reads no infinity or NaN words we want.
  if (from >= to || !(std::isdigit(static_cast<unsigned char>(text[from])) || text[from] == '.')) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data() + from, text.data() + to, value, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + to || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace analytics
