#include "sdk/social/DataProcessingSetting.h"

#include "sdk/common/StandIn.h"

namespace sdk::social {

std::vector<std::string> DataProcessingOptions::Args() const {
  std::vector<std::string> args{ArgText(options)};
  if (country) args.push_back(ArgText(*country));
  if (state) args.push_back(ArgText(*state));
  return args;
}

void DataProcessingSetting::Set(DataProcessingOptions value) {
  std::lock_guard l(m_);
  value_ = std::move(value);
}

std::optional<DataProcessingOptions> DataProcessingSetting::Get() const {
  std::lock_guard l(m_);
  return value_;
}

void DataProcessingSetting::Clear() {
  std::lock_guard l(m_);
  value_.reset();
}

}  // namespace sdk::social
