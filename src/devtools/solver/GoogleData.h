#pragma once
// The web app's answer to one spreadsheet request. Keys missing from the answer leave
// their field empty (texts) or 0 (integers).
#include <cstdint>
#include <string>


namespace devtools {

struct GoogleData {
  std::string sheetId;
  std::string sheetName;
  int32_t col = 0;
  int32_t row = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string order;
  std::string result;
  std::string msg;
  std::string value;

  bool operator==(const GoogleData&) const = default;

  // Throws foundation::JsonSerializationException (or nlohmann's parse error) on a body
  // that is not a JSON object of these fields.
  static GoogleData FromJson(const std::string& body);
};

}  // namespace devtools
