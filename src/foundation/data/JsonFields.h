#pragma once
// Typed reads of record members from JSON: a member that is missing keeps its default,
// a member of the wrong type is an error naming the member's path.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace foundation {

using Json = nlohmann::ordered_json;

class FieldError : public std::runtime_error {
 public:
  FieldError(std::string path, const std::string& reason)
      : std::runtime_error(path + ": " + reason), path_(std::move(path)), reason_(reason) {}
  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }
  // The same error seen from the enclosing member.
  FieldError Within(const std::string& outer) const {
    return FieldError(path_.empty() ? outer : (path_[0] == '[' ? outer + path_ : outer + "." + path_), reason_);
  }

 private:
  std::string path_;
  std::string reason_;
};

class JsonFields {
 public:
  static void RequireObject(const Json& j);
  static void Read(const Json& j, const char* name, int32_t& out);
  static void Read(const Json& j, const char* name, bool& out);
  static void Read(const Json& j, const char* name, float& out);
  static void Read(const Json& j, const char* name, std::optional<std::string>& out);
  static void Read(const Json& j, const char* name, std::optional<std::vector<int32_t>>& out);

  static Json Of(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }
  static Json Of(const std::optional<std::vector<int32_t>>& v) { return v ? Json(*v) : Json(nullptr); }

  // Arrays of records: each element decoded with from_json, errors carry "name[i]".
  template <class T>
  static void ReadArray(const Json& j, const char* name, std::optional<std::vector<T>>& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (it->is_null()) {
      out.reset();
      return;
    }
    if (!it->is_array()) throw FieldError(name, "expected an array");
    std::vector<T> values;
    values.reserve(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
      try {
        T v;
        from_json((*it)[i], v);
        values.push_back(std::move(v));
      } catch (const FieldError& e) {
        throw e.Within(std::string(name) + "[" + std::to_string(i) + "]");
      }
    }
    out = std::move(values);
  }
  template <class T>
  static Json ArrayOf(const std::optional<std::vector<T>>& v) {
    if (!v) return nullptr;
    Json a = Json::array();
    for (const T& e : *v) {
      Json x;
      to_json(x, e);
      a.push_back(std::move(x));
    }
    return a;
  }
};

}  // namespace foundation
