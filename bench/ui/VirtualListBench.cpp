// The frame cost of a virtual list of 10,000 rows scrolled a whole window each frame: every
// frame three or four rows go back to the generator's pool and as many come out of it,
// are placed and filled (an image and a label each), and the interface pass lays out and
// draws what is shown. Goal: at most 100 us a frame, median of the repetitions.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/scene/ui/VerticalAutoContent.h"

namespace {

using engine::Object;
using engine::ui::RectTransform;

constexpr int kRows = 10000;
constexpr float kRowHeight = 100;
constexpr float kWindow = 250;

// Rows of a picture and a label, kept in a pool.
class PooledRows : public SvcModule::Utility::IAutoContentGenerator {
 public:
  std::vector<RectTransform*> pool;
  int made = 0;

  void OnRelease(RectTransform* row) override {
    row->gameObject()->SetActive(false);
    pool.push_back(row);
  }
  RectTransform* OnInstantiate() override {
    if (!pool.empty()) {
      RectTransform* row = pool.back();
      pool.pop_back();
      return row;
    }
    ++made;
    Object* o = Object::Create("Row");
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetSizeDelta({600, kRowHeight - 4});
    o->AddComponent<engine::ui::Image>()->SetColor({0.9f, 0.9f, 1, 1});
    auto* label = Object::Create("Label", o)->AddComponent<engine::ui::Text>();
    label->rectTransform()->SetAnchors({0, 0}, {1, 1});
    label->rectTransform()->SetSizeDelta({-20, 0});
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->fontSize = 32;
    return rect;
  }
  void OnUpdateItemInfo(int index, RectTransform* row) override {
    row->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Text>()->SetText("Row " +
                                                                                          std::to_string(index));
  }
  float GetTotalSize() override { return kRows * kRowHeight; }
  float GetSize(int) override { return kRowHeight; }
};

void BM_VirtualListWindowPerFrame(benchmark::State& state) {
  engine::test::TestApp t;
  auto* canvas = Object::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  auto* scaler = canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
  scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {720, 1280};
  auto* view = Object::Create("View", canvas->gameObject())->AddComponent<RectTransform>();
  view->SetSizeDelta({600, kWindow});
  view->SetPivot({0, 1});
  view->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* content = Object::Create("Content", view->gameObject())->AddComponent<RectTransform>();
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0, 1});
  auto* list = content->gameObject()->AddComponent<SvcModule::Utility::VerticalAutoContent>();
  list->viewRectTransform = view;
  PooledRows rows;
  list->SetGenerator(&rows);
  t.RunFrames(2);
  float y = 0;
  for (auto _ : state) {
    y += kWindow;
    if (y > kRows * kRowHeight - kWindow) y = 0;
    content->SetAnchoredPosition({0, y});
    t.Step();
  }
  state.counters["rows made"] = rows.made;
  state.counters["rows shown"] = static_cast<double>(list->createdObjects().size());
}
BENCHMARK(BM_VirtualListWindowPerFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
