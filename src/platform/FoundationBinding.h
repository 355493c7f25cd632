#pragma once
namespace platform {

// Plugs the profile and the native interface into the calls the foundation declares
// (foundation::PlatformServices). The composition root runs it at the first start-up phase.
void BindFoundationServices();

}  // namespace platform
