#include "src/network/web/WebRequestHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/web/HostLookup.h"
#include "engine/web/Ping.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/web/GZipCompressor.h"
#include "src/network/web/WebRequestException.h"

namespace SvcModule::Network {
namespace {

using engine::CancellationRegistration;
using engine::CancellationToken;
using engine::Task;
using engine::web::Request;
using RequestPtr = std::shared_ptr<Request>;

struct State {
  std::vector<int32_t> runningReqs;  // in start order
  std::vector<int32_t> stopReqs;
  int32_t nextReqId = 1;
};

State& S() {
  static State state;
  return state;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool RemoveFirst(std::vector<int32_t>& ids, int32_t id) {
  auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return false;
  ids.erase(it);
  return true;
}

int32_t TakeId() { return ++S().nextReqId; }

// A progress step counts unless it is too small for a float to tell from zero.
bool ProgressChanged(float now, float before) {
  const float d = std::fabs(now - before);
  return d >= std::max(1e-6f * d, 8 * std::numeric_limits<float>::denorm_min());
}

// Keeps the id listed as running for as long as its wait loop lives, also when the loop
// ends by an error of a progress callback or with its App.
struct RunningEntry {
  explicit RunningEntry(int32_t id) : id(id) { S().runningReqs.push_back(id); }
  ~RunningEntry() {
    RemoveFirst(S().runningReqs, id);
    if (!settled) RemoveFirst(S().stopReqs, id);
  }
  RunningEntry(const RunningEntry&) = delete;
  RunningEntry& operator=(const RunningEntry&) = delete;
  int32_t id;
  bool settled = false;
};

// One request's wait, once per frame in the update phase. Its first pass runs inside the
// call, so the request has been sent when the caller gets the task back.
Task<CustomError> WaitForRequest(RequestPtr www, float timeout, int32_t reqId, ProgressCallback progressCallback) {
  float timeOutAcc = 0;
  bool timedOut = false;
  float prevDownloadProgress = 0;
  RunningEntry running(reqId);
  www->Send();
  while (!www->isDone() && !Contains(S().stopReqs, reqId)) {
    const float progress = www->downloadProgress();
    if (ProgressChanged(progress, prevDownloadProgress)) {
      prevDownloadProgress = progress;
      if (progressCallback) progressCallback(progress);
      timeOutAcc = 0;
    }
    if (timeOutAcc > timeout) {
      timedOut = true;
      break;
    }
    Task<void> nextFrame = engine::Yield();
    co_await nextFrame;
    // A long frame (the app was in the background, a stall) does not count as idle time.
    const float frame = static_cast<float>(engine::Time::unscaledDeltaTime());
    if (frame < 0.5f) timeOutAcc += frame;
  }
  CustomError outcome = CustomError::None;
  running.settled = true;
  RemoveFirst(S().runningReqs, reqId);
  if (RemoveFirst(S().stopReqs, reqId)) outcome = CustomError::Cancel;
  if (timedOut) outcome = CustomError::TimeOut;
  // Whatever a given-up transfer would still receive is of no use: end it now.
  if (outcome != CustomError::None) www->Abort();
  co_return outcome;
}

ResponseHeaders ReadHeaders(const Request& www) {
  ResponseHeaders headers;
  for (const auto& h : www.responseHeaders()) headers[h.name] = h.value;
  return headers;
}
std::string ReadText(const Request& www) { return www.text(); }
Bytes ReadBytes(const Request& www) { return Bytes(www.data().begin(), www.data().end()); }

AssetBundlePtr ReadBundle(const Request& www, const std::optional<Hash128>& hash) {
  if (www.result() != engine::web::RequestResult::Success) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  bundle->url = www.url();
  bundle->hash = hash;
  bundle->data = ReadBytes(www);
  return bundle;
}

// The awaitable forms: wait, then deliver the error record and the body.
template <class Body, class Read>
Task<WebReply<Body>> RunAwaitable(RequestPtr www, float timeout, CancellationToken token, Read read) {
  if (token.IsCancellationRequested()) throw engine::OperationCanceledException();
  const int32_t id = TakeId();
  CancellationRegistration registration = token.Register([id] { WebRequestHelper::StopRequest(id); });
  Task<CustomError> wait = WaitForRequest(www, timeout, id, nullptr);
  const CustomError outcome = co_await wait;
  registration.Dispose();
  WebReply<Body> reply;
  if (outcome == CustomError::None) {
    reply.error = WebRequestError::FromRequest(*www);
    reply.body = read(*www);
  }
  www->Dispose();
  if (outcome == CustomError::Cancel) {
    if (token.IsCancellationRequested()) throw engine::OperationCanceledException();
    throw WebRequestException("Canceled");
  }
  if (outcome == CustomError::TimeOut) reply.error = WebRequestError(true, false, WebRequestHelper::TIME_OUT);
  co_return reply;
}

// The callback forms: the same wait, then one call of the completion callback.
template <class Body, class Callback, class Read>
Task<void> RunWithCallback(RequestPtr www, float timeout, int32_t id, Callback callback,
                           ProgressCallback progressCallback, Read read) {
  Task<CustomError> wait = WaitForRequest(www, timeout, id, std::move(progressCallback));
  const CustomError outcome = co_await wait;
  // Released after the callback has returned, also when it throws.
  struct Release {
    Request& www;
    ~Release() { www.Dispose(); }
  } release{*www};
  if (!callback) co_return;
  switch (outcome) {
    case CustomError::Cancel:
      callback(WebRequestError(true, false, WebRequestHelper::CANCELED), Body{});
      break;
    case CustomError::TimeOut:
      callback(WebRequestError(true, false, WebRequestHelper::TIME_OUT), Body{});
      break;
    case CustomError::None:
      callback(WebRequestError::FromRequest(*www), Body(read(*www)));
      break;
  }
}

template <class Body, class Callback, class Read>
int32_t StartWithCallback(Request request, float timeout, Callback callback, ProgressCallback progressCallback,
                          Read read) {
  auto www = std::make_shared<Request>(std::move(request));
  const int32_t id = TakeId();
  RunWithCallback<Body>(std::move(www), timeout, id, std::move(callback), std::move(progressCallback), read).Forget();
  return id;
}

template <class Receiver>
bool CheckReceiver(const Receiver* receiver) {
  if (receiver) return true;
  SvcPlatform::Diagnostics::Debugger::LogError("WebRequestHelper: a receiver form was called without a receiver");
  return false;
}

Request BundleRequest(const std::string& url) { return Request::Get(url); }

std::optional<std::string> BodyOf(const Bytes& bytes) {
  if (bytes.empty()) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

std::optional<RequestHeaders> TextPlainUnless(const std::optional<RequestHeaders>& headers) {
  if (headers) return headers;
  return RequestHeaders{{WebRequestHelper::CONTENT_TYPE, WebRequestHelper::TEXT_PLAIN}};
}

const RequestHeaders& OctetStream() {
  static const RequestHeaders headers{{WebRequestHelper::CONTENT_TYPE, WebRequestHelper::APP_OCTET_STREAM}};
  return headers;
}

}  // namespace

Request WebRequestHelper::CreatePostRequest(const std::string& url, const std::optional<std::string>& data,
                                            const std::optional<RequestHeaders>& headers) {
  Request request = Request::Post(url, data ? *data : std::string());
  if (headers)
    for (const auto& h : *headers) request.SetRequestHeader(h.name, h.value);
  return request;
}

// ---- awaitable forms ----

Task<WebReply<ResponseHeaders>> WebRequestHelper::Head(const std::string& url, float timeout,
                                                       CancellationToken token) {
  return RunAwaitable<ResponseHeaders>(std::make_shared<Request>(Request::Head(url)), timeout, token, ReadHeaders);
}

Task<WebReply<std::string>> WebRequestHelper::Get(const std::string& url, float timeout, CancellationToken token) {
  return RunAwaitable<std::string>(std::make_shared<Request>(Request::Get(url)), timeout, token, ReadText);
}

Task<WebReply<std::string>> WebRequestHelper::Post(const std::string& url, const std::string& data, float timeout,
                                                   const std::optional<RequestHeaders>& headers,
                                                   CancellationToken token) {
  return Post(url, Bytes(data.begin(), data.end()), timeout, headers, token);
}

Task<WebReply<std::string>> WebRequestHelper::PostForGzip(const std::string& url, const std::string& uriFormData,
                                                          float timeout, const std::optional<RequestHeaders>& headers,
                                                          CancellationToken token) {
  const Bytes body = uriFormData.empty() ? Bytes() : GZipCompressor::Compress(uriFormData);
  return Post(url, body, timeout, headers, token);
}

Task<WebReply<std::string>> WebRequestHelper::Post(const std::string& url, const Bytes& rawData, float timeout,
                                                   const std::optional<RequestHeaders>& headers,
                                                   CancellationToken token) {
  auto www = std::make_shared<Request>(CreatePostRequest(url, BodyOf(rawData), TextPlainUnless(headers)));
  return RunAwaitable<std::string>(std::move(www), timeout, token, ReadText);
}

Task<WebReply<Bytes>> WebRequestHelper::Post(const std::string& url, const Bytes& data, float timeout,
                                             CancellationToken token) {
  auto www = std::make_shared<Request>(CreatePostRequest(url, BodyOf(data), OctetStream()));
  return RunAwaitable<Bytes>(std::move(www), timeout, token, ReadBytes);
}

Task<int> WebRequestHelper::CheckPing(const std::string& hostName, float timeout, CancellationToken token) {
  std::string address;
  try {
    Task<engine::web::HostLookupResult> lookup = engine::web::LookUpHost(hostName, token);
    const engine::web::HostLookupResult answer = co_await lookup;
    if (answer.ok) address = answer.FirstIPv4();
    else engine::Console::Log("Dns.GetHostEntryAsync fail");
  } catch (const engine::OperationCanceledException&) {
    throw;
  } catch (const std::exception&) {
    engine::Console::Log("Dns.GetHostEntryAsync fail");
  }
  if (address.find_first_not_of(" \t\r\n") == std::string::npos) co_return -1;

  engine::web::Ping ping(address);
  engine::Clock& clock = engine::App::Current().clock();
  const double start = clock.Monotonic();
  while (!ping.isDone()) {
    if (clock.Monotonic() - start > timeout) co_return -1;
    Task<void> nextFrame = engine::Yield(token);
    co_await nextFrame;
  }
  co_return ping.time();
}

// ---- callback forms ----

int32_t WebRequestHelper::Head(const std::string& url, float timeout, HeadCallback callback) {
  return StartWithCallback<std::optional<ResponseHeaders>>(Request::Head(url), timeout, std::move(callback), {},
                                                           ReadHeaders);
}

int32_t WebRequestHelper::Get(const std::string& url, float timeout, GetCallback callback,
                              ProgressCallback progressCallback) {
  return StartWithCallback<std::optional<std::string>>(Request::Get(url), timeout, std::move(callback),
                                                       std::move(progressCallback), ReadText);
}

int32_t WebRequestHelper::Get(const std::string& url, float timeout, IWebRequestReceiver* receiver) {
  if (!CheckReceiver(receiver)) return Get(url, timeout, GetCallback());
  return Get(
      url, timeout,
      [receiver](const WebRequestError& error, const std::optional<std::string>& res) {
        receiver->ReceiveWebResponse(error, res);
      },
      [receiver](float progress) { receiver->ProgressDownload(progress); });
}

int32_t WebRequestHelper::Post(const std::string& url, const std::string& data, float timeout,
                               PostStringCallback callback, ProgressCallback progressCallback) {
  Request request = CreatePostRequest(url, BodyOf(Bytes(data.begin(), data.end())), TextPlainUnless(std::nullopt));
  return StartWithCallback<std::optional<std::string>>(std::move(request), timeout, std::move(callback),
                                                       std::move(progressCallback), ReadText);
}

int32_t WebRequestHelper::Post(const std::string& url, const std::string& data, float timeout,
                               IWebRequestReceiver* receiver) {
  if (!CheckReceiver(receiver)) return Post(url, data, timeout, PostStringCallback());
  return Post(
      url, data, timeout,
      [receiver](const WebRequestError& error, const std::optional<std::string>& res) {
        receiver->ReceiveWebResponse(error, res);
      },
      [receiver](float progress) { receiver->ProgressDownload(progress); });
}

int32_t WebRequestHelper::Post(const std::string& url, const Bytes& data, float timeout, PostBinaryCallback callback,
                               ProgressCallback progressCallback) {
  return StartWithCallback<std::optional<Bytes>>(CreatePostRequest(url, BodyOf(data), OctetStream()), timeout,
                                                 std::move(callback), std::move(progressCallback), ReadBytes);
}

int32_t WebRequestHelper::DownloadAssetBundle(const std::string& url, float timeout, AssetBundleCallback callback,
                                              ProgressCallback progressCallback) {
  return StartWithCallback<AssetBundlePtr>(BundleRequest(url), timeout, std::move(callback),
                                           std::move(progressCallback),
                                           [](const Request& www) { return ReadBundle(www, std::nullopt); });
}

int32_t WebRequestHelper::DownloadAssetBundle(const std::string& url, const Hash128& hash, float timeout,
                                              AssetBundleCallback callback, ProgressCallback progressCallback) {
  return StartWithCallback<AssetBundlePtr>(BundleRequest(url), timeout, std::move(callback),
                                           std::move(progressCallback),
                                           [hash](const Request& www) { return ReadBundle(www, hash); });
}

int32_t WebRequestHelper::DownloadAssetBundle(const std::string& url, float timeout,
                                              IAssetBundleDownloadReceiver* receiver) {
  if (!CheckReceiver(receiver)) return DownloadAssetBundle(url, timeout, AssetBundleCallback());
  return DownloadAssetBundle(
      url, timeout,
      [receiver](const WebRequestError& error, const AssetBundlePtr& bundle) { receiver->ReceiveDownload(error, bundle); },
      [receiver](float progress) { receiver->ProgressDownload(progress); });
}

int32_t WebRequestHelper::DownloadAssetBundle(const std::string& url, const Hash128& hash, float timeout,
                                              IAssetBundleDownloadReceiver* receiver) {
  if (!CheckReceiver(receiver)) return DownloadAssetBundle(url, hash, timeout, AssetBundleCallback());
  return DownloadAssetBundle(
      url, hash, timeout,
      [receiver](const WebRequestError& error, const AssetBundlePtr& bundle) { receiver->ReceiveDownload(error, bundle); },
      [receiver](float progress) { receiver->ProgressDownload(progress); });
}

// ---- control ----

void WebRequestHelper::StopRequest(int32_t reqId) {
  if (Contains(S().runningReqs, reqId) && !Contains(S().stopReqs, reqId)) S().stopReqs.push_back(reqId);
}

void WebRequestHelper::CancelAllRequest() {
  for (int32_t id : S().runningReqs) StopRequest(id);
}

size_t WebRequestHelper::RunningRequestCount() { return S().runningReqs.size(); }

void WebRequestHelper::ResetForTesting() { S() = State(); }

}  // namespace SvcModule::Network
