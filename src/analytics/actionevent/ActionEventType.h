#pragma once
namespace analytics {

// What limits a counter in time.
enum class ActionEventType {
  INST = 0,   // sendable only during its time limit after the install instant
  DAILY = 1,  // never times out; reset to 0 every day
  D7 = 2,     // sendable during 7 days from the install date
  D10 = 3,    // during 10 days from the install date
  LT = 4,     // lifetime
};

// Who feeds a counter (informational).
enum class CallResponsibility { PLATFORM = 0, STUDIO = 1 };

}  // namespace analytics
