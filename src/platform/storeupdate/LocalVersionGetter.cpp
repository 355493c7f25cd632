#include "src/platform/storeupdate/LocalVersionGetter.h"

#include "engine/app/Application.h"
#include "src/platform/native/NativeInterface.h"

namespace SvcModule::StoreUpdateBase {

engine::Task<Utility::SvcVersion> LocalVersionGetter::Get(engine::CancellationToken) {
  co_return Utility::SvcVersion(engine::Application::version(), platform::NativeInterface::GetBundleVersionCode());
}

}  // namespace SvcModule::StoreUpdateBase
