#include "src/foundation/core/LogLevel.h"

namespace SvcPlatform::Diagnostics {

LogLevel LogLevelMethods::FromLogType(engine::LogType kind) {
  switch (kind) {
    case engine::LogType::Error: return LogLevel::Error;
    case engine::LogType::Assert: return LogLevel::Assert;
    case engine::LogType::Warning: return LogLevel::Warning;
    case engine::LogType::Log: return LogLevel::Info;
    case engine::LogType::Exception: return LogLevel::Assert;
  }
  return LogLevel::Verbose;
}

engine::LogType LogLevelMethods::ToLogType(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return engine::LogType::Warning;
    case LogLevel::Error: return engine::LogType::Error;
    case LogLevel::Assert: return engine::LogType::Assert;
    default: return engine::LogType::Log;
  }
}

const char* LogLevelMethods::Name(LogLevel level) {
  switch (level) {
    case LogLevel::Verbose: return "Verbose";
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Assert: return "Assert";
    case LogLevel::Silent: return "Silent";
  }
  return "";
}

std::string LogLevelMethods::ToPrefix(LogLevel level) {
  std::string name = Name(level);
  return name.empty() ? std::string() : name.substr(0, 1);
}

}  // namespace SvcPlatform::Diagnostics
