#pragma once
// What the social SDK's sign-in, Graph requests and share dialog hand back, and the
// answers a test scripts for them. Access tokens are credentials: they are kept in
// these records and handed to the caller, never logged by the stand-in.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk::social {

// The SDK's access token of a sign-in.
struct AccessToken {
  std::string tokenString;
  std::string userId;
  int64_t expirationTime = 0;  // Unix seconds
  std::vector<std::string> permissions;
};

// The result of a sign-in: an error or a cancel leave the token unset.
struct LoginResult {
  std::optional<AccessToken> accessToken;
  bool cancelled = false;
  std::string error;
  std::string rawResult;  // the SDK's JSON text; holds no token
};
using LoginHandler = std::function<void(const std::optional<LoginResult>& result)>;

// The result of a Graph request: an error text, or the raw reply and its parsed object.
struct GraphResult {
  std::string error;
  std::string rawResult;
  nlohmann::json resultDictionary;  // an object; empty when the reply was not one
};
using GraphHandler = std::function<void(const GraphResult& result)>;

// A multipart form field of a Graph request; a file field carries a file name.
struct FormField {
  std::string name;
  std::string value;  // text, or the file's bytes
  std::string fileName;
};

struct ShareResult {
  std::string error;
  std::string rawResult;  // {"postId": ...} or {"cancelled": true}
};
using ShareHandler = std::function<void(const ShareResult& result)>;

// One of the stand-in's local test accounts, as the sign-in sheet lists them.
struct TestAccount {
  std::string id;
  std::string name;
};

// How the next sign-in is answered.
struct LoginAnswer {
  enum class Kind {
    Account,  // the account `userId` signs in
    Cancel,   // the player closes the sheet
    Error,    // the SDK reports `error`
    NoToken,  // a result without an access token
    NoResult, // the handler gets no result at all
    Never,    // the SDK never answers
    Sheet,    // the sign-in sheet in the window asks the player
  };
  Kind kind = Kind::Account;
  std::string userId;      // empty: the first test account
  bool loggedInAfter = true;  // whether the SDK reports logged in once it answered
  std::string error;

  static LoginAnswer As(std::string id) { return {Kind::Account, std::move(id), true, {}}; }
  static LoginAnswer Cancelled() { return {Kind::Cancel, {}, false, {}}; }
  static LoginAnswer Failed(std::string error) { return {Kind::Error, {}, false, std::move(error)}; }
  static LoginAnswer WithoutToken() { return {Kind::NoToken, {}, false, {}}; }
  static LoginAnswer Nothing() { return {Kind::NoResult, {}, false, {}}; }
  static LoginAnswer Silent() { return {Kind::Never, {}, false, {}}; }
  static LoginAnswer AskOnSheet() { return {Kind::Sheet, {}, true, {}}; }
};

// A Graph reply a test forces on the next request; none: the stand-in answers locally.
struct GraphAnswer {
  std::string error;
  std::string rawResult;
};

// How the next share dialog is closed.
struct ShareAnswer {
  enum class Kind { Posted, Cancelled, Error, Never };
  Kind kind = Kind::Posted;
  std::string error;
};

}  // namespace sdk::social
