#pragma once
// The lower layers (records, net) never call the windows or the game logic directly: where they must
// reach up, they offer a hook. InstallLayerHooks() connects every such hook to the top layer; start-up
// runs it first, and tests that drive the lower layers with the windows in place run it too. Calling it
// again changes nothing.
namespace velmora {

void InstallLayerHooks();

} // namespace velmora
