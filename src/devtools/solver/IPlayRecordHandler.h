#pragma once
// What the play recorder asks of the game: the spreadsheet that takes play records.
#include <string>

namespace devtools {

class IPlayRecordHandler {
 public:
  virtual ~IPlayRecordHandler() = default;
  virtual std::string GetGoogleSheetId() = 0;
};

}  // namespace devtools
