#pragma once
// The summary of a solver run: per level, how many plays, how many were won, the pass
// rate, and the moves used and stars earned on average.
#include <cstdint>
#include <map>
#include <string>

namespace devtools {

class IBaseSheetData;

class PassRateTable {
 public:
  struct Level {
    int plays = 0;
    int wins = 0;
    int64_t movesUsed = 0;
    int64_t stars = 0;
  };

  // A result that ended in "WIN" counts as won; stars come from a puzzle level's result.
  void Add(const IBaseSheetData& result);
  void Add(int32_t level, bool won, int32_t movesUsed, int32_t stars);
  const std::map<int32_t, Level>& Levels() const { return levels_; }
  int Plays() const;
  // One header line, one line per level in level order, and a total line.
  std::string Format() const;
  void Clear() { levels_.clear(); }

 private:
  std::map<int32_t, Level> levels_;
};

}  // namespace devtools
