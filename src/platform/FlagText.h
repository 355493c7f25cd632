#pragma once
// How the platform's logs and events write a flag: "True" or "False".
namespace platform {

inline const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace platform
