#pragma once
// A one-time fix of the achievement records: the star and three-star achievements are
// checked against the levels' records once, so players who earned them before those
// checks existed get them. "AchievementMigration" remembers that it ran.
namespace game {

class DataMigration {
 public:
  static constexpr const char* kDoneKey = "AchievementMigration";

  static void Migration();
};

}  // namespace game
