#pragma once
// A small map that keeps its entries in insertion order and refuses a second entry of
// one key: the data maps of the sync go on the wire and to the game in that order.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace account::sync {

template <class V>
class OrderedMap {
 public:
  using value_type = std::pair<std::string, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& e : entries) emplace(e.first, e.second);
  }

  // False, and the map unchanged, when the key is there already.
  std::pair<iterator, bool> emplace(const std::string& key, V value) {
    auto it = find(key);
    if (it != entries_.end()) return {it, false};
    entries_.emplace_back(key, std::move(value));
    return {entries_.end() - 1, true};
  }
  iterator find(const std::string& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }
  const_iterator find(const std::string& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }
  bool contains(const std::string& key) const { return find(key) != entries_.end(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace account::sync
