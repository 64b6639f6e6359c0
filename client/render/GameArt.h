#pragma once
// Where the client's own pictures lie in the program folder, besides the graphics packs:
//   art\<NAME>.bmp              the named pictures the map view draws (HPMPBARS, EMOTES, ...)
//   art\<window>.bmp            a window's background picture (frmMainMenu)
//   art\<window>.<control>.bmp  the background of a panel of that window (frmMainMenu.picLoginMenu)
//   art\<window>.<control>.<n>.bmp  element n of a control array's pictures (frmGFX.picTimeCycleSrc.3)
// All are Windows bitmap files, painted by the project's art generator at the sizes the code expects.
#include "platform/draw/Surface.h"

#include <QImage>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Relative paths below the program folder, with "\" as everywhere in the client.
std::string ResourcePictureFile(std::string_view name);
std::string WindowPictureFile(std::string_view window, std::string_view control = {});
std::string ControlArrayPictureFile(std::string_view window, std::string_view control, int index);

// The named picture as a surface; nothing when the file is missing or not a readable bitmap.
std::optional<platform::draw::Surface> LoadResourcePicture(std::string_view name);
// Element `index` of a control array's pictures; nothing when missing or unreadable.
std::optional<platform::draw::Surface> LoadControlArrayPicture(std::string_view window, std::string_view control,
                                                               int index);
// A picture of a window or of the picture store (art\<window>.<control>.bmp) as a surface; nothing when missing
// or unreadable.
std::optional<platform::draw::Surface> LoadWindowSurface(std::string_view window, std::string_view control);
inline std::optional<platform::draw::Surface> LoadStorePicture(std::string_view name)
{
    return LoadWindowSurface("frmGFX", name);
}
// A window or panel background for a widget; a null image when missing or unreadable.
QImage LoadWindowPicture(std::string_view window, std::string_view control = {});

} // namespace velmora
