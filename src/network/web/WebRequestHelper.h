#pragma once
// The service layer's main HTTP client: starts GET, HEAD and POST requests and bundle
// downloads, waits for them frame by frame on the main thread with an idle time-out, lets
// a caller stop a request by its id, and hands every outcome over as the pair of a
// WebRequestError and the body.
//
//   auto reply = co_await WebRequestHelper::Get(url, 5);    // name the task first, then await it
//   if (!reply.error.isNetworkError()) Use(*reply.body);
//
// The time-out counts idle time: frames (each shorter than 0.5 s) without a change of the
// download progress. A time-out arrives as (network error, "timeout") and no body, never as
// a thrown error. A request given up after a time-out or a stop is aborted at once.
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/web/Request.h"
#include "src/network/web/AssetBundle.h"
#include "src/network/web/WebReceivers.h"
#include "src/network/web/WebReply.h"
#include "src/network/web/WebRequestError.h"

namespace SvcModule::Network {

// The helper's own outcome of a wait.
enum class CustomError { None = 0, Cancel = 1, TimeOut = 2 };

// Request headers in the order they go out.
using RequestHeaders = engine::web::HeaderList;

using HeadCallback = std::function<void(const WebRequestError&, const std::optional<ResponseHeaders>&)>;
using GetCallback = std::function<void(const WebRequestError&, const std::optional<std::string>&)>;
using PostStringCallback = std::function<void(const WebRequestError&, const std::optional<std::string>&)>;
using PostBinaryCallback = std::function<void(const WebRequestError&, const std::optional<Bytes>&)>;
using AssetBundleCallback = std::function<void(const WebRequestError&, const AssetBundlePtr&)>;
using ProgressCallback = std::function<void(float)>;

class WebRequestHelper {
 public:
  static constexpr const char* CANCELED = "canceled";
  static constexpr const char* TIME_OUT = "timeout";
  static constexpr const char* CONTENT_TYPE = "Content-Type";
  static constexpr const char* TEXT_PLAIN = "text/plain";
  static constexpr const char* APP_OCTET_STREAM = "application/octet-stream";

  // ---- awaitable forms ----
  // Each completes on a later frame. A stop (StopRequest, CancelAllRequest) fails it with
  // WebRequestException "Canceled"; a cancel of `token` stops the request the same way and
  // fails the await with engine::OperationCanceledException.
  static engine::Task<WebReply<ResponseHeaders>> Head(const std::string& url, float timeout,
                                                      engine::CancellationToken token = {});
  static engine::Task<WebReply<std::string>> Get(const std::string& url, float timeout,
                                                 engine::CancellationToken token = {});
  // The text's UTF-8 bytes (no body for an empty text). Without `headers` the request
  // carries "Content-Type" "text/plain"; with them, exactly those.
  static engine::Task<WebReply<std::string>> Post(const std::string& url, const std::string& data, float timeout,
                                                  const std::optional<RequestHeaders>& headers,
                                                  engine::CancellationToken token = {});
  // The URL-form text (already escaped) as one gzip member; headers as for the text Post.
  static engine::Task<WebReply<std::string>> PostForGzip(const std::string& url, const std::string& uriFormData,
                                                         float timeout, const std::optional<RequestHeaders>& headers,
                                                         engine::CancellationToken token = {});
  static engine::Task<WebReply<std::string>> Post(const std::string& url, const Bytes& rawData, float timeout,
                                                  const std::optional<RequestHeaders>& headers,
                                                  engine::CancellationToken token = {});
  // Bytes in, bytes out, as "application/octet-stream".
  static engine::Task<WebReply<Bytes>> Post(const std::string& url, const Bytes& data, float timeout,
                                            engine::CancellationToken token = {});
  // A name look-up, then an ICMP echo to the first IPv4 address: the reply time in
  // milliseconds, or -1 (no IPv4 address, no reply within `timeout` real seconds, no ICMP).
  static engine::Task<int> CheckPing(const std::string& hostName, float timeout,
                                     engine::CancellationToken token = {});

  // ---- callback forms: the request id at once, the outcome on a later frame ----
  static int32_t Head(const std::string& url, float timeout, HeadCallback callback);
  static int32_t Get(const std::string& url, float timeout, GetCallback callback,
                     ProgressCallback progressCallback = {});
  static int32_t Get(const std::string& url, float timeout, IWebRequestReceiver* receiver);
  static int32_t Post(const std::string& url, const std::string& data, float timeout, PostStringCallback callback,
                      ProgressCallback progressCallback = {});
  static int32_t Post(const std::string& url, const std::string& data, float timeout, IWebRequestReceiver* receiver);
  static int32_t Post(const std::string& url, const Bytes& data, float timeout, PostBinaryCallback callback,
                      ProgressCallback progressCallback = {});
  static int32_t DownloadAssetBundle(const std::string& url, float timeout, AssetBundleCallback callback,
                                     ProgressCallback progressCallback = {});
  static int32_t DownloadAssetBundle(const std::string& url, const Hash128& hash, float timeout,
                                     AssetBundleCallback callback, ProgressCallback progressCallback = {});
  static int32_t DownloadAssetBundle(const std::string& url, float timeout, IAssetBundleDownloadReceiver* receiver);
  static int32_t DownloadAssetBundle(const std::string& url, const Hash128& hash, float timeout,
                                     IAssetBundleDownloadReceiver* receiver);

  // ---- control ----
  // Takes effect at that request's next pass, at the latest on the next frame; an id that
  // is not running changes nothing.
  static void StopRequest(int32_t reqId);
  static void CancelAllRequest();
  static size_t RunningRequestCount();

  // The POST every form above builds: "POST", a raw body of exactly `data` when given, a
  // buffering download, then each header in order.
  static engine::web::Request CreatePostRequest(const std::string& url, const std::optional<std::string>& data,
                                                const std::optional<RequestHeaders>& headers);

  // Test isolation: forgets the running and stopped ids and starts the ids again at 2.
  static void ResetForTesting();
};

}  // namespace SvcModule::Network
