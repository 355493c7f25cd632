#pragma once
// Where a stand-in writes down what it was given, so that a desktop session can be read
// afterwards: one line per call, appended to "<data folder>/sdk/<name>.log". With no data
// folder (headless runs, most tests) nothing is written. Thread-safe.
#include <mutex>
#include <optional>
#include <string>

namespace sdk {

class RecordFile {
 public:
  explicit RecordFile(std::string fileName) : fileName_(std::move(fileName)) {}

  // A path of its own instead of the one in the data folder; empty turns writing off.
  // Reset() goes back to the data folder.
  void SetPath(std::string path);
  void Reset();
  // The file lines go to now; empty when none.
  std::string Path() const;
  // Appends one line (line breaks inside it are written as "\n"); false when the file
  // could not be written.
  bool Append(const std::string& line);

 private:
  const std::string fileName_;
  mutable std::mutex m_;
  std::optional<std::string> override_;
};

}  // namespace sdk
