#pragma once
// The drawing objects of a game session: the back buffer the frame draws the map view into, the sheets the
// drawing copies from, and the play field the back buffer is shown in.
//
// Every sheet is a platform::draw::Surface with black as its colour key (copies with the key leave black
// pixels out). SetupDirectDrawAndSound creates them when a session starts; LoadAllSurfaces recreates them
// (also after a lost display); ReleaseDirectX frees them when the session ends. The pack sheets are filled
// through the graphics packs' targets, together with the picture store frmGFX in the same load; the named
// pictures come from the program's art (LoadResourcePicture). A pack or picture that is missing or
// unreadable leaves its surface empty (uncreated): copies from it draw nothing and the session goes on.
//
// The play field is never handed a released surface: ReleaseDirectX takes the back buffer off it first.
#include "platform/draw/Surface.h"
#include "platform/draw/SurfaceView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace velmora {

// The map view, 512 x 384, or 1536 x 1152 for the 3 x 3 view (ScrlMaps set when the surfaces were loaded).
extern platform::draw::Surface BackBuffer;

// The pack sheets.
extern platform::draw::Surface SpriteSurface;    // pack 6
extern platform::draw::Surface TileSurface;      // pack 0 (day) or 7 (night)
extern platform::draw::Surface ItemSurface;      // pack 2
extern platform::draw::Surface SpellSurface;     // pack 1
extern platform::draw::Surface BigSpellSurface;  // pack 3
extern platform::draw::Surface WeatherSurface1;  // pack 4, 512 x 1024
extern platform::draw::Surface WeatherSurface2;  // pack 5, 896 x 64
extern platform::draw::Surface BigSpriteSurface; // pack 8

// The named pictures, in their load order.
enum ResourcePicture : int {
    HPMPBARS,
    HPMPBARSBORDER,
    NPCHPBORDER,
    POISON,
    RESTING,
    FROZEN,
    EMOTES,
    SUNKDEMON,
    BIGBLUEBIRD,
    POTIONICONS,
    MAPEDITORICON,
    CHATBUBBLE,
    WEBLINK,
    DUELICON,
    CTFFLAGS,
    CONTAINERSLOT,
    PARTYICON,
    TARGETICON,
    BOMBANI,
    EXPLOSION,
    TILENUMS,
    DIRBLOCKS,
    PRESETTILEGRID,
    FOOTPRINTS,
    NOFOOTPRINTS,
    ResourcePictureCount
};
// The picture's resource name ("HPMPBARS" ...), as the art file is named.
std::string_view ResourcePictureName(ResourcePicture picture);
// The surface of a named picture.
platform::draw::Surface& ResourceSurface(ResourcePicture picture);

// 0 while TileSurface holds the day tiles, 1 the night tiles.
extern std::uint8_t TileSheetIsNight;

// Where the back buffer is shown: the top layer names the play field (the game window's picScreen).
void SetPlayFieldHook(std::function<platform::draw::SurfaceView*()> playField);

// Creates the drawing objects for a session: binds the play field, sets the sound up (device opened once,
// two empty effect slots) and loads every surface.
// Pumps events while it loads.
void SetupDirectDrawAndSound();
// (Re)creates the back buffer and every sheet, in load order: back buffer, sprites, tiles, items, spells,
// big spells, the two weather sheets, the named pictures, big sprites. Pumps events after the sprites.
void LoadAllSurfaces();
// Only in a session: loads the day tiles (indoors, by day, or with the map editor open) or the night tiles
// (night flag 1) into TileSurface and frmGFX.picTiles; any other night flag keeps the sheet. A pack that
// cannot be read keeps the sheet and TileSheetIsNight as they were. Pumps events before and after.
void LoadTileSurface();
// Loads the other tile sheet when the one wanted (night tiles at night outdoors with the editor closed,
// day tiles otherwise) is not the one loaded.
void RefreshTileSheetForNight();

// True while the display is lost: surfaces must be restored and reloaded before drawing.
bool IsDisplayLost();
// Ends a lost display; the caller then reloads the surfaces (LoadAllSurfaces).
void RestoreAllSurfaces();
// True between SetupDirectDrawAndSound and ReleaseDirectX.
bool IsDirectXReady();
// The part of BackBuffer the play field shows: (0, 0)-(512, 384), or in the 3 x 3 view the 512 x 384
// window that follows the own player pixel by pixel.
platform::draw::Rect CameraSource();
// Shows `source` of the back buffer (512 x 384) in the play field, without copying pixels.
void PresentBackBuffer(const platform::draw::Rect& source);
// Takes the back buffer off the play field and frees every surface. Safe when nothing is set up.
void ReleaseDirectX();

} // namespace velmora
