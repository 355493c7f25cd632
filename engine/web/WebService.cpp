#include "engine/web/WebService.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>

#include "engine/core/Console.h"
#include "engine/task/TaskService.h"
#include "engine/web/Transfer.h"

namespace engine::web {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool HasHeader(const HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const Header& h) { return SameName(h.name, name); });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<detail::Transfer*>(user);
  t->data.append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<detail::Transfer*>(user);
  std::string_view line = Trim(std::string_view(data, size * count));
  if (line.substr(0, 5) == "HTTP/") {
    // A new answer (after a redirect or an interim 100): only the last one's headers count.
    t->statusLine = std::string(line);
    t->responseHeaders.clear();
  } else if (size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    t->responseHeaders.push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
  }
  return size * count;
}

const char* ReasonPhrase(long status) {
  switch (status) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return status < 500 ? "Client Error" : "Server Error";
  }
}

// "HTTP/1.1 401 Unauthorized": the answer's own status line when it has a reason,
// else the usual one. Carries no value of the request.
std::string ProtocolErrorText(const detail::Transfer& t) {
  std::string_view line = t.statusLine;
  size_t firstSpace = line.find(' ');
  std::string version = std::string(firstSpace == std::string_view::npos ? line : line.substr(0, firstSpace));
  if (version.empty()) version = "HTTP/1.1";
  size_t secondSpace = firstSpace == std::string_view::npos ? std::string_view::npos : line.find(' ', firstSpace + 1);
  std::string_view reason = secondSpace == std::string_view::npos ? std::string_view() : Trim(line.substr(secondSpace + 1));
  return version + " " + std::to_string(t.status) + " " + (reason.empty() ? std::string(ReasonPhrase(t.status)) : std::string(reason));
}

std::string ConnectionErrorText(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve proxy";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_URL_MALFORMAT: return "Malformed URL";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
    case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE: return "Unable to complete SSL connection";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE: return "Connection lost";
    default: return curl_easy_strerror(code);  // curl's fixed texts name no URL or value
  }
}

bool IsDataProcessingError(CURLcode code) {
  return code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_FILESIZE_EXCEEDED ||
         code == CURLE_OUT_OF_MEMORY;
}

void ConfigureMethod(CURL* easy, detail::Transfer& t) {
  const bool hasBody = !t.body.empty();
  if (t.method == "HEAD" && !hasBody) {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    return;
  }
  if (t.method == "GET" && !hasBody) {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    return;
  }
  if (t.method == "POST" || hasBody) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.data());
  }
  if (t.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.method.c_str());
}

curl_slist* BuildHeaders(const detail::Transfer& t) {
  curl_slist* list = nullptr;
  auto add = [&list](const std::string& line) {
    if (curl_slist* next = curl_slist_append(list, line.c_str())) list = next;
  };
  for (const auto& h : t.headers) add(h.value.empty() ? h.name + ";" : h.name + ": " + h.value);
  // curl's own defaults would misdescribe a raw body, or wait for a 100 on a large one.
  if (!HasHeader(t.headers, "Content-Type")) {
    if (!t.body.empty()) add("Content-Type: application/octet-stream");
    else if (t.method == "POST") add("Content-Type:");
  }
  if (!HasHeader(t.headers, "Expect")) add("Expect:");
  return list;
}

}  // namespace

WebService::WebService(App& app) : app_(app) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  if (!multi_) Console::LogError("web: the HTTP engine could not start; requests will fail");
  // Finished requests resume their awaits through the task loop.
  app_.Service<TaskService>();
}

WebService::~WebService() {
  auto running = std::move(running_);
  running_.clear();
  for (auto& t : running) {
    Release(*t);
    t->result = RequestResult::ConnectionError;
    t->error = "Request aborted";
    t->Finish();
  }
  if (hook_) app_.RemoveHook(hook_);
  if (multi_) curl_multi_cleanup(multi_);
}

bool WebService::Start(const std::shared_ptr<detail::Transfer>& transfer) {
  detail::Transfer& t = *transfer;
  auto fail = [&t](const char* text) {
    t.result = RequestResult::ConnectionError;
    t.error = text;
    t.Finish();
    return false;
  };
  if (!multi_) return fail("The HTTP engine is not available");
  CURL* easy = curl_easy_init();
  if (!easy) return fail("The HTTP engine is not available");
  curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, t.redirectLimit > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(t.redirectLimit));
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
  if (t.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.timeout * 1000 + 0.5));
  ConfigureMethod(easy, t);
  t.headerList = BuildHeaders(t);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    curl_slist_free_all(t.headerList);
    t.headerList = nullptr;
    return fail("The HTTP engine is not available");
  }
  t.easy = easy;
  t.owner = this;
  running_.push_back(transfer);
  UpdateHook();
  // Get the request on its way now; what it ends with is read at the next pump.
  int still = 0;
  curl_multi_perform(multi_, &still);
  return true;
}

void WebService::Release(detail::Transfer& t) {
  if (!t.easy) return;
  curl_multi_remove_handle(multi_, t.easy);
  curl_easy_cleanup(t.easy);
  curl_slist_free_all(t.headerList);
  t.easy = nullptr;
  t.headerList = nullptr;
  t.owner = nullptr;
  std::erase_if(running_, [&t](const std::shared_ptr<detail::Transfer>& p) { return p.get() == &t; });
  UpdateHook();
}

void WebService::Pump() {
  if (running_.empty() || !multi_) return;
  int still = 0;
  curl_multi_perform(multi_, &still);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    detail::Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (t) Complete(*t, msg->data.result);
  }
}

void WebService::Complete(detail::Transfer& t, CURLcode code) {
  // Keep the transfer alive through its own release.
  std::shared_ptr<detail::Transfer> keep;
  for (auto& p : running_)
    if (p.get() == &t) keep = p;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.status);
  curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &t.contentLength);
  if (code == CURLE_OK) {
    t.result = t.status >= 400 ? RequestResult::ProtocolError : RequestResult::Success;
    if (t.status >= 400) t.error = ProtocolErrorText(t);
  } else if (IsDataProcessingError(code)) {
    t.result = RequestResult::DataProcessingError;
    t.error = std::string("Data processing error: ") + curl_easy_strerror(code);
  } else {
    t.result = RequestResult::ConnectionError;
    t.error = ConnectionErrorText(code);
  }
  Release(t);
  t.Finish();
}

void WebService::UpdateHook() {
  if (!running_.empty() && !hook_) {
    hook_ = app_.AddHook(Phase::Input, [this] { Pump(); }, kHookOrder);
  } else if (running_.empty() && hook_) {
    app_.RemoveHook(hook_);
    hook_ = 0;
  }
}

}  // namespace engine::web
