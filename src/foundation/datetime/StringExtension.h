#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SvcModule::Utility {

// An index-list text such as "1,3,5-7", parsed afresh (and its messages logged again)
// every time it is walked.
class IndexQuery {
 public:
  IndexQuery(std::string query, int min, int max) : query_(std::move(query)), min_(min), max_(max) {}
  // Calls visit for each index in order; visit returns false to stop early.
  void ForEach(const std::function<bool(int)>& visit) const;
  std::vector<int> ToList() const;

 private:
  std::string query_;
  int min_;
  int max_;
};

class StringExtension {
 public:
  // djb2 over the text's UTF-16 code units, modulo 2^64.
  static uint64_t Hash(const std::string& str);
  // Pieces are single numbers or ranges; an open end takes min or max.
  static IndexQuery QueryToIndices(const std::string& query, int min, int max) { return IndexQuery(query, min, max); }
};

}  // namespace SvcModule::Utility
