#pragma once
// The host side of the tutorial control: loads the tutorial library and holds one control in a window.
//
// The library is the one registered for the class VelmoraTutorial.ctrlVelmoraTutorial (DllRegisterServer),
// else dll/libVelmoraTutorial.so of the program folder; a library of another ABI version is refused. The
// library stays loaded while the control lives. Window thread only.
#include "tutorial/VelmoraTutorialAbi.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace velmora::platform {
class ComponentLibrary;
}

namespace velmora {

class TutorialControl {
public:
    // Makes the control inside `parent` at (0, 0), 400 x 400 pixels, on page 0. Null when the library cannot
    // be found, loaded or used, or the control cannot be made; `error` (when given) then says why.
    static std::unique_ptr<TutorialControl> create(QWidget* parent, std::string* error = nullptr);
    // The program's own copy of the library.
    static std::filesystem::path bundledLibrary();

    ~TutorialControl();
    TutorialControl(const TutorialControl&) = delete;
    TutorialControl& operator=(const TutorialControl&) = delete;

    void GoBack();
    void GoNext();
    // 0..3; any other index changes nothing.
    void GoToIndex(std::int16_t Index);
    // The page shown; -1 once the parent window has deleted the control.
    std::int16_t pageIndex() const;

    // The event CloseMe: the control's close button was clicked. The handler may destroy this object.
    std::function<void()> onCloseMe;

    // The library file in use.
    const std::filesystem::path& libraryFile() const;

private:
    TutorialControl() = default;
    static void raiseCloseMe(void* self);

    std::shared_ptr<platform::ComponentLibrary> library_;
    const VelmoraTutorialClass* class_ = nullptr;
    VelmoraTutorialControl* control_ = nullptr;
};

} // namespace velmora
