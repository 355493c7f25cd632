#pragma once
// The login service's request and reply records, as JSON objects whose keys are the
// field names. Every field is text; a key missing from a reply leaves its field empty.
//
// The social requests carry the bridge's sign-in token in `token`, and a linked
// account's deletion carries its social id and a fresh token: the service trusts a social
// id only with a token it can check, so a social id alone neither reveals nor moves nor
// deletes an account. Records that carry a password or a token are never logged.
#include <string>

#include "src/foundation/core/Json.h"

namespace account {

struct LoginParam {
  std::string userId;
  std::string password;
};
NF_JSON_RECORD(LoginParam, userId, password)

struct GetSocialIdParam {
  std::string socialType;
  std::string socialId;
  std::string token;
};
NF_JSON_RECORD(GetSocialIdParam, socialType, socialId, token)

struct LinkSocialIdParam {
  std::string socialType;
  std::string socialId;
  std::string previousId;
  std::string token;
};
NF_JSON_RECORD(LinkSocialIdParam, socialType, socialId, previousId, token)

struct UnlinkSocialIdParam {
  std::string socialType;
  std::string socialId;
  std::string token;
};
NF_JSON_RECORD(UnlinkSocialIdParam, socialType, socialId, token)

// The proof of a fresh sign-in that deleting a linked account needs.
struct DeleteIdParam {
  std::string socialType;
  std::string socialId;
  std::string token;
};
NF_JSON_RECORD(DeleteIdParam, socialType, socialId, token)

struct CreateIdResponse {
  std::string result;
  std::string reason;
  std::string userId;
  std::string password;
  std::string session;
};
NF_JSON_RECORD(CreateIdResponse, result, reason, userId, password, session)

struct LoginResponse {
  std::string result;
  std::string reason;
  std::string session;
};
NF_JSON_RECORD(LoginResponse, result, reason, session)

struct DeleteIdResponse {
  std::string result;
  std::string reason;
};
NF_JSON_RECORD(DeleteIdResponse, result, reason)

struct GetSocialIdResponse {
  std::string result;
  std::string reason;
  std::string userId;
  std::string password;
};
NF_JSON_RECORD(GetSocialIdResponse, result, reason, userId, password)

struct LinkSocialIdResponse {
  std::string result;
  std::string reason;
};
NF_JSON_RECORD(LinkSocialIdResponse, result, reason)

struct UnlinkSocialIdResponse {
  std::string result;
  std::string reason;
};
NF_JSON_RECORD(UnlinkSocialIdResponse, result, reason)

}  // namespace account
