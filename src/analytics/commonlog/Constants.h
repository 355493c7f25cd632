#pragma once
// The event names of the common logs.
namespace SvcModule::CommonLog::Constants {

inline constexpr const char* ChanceInfoEventName = "Chanceinfo";
inline constexpr const char* ClearInfoEventName = "Clearinfo";
inline constexpr const char* ClearInfoNarrownessEventName = "Clearinfo_Narrowness";
inline constexpr const char* CoffertonInfoEventName = "Cofferton";
inline constexpr const char* PerformanceInfoEventName = "Performanceinfo";
inline constexpr const char* LoadingTimeEventName = "Loadingtime";
inline constexpr const char* BootTimeEventName = "BootTime";

}  // namespace SvcModule::CommonLog::Constants
