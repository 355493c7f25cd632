#pragma once
// A headless App with the frame's pool templates, and helpers to read back what the
// frame builders made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "src/board/core/Coordinate.h"
#include "src/board/outline/BoardMeshHandler.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/foundation/pool/Pool.h"
#include "src/foundation/pool/TLPool.h"

namespace board::test {

using foundation::Point;

class OutlineFixture : public ::testing::Test {
 public:
  // Cells of a map drawn top row first: '#' a cell, anything else none.
  static std::vector<Point> Cells(const std::vector<std::string>& rows) {
    std::vector<Point> out;
    const int h = static_cast<int>(rows.size());
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < static_cast<int>(rows[r].size()); ++x)
        if (rows[r][x] == '#') out.push_back({x, h - 1 - r});
    return out;
  }

 protected:
  OutlineFixture() {
    SvcModule::TLPool::Pool::ResetForTesting();
    OutlineTemplates::Register();
    Coordinate::sizeX = 1;
    Coordinate::sizeY = 1;
  }
  ~OutlineFixture() override {
    SvcModule::TLPool::Pool::ResetForTesting();
    Coordinate::sizeX = 1;
    Coordinate::sizeY = 1;
  }

  // The pooled pieces under `parent` made from the named template.
  static std::vector<BoardMeshHandler*> Pieces(engine::Object* parent, const std::string& name) {
    std::vector<BoardMeshHandler*> out;
    for (engine::Transform* child : parent->transform().children())
      if (child->gameObject()->name() == name)
        if (auto* h = child->gameObject()->GetComponent<BoardMeshHandler>()) out.push_back(h);
    return out;
  }

  static std::vector<Point> FullBoard() {
    std::vector<Point> out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) out.push_back({x, y});
    return out;
  }

  engine::test::TestApp t;
};

}  // namespace board::test
