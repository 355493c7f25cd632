#include "sdk/common/RecordFile.h"

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/App.h"

namespace sdk {

void RecordFile::SetPath(std::string path) {
  std::lock_guard l(m_);
  override_ = std::move(path);
}

void RecordFile::Reset() {
  std::lock_guard l(m_);
  override_.reset();
}

std::string RecordFile::Path() const {
  {
    std::lock_guard l(m_);
    if (override_) return *override_;
  }
  if (!engine::App::TryCurrent()) return {};
  const std::string folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::string() : folder + "/sdk/" + fileName_;
}

bool RecordFile::Append(const std::string& line) {
  const std::string path = Path();
  if (path.empty()) return true;
  std::string flat;
  flat.reserve(line.size());
  for (char c : line) {
    if (c == '\n') flat += "\\n";
    else if (c != '\r') flat += c;
  }
  std::lock_guard l(m_);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::app);
  if (!out) return false;
  out << flat << '\n';
  return static_cast<bool>(out.flush());
}

}  // namespace sdk
