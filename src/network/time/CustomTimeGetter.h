#pragma once
// A JSON time endpoint: {"now": milliseconds since 1970, "diff": jump in milliseconds}.
// Without "now" the attempt fails; JSON that is not an object ends it with NotAnObject.
#include <stdexcept>
#include <string>

#include "src/network/time/BaseTimeGetter.h"

namespace SvcModule::TimeUtility {

class CustomTimeGetter : public BaseTimeGetter {
 public:
  struct NotAnObject : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  static constexpr float RequestTimeout = 5;

  explicit CustomTimeGetter(std::string url) : url_(std::move(url)) {}
  const std::string& url() const { return url_; }

  engine::Task<TimeResult> GetTime() override;

  // The result a body gives; logs why a body is unusable. Throws NotAnObject.
  static TimeResult ParseBody(const std::string& body);

 private:
  std::string url_;
};

}  // namespace SvcModule::TimeUtility
