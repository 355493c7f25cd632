#pragma once
// Objects that take a web request's outcome instead of a callback: each gets the download
// progress and then the result.
#include <optional>
#include <string>

#include "src/network/web/AssetBundle.h"
#include "src/network/web/WebRequestError.h"

namespace SvcModule::Network {

class IProgressReceiver {
 public:
  virtual ~IProgressReceiver() = default;
  virtual void ProgressDownload(float progress) = 0;
};

class IWebRequestReceiver : public IProgressReceiver {
 public:
  // `res` is the body text; absent after a cancel or a time-out.
  virtual void ReceiveWebResponse(const WebRequestError& error, const std::optional<std::string>& res) = 0;
};

class IAssetBundleDownloadReceiver : public IProgressReceiver {
 public:
  // `bundle` is null unless the download succeeded.
  virtual void ReceiveDownload(const WebRequestError& error, const AssetBundlePtr& bundle) = 0;
};

}  // namespace SvcModule::Network
