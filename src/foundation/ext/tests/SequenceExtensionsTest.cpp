/*
 * Checks the comparison, sequence, list, enum and shuffle helpers with value tables and short
 * walks. Suit and Kind are the sample types for the enum helpers, and Suit needs its EnumValues
 * list before any test steps through it. Lazy sequences are drained through Take, whose bound lets
 * endless ones be tested too. Several tests count calls or reset captured variables between walks,
 * so the order of their statements matters.
 */
#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/foundation/ext/CollectionExtension.h"
#include "src/foundation/ext/ComparableExtension.h"
#include "src/foundation/ext/EnumAlt.h"
#include "src/foundation/ext/EnumExtension.h"
#include "src/foundation/ext/EnumerableExtension.h"
#include "src/foundation/ext/ListExtension.h"

using namespace SvcModule::Utility;

namespace {

// Joker is -1 so that signed and unsigned order differ: signed it comes before Club, as unsigned
// it is 4294967295 and comes after Spade.
enum class Suit : int { Club = 0, Diamond = 1, Heart = 2, Spade = 3, Joker = -1 };

// The inherited constructors let a value be built from a number and a name, as in Kind(3, "A").
struct Kind : EnumAlt<Kind> {
  using EnumAlt::EnumAlt;
};

// Copies at most n elements. The iterator is advanced after the last copy and before the bound is
// tested, so with n = 3 a lazy sequence is also moved to its fourth position.
template <class S>
std::vector<int> Take(const S& seq, size_t n) {
  std::vector<int> out;
  for (auto it = seq.begin(); it != seq.end() && out.size() < n; ++it) out.push_back(*it);
  return out;
}

}  // namespace

// A specialisation has to stand in a namespace that encloses the template, hence its place outside
// the unnamed one. The values are listed in signed order, Joker first, so the stepping test can
// tell sorting as unsigned from merely following this list.
template <>
struct SvcModule::Utility::EnumValues<Suit> {
  static constexpr std::array values{Suit::Joker, Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade};
};

TEST(ComparableExtensionTest, ClampAndRangeTable) {
  struct Case { int val, min, max, clamp; bool in; };
  const Case cases[] = {
      {5, 1, 3, 3, false}, {0, 1, 3, 1, false}, {2, 1, 3, 2, true}, {1, 1, 3, 1, true}, {3, 1, 3, 3, true},
      {4, 1, 3, 3, false},
      {2, 3, 1, 3, false},  // min above max: below min gives min
      {4, 3, 1, 1, false},  // ... and anything else above max gives max
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.val << " in [" << c.min << ", " << c.max << "]");
    EXPECT_EQ(ComparableExtension::Clamp(c.val, c.min, c.max), c.clamp);
    // The explicit type converts all three ints to double, and the result must still equal the int
    // expectation.
    EXPECT_EQ(ComparableExtension::Clamp<double>(c.val, c.min, c.max), c.clamp);
    // Both bounds belong to the range, so 1 and 3 are in [1, 3]. With min above max nothing is
    // inside.
    EXPECT_EQ(ComparableExtension::IsIn(c.val, c.min, c.max), c.in);
  }
  EXPECT_EQ(ComparableExtension::ClampMax(120, 99), 99);
  EXPECT_EQ(ComparableExtension::ClampMax(5, 99), 5);
  EXPECT_EQ(ComparableExtension::ClampMin(-3, 0), 0);
  EXPECT_EQ(ComparableExtension::ClampMin(7, 0), 7);
}

TEST(ComparableExtensionTest, MaxMinPickFirstAmongEquals) {
  EXPECT_EQ(ComparableExtension::Max(2, 5, 1), 5);
  EXPECT_EQ(ComparableExtension::Min(2, 5, 1), 1);
  EXPECT_EQ(ComparableExtension::Max(7), 7);
  using O = std::optional<int>;
  EXPECT_EQ(ComparableExtension::Min(O{}, O{3}, O{}, O{1}), O{1});  // absent values are skipped
  EXPECT_EQ(ComparableExtension::Max(O{2}, O{}, O{-4}), O{2});
  EXPECT_EQ(ComparableExtension::Min(O{}, O{}), O{});
  // Equal by number, told apart by name: the others come before val.
  Kind a(3, "val"), b(3, "first"), c(3, "second");
  // Offers operator< and no other comparison, so Max and Min must manage with that alone. It looks
  // at the number only, which makes a, b and c equal here.
  struct ByVal {
    Kind k;
    bool operator<(const ByVal& o) const { return k.val() < o.k.val(); }
  };
  // All three hold 3, so the tie goes to the first of the later arguments. The leading one comes
  // back only in the last call, where it stands alone.
  EXPECT_EQ(ComparableExtension::Max(ByVal{a}, ByVal{b}, ByVal{c}).k.name(), "first");
  EXPECT_EQ(ComparableExtension::Min(ByVal{a}, ByVal{b}, ByVal{c}).k.name(), "first");
  EXPECT_EQ(ComparableExtension::Max(ByVal{a}).k.name(), "val");
}

TEST(EnumerableExtensionTest, ContainmentTable) {
  using V = std::vector<int>;
  // The two flags look in opposite directions: contains asks whether other lies within target,
  // subset whether target lies within other. Order plays no part, and an empty side is contained
  // in anything.
  struct Case { V target, other; bool contains, subset; };
  const Case cases[] = {
      {{1, 2, 3}, {}, true, false},
      {{1, 2}, {2, 1, 3}, false, true},
      {{1, 4}, {1, 2}, false, false},
      {{1, 2, 3}, {3, 1}, true, false},
      {{}, {}, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnumerableExtension::ContainsRange(c.target, c.other), c.contains);
    EXPECT_EQ(EnumerableExtension::IsSubsetOf(c.target, c.other), c.subset);
  }
}

TEST(EnumerableExtensionTest, JoinTable) {
  using S = std::vector<std::string>;
  struct Case { S items; std::string sep; std::string expected; };
  const Case cases[] = {
      {{"a"}, ",", "a"}, {{"a", "b"}, ", ", "a, b"}, {{"a", "b"}, "", "ab"}, {{}, ",", ""},
      {{"", ""}, "--", "--"},
  };
  // Separators go between elements only, so two empty strings joined with "--" give one "--" and a
  // single item gives none.
  for (const auto& c : cases) EXPECT_EQ(EnumerableExtension::Join(c.items, c.sep), c.expected);
  EXPECT_EQ(EnumerableExtension::Join(std::vector<int>{1, 2, 3}, ','), "1,2,3");
  // The shortest form is expected; std::to_string would give "1.500000".
  EXPECT_EQ(EnumerableExtension::Join(std::list<double>{1.5}, ';'), "1.5");
}

TEST(EnumerableExtensionTest, MaxByMinByKeepEarliestOfEqualKeys) {
  using P = std::pair<std::string, int>;
  int calls = 0;
  // Counts its calls, so the test can show that a key is not computed again for each comparison.
  auto key = [&](const P& p) { ++calls; return p.second; };
  std::vector<P> three{{"a", 3}, {"b", 5}, {"c", 5}};
  EXPECT_EQ(EnumerableExtension::MaxBy(three, key), (P{"b", 5}));
  EXPECT_EQ(calls, 3);  // one key per element
  EXPECT_EQ(EnumerableExtension::MinBy(std::vector<P>{{"a", 1}, {"b", 1}}, key), (P{"a", 1}));
  // An empty sequence has no best element to return, so it is an error and not a default value.
  EXPECT_THROW(EnumerableExtension::MaxBy(std::vector<P>{}, key), std::logic_error);
  EXPECT_THROW(EnumerableExtension::MinBy(std::vector<P>{}, key), std::logic_error);
}

TEST(EnumerableExtensionTest, ForEachWalksInOrderEvenWithoutAction) {
  std::vector<int> seen;
  EnumerableExtension::ForEach(std::vector<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
  // Calling an empty std::function throws std::bad_function_call, so ForEach has to notice it and
  // skip the call.
  std::function<void(int)> none;
  EXPECT_NO_THROW(EnumerableExtension::ForEach(std::vector<int>{1, 2}, none));
}

TEST(EnumerableExtensionTest, PickRandomUsesEngineSourceAndRejectsEmpty) {
  engine::test::TestApp app;
  std::vector<int> items{10, 20, 30};
  std::set<int> seen;
  // With even draws the chance that 200 picks miss a given one of three items is (2/3)^200, far
  // too small to make the test flicker.
  for (int i = 0; i < 200; ++i) seen.insert(EnumerableExtension::PickRandom(items));
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
  std::list<std::string> one{"only"};
  EXPECT_EQ(EnumerableExtension::PickRandom(one), "only");

  std::vector<int> empty;
  // Typed as a pointer to a vector, because a bare nullptr carries no element type to deduce.
  const std::vector<int>* absent = nullptr;
  // Written out instead of EXPECT_THROW so that the message itself can be compared.
  try {
    EnumerableExtension::PickRandom(empty);
    FAIL() << "no error for an empty list";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "리스트가 null이거나 인자가 없습니다.");
  }
  EXPECT_THROW(EnumerableExtension::PickRandom(absent), std::runtime_error);
  // The fallback is the element type's own default: 0 for int, an empty string for std::string.
  EXPECT_EQ(EnumerableExtension::PickRandomOrDefault(empty), 0);
  EXPECT_EQ(EnumerableExtension::PickRandomOrDefault(absent), 0);
  EXPECT_EQ(EnumerableExtension::PickRandomOrDefault(std::vector<std::string>{}), "");
}

TEST(EnumerableExtensionTest, RepeatsAreLazyAndStopAtTheValidator) {
  std::vector<int> src{1, 2};
  EXPECT_EQ(Take(EnumerableExtension::RepeatInfinitely(src), 3), (std::vector<int>{1, 2, 1}));

  int asked = 0;
  // The validator is asked before each element. Calls 1 to 3 return true and yield 1, 2, 1; the
  // fourth returns false and ends the walk.
  auto whileSeq = EnumerableExtension::RepeatWhile(src, [&] { return ++asked <= 3; });
  EXPECT_EQ(asked, 0);  // nothing runs until walked
  EXPECT_EQ(Take(whileSeq, 100), (std::vector<int>{1, 2, 1}));

  asked = 0;
  // Opposite sense to RepeatWhile: the walk ends at the first true, which is call 4, since 4 > 3.
  auto untilSeq = EnumerableExtension::RepeatUntil(src, [&] { return ++asked > 3; });
  EXPECT_EQ(Take(untilSeq, 100), (std::vector<int>{1, 2, 1}));
  // The counter lives outside the sequence. Left at 4, it would make the next walk's first
  // question true and yield nothing.
  asked = 0;
  EXPECT_EQ(Take(untilSeq, 100), (std::vector<int>{1, 2, 1}));  // a second walk starts over

  // The source is watched, not copied: a walk begun after a change sees the new contents.
  std::vector<int> growing{1};
  auto seq = EnumerableExtension::RepeatInfinitely(growing);
  EXPECT_EQ(Take(seq, 3), (std::vector<int>{1, 1, 1}));
  growing.assign({7, 8});
  EXPECT_EQ(Take(seq, 3), (std::vector<int>{7, 8, 7}));

  // An empty source ends instead of spinning.
  EXPECT_TRUE(Take(EnumerableExtension::RepeatInfinitely(std::vector<int>{}), 5).empty());

  // A validator's error reaches the consumer.
  auto throwing = EnumerableExtension::RepeatWhile(src, []() -> bool { throw std::runtime_error("boom"); });
  // The first question is asked in begin(), so the error appears there and not when the sequence
  // is made.
  EXPECT_THROW(throwing.begin(), std::runtime_error);
}

// At the end of the list the plain form throws, the OrDefault form gives 0 and the OrFirst or
// OrLast form wraps round.
TEST(ListExtensionTest, NeighboursTable) {
  std::vector<int> list{4, 5, 6};
  EXPECT_EQ(ListExtension::NextOf(list, 4), 5);
  EXPECT_EQ(ListExtension::NextOf(list, 5), 6);
  EXPECT_EQ(ListExtension::NextOrDefault(list, 6), 0);
  EXPECT_EQ(ListExtension::NextOrFirst(list, 6), 4);
  EXPECT_EQ(ListExtension::PrevOf(list, 6), 5);
  EXPECT_EQ(ListExtension::PrevOrDefault(list, 4), 0);
  EXPECT_EQ(ListExtension::PrevOrLast(list, 4), 6);
  EXPECT_EQ(ListExtension::PrevOrLast(list, 5), 4);

  // Returns the text of a std::invalid_argument, or "" if nothing was thrown. Other exception
  // types pass through and fail the test.
  auto message = [](auto fn) -> std::string {
    try { fn(); } catch (const std::invalid_argument& e) { return e.what(); }
    return "";
  };
  std::vector<int> one{9};
  EXPECT_EQ(message([&] { ListExtension::NextOf(list, 6); }), ListExtension::kIsLast);
  EXPECT_EQ(message([&] { ListExtension::PrevOf(list, 4); }), ListExtension::kIsFirst);
  EXPECT_EQ(message([&] { ListExtension::NextOf(one, 9); }), ListExtension::kIsLast);
  EXPECT_EQ(message([&] { ListExtension::PrevOf(one, 9); }), ListExtension::kIsFirst);
  // In a list of one, wrapping leads back to the same element.
  EXPECT_EQ(ListExtension::NextOrFirst(one, 9), 9);
  EXPECT_EQ(ListExtension::PrevOrLast(one, 9), 9);
  // The missing-element test comes first in all six.
  const std::function<void()> six[] = {
      [&] { ListExtension::NextOf(list, 1); },        [&] { ListExtension::NextOrDefault(list, 1); },
      [&] { ListExtension::NextOrFirst(list, 1); },   [&] { ListExtension::PrevOf(list, 1); },
      [&] { ListExtension::PrevOrDefault(list, 1); }, [&] { ListExtension::PrevOrLast(list, 1); },
  };
  // 1 is not in the list, so even the default and wrapping forms throw here instead of falling
  // back.
  for (const auto& fn : six) EXPECT_STREQ(message(fn).c_str(), "포함된 아이템이 아닙니다.");
  // The first index wins for repeated elements.
  std::vector<std::string> dup{"a", "b", "a", "c"};
  // "a" is at index 0 and 2; using the first gives "b", the second would give "c".
  EXPECT_EQ(ListExtension::NextOf(dup, std::string("a")), "b");
}

TEST(EnumExtensionTest, StepsInUnsignedOrderAndWraps) {
  // Ascending as unsigned: Club, Diamond, Heart, Spade, then Joker (-1).
  EXPECT_EQ(EnumExtension::NextOrFirst(Suit::Club), Suit::Diamond);
  EXPECT_EQ(EnumExtension::NextOrFirst(Suit::Spade), Suit::Joker);
  EXPECT_EQ(EnumExtension::NextOrFirst(Suit::Joker), Suit::Club);
  EXPECT_EQ(EnumExtension::PrevOrLast(Suit::Club), Suit::Joker);
  EXPECT_EQ(EnumExtension::PrevOrLast(Suit::Joker), Suit::Spade);
  // Suit has a fixed underlying type, so casting 42 is well defined although no enumerator has
  // that value. Having no position in the list, it steps forward to the first value but cannot
  // step back.
  EXPECT_EQ(EnumExtension::NextOrFirst(static_cast<Suit>(42)), Suit::Club);
  EXPECT_THROW(EnumExtension::PrevOrLast(static_cast<Suit>(42)), std::out_of_range);
}

TEST(EnumAltTest, EqualityByNumberOnly) {
  Kind a(3, "A"), b(3, "B"), other(4, "A");
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_FALSE(a == other);
  EXPECT_TRUE(a == 3);
  EXPECT_TRUE(3 == a);
  EXPECT_TRUE(a != 4);
  EXPECT_TRUE(a.Equals(std::any(int32_t{3})));
  EXPECT_TRUE(a.Equals(std::any(b)));
  // std::any remembers the exact type. Without the cast it would hold a Kind*, which is a
  // different type from const Kind*.
  EXPECT_TRUE(a.Equals(std::any(static_cast<const Kind*>(&b))));
  EXPECT_EQ(a.ToString(), "A");
  EXPECT_EQ(a.GetHashCode(), 3);
  EXPECT_EQ(static_cast<int32_t>(other), 4);
  // Made from a number alone, the value has an empty name, yet it still equals the named one with
  // the same number.
  EnumAlt<Kind> fromInt = static_cast<EnumAlt<Kind>>(3);
  EXPECT_EQ(fromInt.ToString(), "");
  EXPECT_TRUE(fromInt == a);
}

TEST(EnumAltTest, CompareAndRejectForeignObjects) {
  Kind low(1, "low"), high(5, "high");
  // The result is a sign and not a difference: 1 against 5 gives -1, not -4.
  EXPECT_EQ(low.CompareTo(std::any(high)), -1);
  EXPECT_EQ(high.CompareTo(std::any(low)), 1);
  EXPECT_EQ(high.CompareTo(std::any(int32_t{5})), 0);
  EXPECT_THROW(low.Equals(std::any{}), std::invalid_argument);
  EXPECT_THROW(low.Equals(std::any(std::string("1"))), std::invalid_argument);
  // A double is refused even when it equals the number, as 1.0 does here.
  EXPECT_THROW(low.CompareTo(std::any(1.0)), std::invalid_argument);
}

TEST(CollectionExtensionTest, ShuffleWalksAreIndependentAndSeedable) {
  // Twenty items have so many orders that two independent walks matching by chance can be ruled
  // out.
  std::vector<int> items(20);
  for (int i = 0; i < 20; ++i) items[i] = i;
  EXPECT_TRUE(CollectionExtension::IsEmpty(std::vector<int>{}));
  EXPECT_FALSE(CollectionExtension::IsEmpty(items));

  // Two engines with one seed but separate state, so walking s1 does not move the generator behind
  // s2.
  std::mt19937 g1(7), g2(7);
  auto s1 = CollectionExtension::Shuffle(items, &g1);
  auto s2 = CollectionExtension::Shuffle(items, &g2);
  // Declarators are evaluated from left to right, so first is certain to use g1's earliest draws,
  // the ones g2 will repeat.
  auto first = Take(s1, 100), second = Take(s1, 100);
  EXPECT_EQ(first, Take(s2, 100));     // seeded alike, same order
  EXPECT_NE(first, second);            // each walk draws new keys
  auto sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, items);            // a permutation

  // Equal keys keep the source order.
  struct Constant {
    // Serves as a random source through Next(), where std::mt19937 is called directly. Its
    // constant result gives every item the same key.
    int Next() { return 5; }
  } same;
  EXPECT_EQ(Take(CollectionExtension::Shuffle(items, &same), 100), items);

  // The source vector is a temporary that ends with this statement, while the walk comes in the
  // next one, so the elements must be kept by the sequence itself.
  auto cached = CollectionExtension::Shuffle(std::vector<int>{1, 2, 3});
  EXPECT_EQ(Take(cached, 10).size(), 3u);
}
