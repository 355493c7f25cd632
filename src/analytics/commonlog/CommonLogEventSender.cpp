#include "src/analytics/commonlog/CommonLogEventSender.h"

#include <algorithm>
#include <memory>

#include "engine/core/App.h"
#include "src/analytics/commonlog/CommonLoggerManager.h"
#include "src/platform/ApplicationEventHelper.h"

namespace SvcModule::CommonLog {
namespace {

struct Registry final : engine::AppService {
  explicit Registry(engine::App&) {}
  std::vector<ICommonLogger*> loggers;
  std::shared_ptr<CommonLoggerManager> manager;  // the fan-out holds it weakly
  bool isQuit = false;
};

Registry* R() {
  auto* app = engine::App::TryCurrent();
  return app ? &app->Service<Registry>() : nullptr;
}

}  // namespace

bool CommonLogEventSender::CheckCommonLoggerManager() {
  Registry* r = R();
  if (!r || r->isQuit) return false;
  if (!r->manager) {
    r->manager = std::make_shared<CommonLoggerManager>();
    platform::ApplicationEventHelper::AddListener(r->manager);
  }
  return true;
}

bool CommonLogEventSender::Register(ICommonLogger* logger) {
  if (!logger || !CheckCommonLoggerManager()) return false;
  R()->loggers.push_back(logger);
  return true;
}

bool CommonLogEventSender::Unregister(ICommonLogger* logger) {
  Registry* r = R();
  if (!r) return false;
  auto& l = r->loggers;
  // A logger that goes after the quit still leaves, so nothing is left pointing at it.
  if (r->isQuit) {
    l.erase(std::remove(l.begin(), l.end(), logger), l.end());
    return false;
  }
  if (!CheckCommonLoggerManager()) return false;
  auto it = std::find(l.begin(), l.end(), logger);
  if (it != l.end()) l.erase(it);
  return true;
}

void CommonLogEventSender::OnApplicationPause(bool isPaused) {
  Registry* r = R();
  if (!r || r->isQuit) return;
  // A logger may unregister itself while it hears this.
  const std::vector<ICommonLogger*> loggers = r->loggers;
  for (ICommonLogger* logger : loggers)
    if (std::find(r->loggers.begin(), r->loggers.end(), logger) != r->loggers.end()) logger->OnApplicationPause(isPaused);
}

void CommonLogEventSender::OnApplicationQuit() {
  Registry* r = R();
  if (!r || r->isQuit) return;
  const std::vector<ICommonLogger*> loggers = r->loggers;
  for (ICommonLogger* logger : loggers)
    if (std::find(r->loggers.begin(), r->loggers.end(), logger) != r->loggers.end()) logger->OnApplicationQuit();
  r->isQuit = true;
  if (r->manager) platform::ApplicationEventHelper::RemoveListener(r->manager);
  r->manager.reset();
}

std::vector<ICommonLogger*> CommonLogEventSender::chanceLoggers() {
  Registry* r = R();
  return r ? r->loggers : std::vector<ICommonLogger*>{};
}

bool CommonLogEventSender::isQuit() {
  Registry* r = R();
  return r && r->isQuit;
}

bool CommonLogEventSender::HasManager() {
  Registry* r = R();
  return r && r->manager;
}

}  // namespace SvcModule::CommonLog
