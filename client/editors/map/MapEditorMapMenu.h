#pragma once
// What the map editor's map-wide menu commands call on outside the editor.
#include <functional>

namespace velmora::platform {
class Form;
}

namespace velmora {

// "Copy Map": fills the map list window (one entry per map), captions its button "Copy Map" and shows it
// modeless, owned by the editor. Installed by the map list's own module; unset, "Copy Map" prints its line and
// asks the server for the list only.
extern std::function<void(platform::Form& editor)> ShowMapReportForCopy;

} // namespace velmora
