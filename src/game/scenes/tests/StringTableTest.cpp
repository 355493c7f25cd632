// The game's shipped string table stays whole: one header of keys, one row per language,
// every row as long as the header, no key twice and no text left empty; and the screens
// ask only for keys it has.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/localization/CsvFileReader.h"
#include "src/scene/localization/CsvStringTable.h"

namespace game {
namespace {

std::vector<std::vector<std::string>> ShippedRows() {
  const auto text = engine::Resources::TryLoadText(std::string(scene::CsvStringTable::Folder) + "/" +
                                                   scene::LocaleManager::TableName);
  EXPECT_TRUE(text.has_value()) << "the table is shipped";
  std::istringstream in(text.value_or(""));
  scene::CsvFileReader reader(in);
  std::vector<std::vector<std::string>> rows;
  scene::CsvRow row;
  while (reader.ReadRow(row)) rows.push_back(row.cells);
  return rows;
}

TEST(StringTableTest, TheShippedTableIsWhole) {
  engine::test::TestApp t;
  const auto rows = ShippedRows();
  ASSERT_EQ(rows.size(), 4u) << "the header and the rows EN, JP and KR";
  const auto& header = rows[0];
  std::set<std::string> keys;
  for (size_t i = 1; i < header.size(); ++i) {
    EXPECT_FALSE(header[i].empty()) << "column " << i;
    EXPECT_TRUE(keys.insert(header[i]).second) << header[i] << " is there twice";
  }
  std::vector<std::string> languages;
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    languages.push_back(row.empty() ? "" : row[0]);
    EXPECT_EQ(row.size(), header.size()) << "row " << languages.back();
    for (size_t i = 1; i < row.size() && i < header.size(); ++i)
      EXPECT_FALSE(row[i].empty()) << languages.back() << " has no text for " << header[i];
  }
  EXPECT_EQ(languages, (std::vector<std::string>{"EN", "JP", "KR"}));
}

TEST(StringTableTest, AKeyTheTableLacksIsReportedOnceAndShownAsItself) {
  engine::test::TestApp t;
  engine::Prefs::SetString(scene::LocaleManager::LanguageKey, "JP");
  EXPECT_EQ(scene::LocaleManager::GetString("main_play"), "プレイ");
  EXPECT_TRUE(scene::LocaleManager::MissingKeys().empty());
  EXPECT_EQ(scene::LocaleManager::GetString("no_such_key"), "no_such_key");
  scene::LocaleManager::GetString("no_such_key");
  scene::LocaleManager::GetString("another_missing");
  EXPECT_EQ(scene::LocaleManager::MissingKeys(), (std::vector<std::string>{"another_missing", "no_such_key"}));
}

}  // namespace
}  // namespace game
