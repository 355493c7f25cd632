#include "src/devtools/solver/SolverResultLogger.h"

namespace devtools {

struct SolverResultLogger::State {
  std::string sheetId;
  std::string sheetName;
};

SolverResultLogger::SolverResultLogger(const std::string& sheetId) : state_(std::make_shared<State>()) {
  state_->sheetId = sheetId;
}
SolverResultLogger::~SolverResultLogger() = default;

engine::Task<void> SolverResultLogger::Create(std::string sheetName, Data) {
  state_->sheetName = std::move(sheetName);
  co_return;
}
engine::Task<void> SolverResultLogger::SetRow(int32_t, int32_t, Data) { co_return; }
engine::Task<void> SolverResultLogger::SetRange(int32_t, int32_t, std::vector<Data>) { co_return; }

const std::string& SolverResultLogger::SheetName() const { return state_->sheetName; }
void SolverResultLogger::SheetName(std::string name) { state_->sheetName = std::move(name); }
bool SolverResultLogger::IsValidSheet() const { return !state_->sheetName.empty(); }

}  // namespace devtools
