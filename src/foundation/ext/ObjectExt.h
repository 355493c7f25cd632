#pragma once
// Properties and fields read and written by name. C++ keeps no member names at run
// time, so a type that is reached by name registers its members once:
//   ObjectExt::RegisterProperty<Hero, int>("Level", &Hero::Level, &Hero::SetLevel);
//   ObjectExt::RegisterField("hp_", &Hero::hp_);   (from inside Hero, for a private one)
// Look-ups use the object's run-time type. A name the type lacks raises
// std::invalid_argument; a value of the wrong type raises std::bad_any_cast.
#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "src/foundation/core/TypeNames.h"

namespace Tollary {

class ObjectExt {
 public:
  template <class C, class V>
  static void RegisterProperty(const std::string& name, V (C::*getter)() const, void (C::*setter)(V) = nullptr) {
    Member m;
    m.get = [getter](const void* o) { return std::any((static_cast<const C*>(o)->*getter)()); };
    if (setter)
      m.set = [setter](void* o, const std::any& v) { (static_cast<C*>(o)->*setter)(std::any_cast<V>(v)); };
    Table(typeid(C)).properties[name] = std::move(m);
  }
  template <class C, class V>
  static void RegisterField(const std::string& name, V C::*field) {
    Member m;
    m.get = [field](const void* o) { return std::any(static_cast<const C*>(o)->*field); };
    m.set = [field](void* o, const std::any& v) { static_cast<C*>(o)->*field = std::any_cast<V>(v); };
    Table(typeid(C)).fields[name] = std::move(m);
  }

  template <class C>
  static bool HasProperty(const C& src, const std::string& propName) {
    auto* t = Find(typeid(src));
    return t && t->properties.count(propName) != 0;
  }
  template <class T, class C>
  static T GetPropValue(const C& src, const std::string& propName) {
    return std::any_cast<T>(Lookup(typeid(src), propName, false).get(MostDerived(src)));
  }
  template <class T, class C>
  static void SetPropValue(C& src, const std::string& propName, T val) {
    const Member& m = Lookup(typeid(src), propName, false);
    if (!m.set) throw std::invalid_argument("ObjectExt : property " + propName + " has no setter");
    m.set(MostDerived(src), std::any(std::move(val)));
  }
  template <class T, class C>
  static void SetFieldValue(C& src, const std::string& fieldName, T val) {
    Lookup(typeid(src), fieldName, true).set(MostDerived(src), std::any(std::move(val)));
  }

 private:
  struct Member {
    std::function<std::any(const void*)> get;
    std::function<void(void*, const std::any&)> set;
  };
  struct TypeTable {
    std::map<std::string, Member> properties;
    std::map<std::string, Member> fields;
  };
  static std::map<std::type_index, TypeTable>& Tables() {
    static std::map<std::type_index, TypeTable> tables;
    return tables;
  }
  static TypeTable& Table(const std::type_info& type) { return Tables()[type]; }
  static const TypeTable* Find(const std::type_info& type) {
    auto it = Tables().find(type);
    return it == Tables().end() ? nullptr : &it->second;
  }
  static const Member& Lookup(const std::type_info& type, const std::string& name, bool field) {
    const TypeTable* t = Find(type);
    if (t) {
      const auto& members = field ? t->fields : t->properties;
      auto it = members.find(name);
      if (it != members.end()) return it->second;
    }
    throw std::invalid_argument("ObjectExt : " + foundation::FullTypeName(type) + " has no " +
                                (field ? "field " : "property ") + name);
  }
  // Registered accessors take the most-derived object, which is what typeid names.
  template <class C>
  static auto MostDerived(C& src) {
    if constexpr (std::is_polymorphic_v<C>) return dynamic_cast<std::conditional_t<std::is_const_v<C>, const void*, void*>>(&src);
    else return static_cast<std::conditional_t<std::is_const_v<C>, const void*, void*>>(&src);
  }
};

}  // namespace Tollary
