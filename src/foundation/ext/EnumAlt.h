#pragma once
// A class-based enumeration value: a number that decides equality and order, and a
// name that is only shown. Each derived class (T is the class itself) gets its own
// family of values, declared as named static instances.
#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace SvcModule::Utility {

template <class T>
class EnumAlt {
 public:
  EnumAlt(int32_t val, std::string name) : val_(val), name_(std::move(name)) {}
  // The explicit conversion from an integer: a plain value with an empty name, not one
  // of the derived class's named instances.
  explicit EnumAlt(int32_t val) : val_(val) {}
  virtual ~EnumAlt() = default;

  int32_t val() const { return val_; }
  const std::string& name() const { return name_; }

  // `other` may hold a value of this family (by value or pointer) or an int32_t; an
  // empty any or anything else is a caller's mistake and raises std::invalid_argument.
  virtual bool Equals(const std::any& other) const { return CompareTo(other) == 0; }
  virtual int32_t GetHashCode() const { return val_; }
  virtual std::string ToString() const { return name_; }
  virtual bool Equals(const EnumAlt& other) const { return val_ == other.val_; }
  virtual bool Equals(int32_t other) const { return val_ == other; }
  virtual int CompareTo(const std::any& other) const {
    int32_t o = ValueOf(other);
    return val_ < o ? -1 : (val_ > o ? 1 : 0);
  }

  explicit operator int32_t() const { return val_; }

  friend bool operator==(const EnumAlt& a, const EnumAlt& b) { return a.val_ == b.val_; }
  friend bool operator==(const EnumAlt& a, int32_t b) { return a.val_ == b; }
  friend bool operator==(int32_t a, const EnumAlt& b) { return a == b.val_; }

 private:
  static int32_t ValueOf(const std::any& other) {
    const auto& type = other.type();
    if (type == typeid(int32_t)) return std::any_cast<int32_t>(other);
    if (type == typeid(EnumAlt)) return std::any_cast<const EnumAlt&>(other).val();
    if (type == typeid(T)) return std::any_cast<const T&>(other).val();
    const EnumAlt* p = nullptr;
    bool pointer = true;
    if (type == typeid(const EnumAlt*)) p = std::any_cast<const EnumAlt*>(other);
    else if (type == typeid(const T*)) p = std::any_cast<const T*>(other);
    else if (type == typeid(T*)) p = std::any_cast<T*>(other);
    else pointer = false;
    if (p) return p->val();
    if (!other.has_value() || pointer) throw std::invalid_argument("EnumAlt: the other object is absent");
    throw std::invalid_argument("EnumAlt: the other object is neither an EnumAlt nor an integer");
  }

  int32_t val_;
  std::string name_;
};

}  // namespace SvcModule::Utility
