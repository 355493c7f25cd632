#include "src/board/view/BlockScoreHandler.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "src/foundation/core/Tollary/Debugger.h"

namespace board {

namespace tw = engine::tween;

void BlockScoreHandler::SetData(const std::string& message) {
  if (text) text->text = message;
  DoDataExchange();
}

void BlockScoreHandler::DoDataExchange() {
  transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  tw::Sequence seq = tw::DOSequence();
  seq.Insert(0, tw::DOScale(gameObject(), 1.2f, 0.15).SetEase(tw::Ease::OutBack));
  seq.Insert(0.15, tw::DOScale(gameObject(), 1.0f, 0.15));
  seq.Insert(0.3, tw::DOMove(gameObject(), {0, 0.5f, 0}, 0.3).SetRelative());
  if (text) seq.Insert(0.3, tw::DOColor(text.get(), {1, 1, 1, 0}, 0.3));
  engine::Ref<engine::TextMesh> label = text;
  seq.OnComplete([label] { Tollary::Diagnostics::Debugger::Assert(static_cast<bool>(label), "BubbleScoreHandler  == null"); });
}

}  // namespace board
