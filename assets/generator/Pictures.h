#pragma once
// The named pictures of the map view and the start window's backgrounds.
#include "assets/generator/Canvas.h"

#include <string>
#include <vector>

namespace velmora::art {

struct NamedPicture {
    std::string name;
    Surface picture;
};

// Every named picture at the size the drawing code copies from.
std::vector<NamedPicture> paintResourcePictures();

// The eight time-of-day pictures of the game window (29 x 29), from midnight round the day.
std::vector<Surface> paintTimeCycle();

// The five sign pictures of the game window's sign box (405 x 261), by sign style: wood, stone, parchment,
// iron and dark slate. Each leaves a calm middle where the light sign text stands.
std::vector<Surface> paintSigns();

// The game window's status marks, named by control: the poisoned mark on the hit-point bar (16 x 16, a green
// drop) and the invisibility mark (14 x 14, a pale eye).
std::vector<NamedPicture> paintStatusMarks();

// The picture store's toolbar buttons (60 x 22, "<button>Norm" and "<button>Sel") and its empty item cell
// ("picBlank", 32 x 32).
std::vector<NamedPicture> paintPictureStoreExtras();

// The picture store's pictures of window controls, named by control: who-is-online and
// ignore buttons (60 x 22), shop-trade frames, container slots and the map editor's cell pictures (32 x 32).
std::vector<NamedPicture> paintPictureStoreControls();

// The game window's side panels, the grid's overlays (64 x 32: image left, mask right), the ring frame and the
// stat-point buttons, named by control.
std::vector<NamedPicture> paintGameWindowPanels();

// The bank grid's marks and the shop rows' backgrounds (picture store), the trade window's ready marks, the shop
// window's buttons (up and down) and the dice-roll prompt's background.
std::vector<NamedPicture> paintSocialStorePictures();
std::vector<NamedPicture> paintTradeWindowPictures();
std::vector<NamedPicture> paintShopButtons();
Surface paintDiceRollPrompt();

// The item information window's background (320 x 281).
Surface paintItemInfoWindow();

// The game window's background at the window's size, and the escape menu's picture (258 x 162).
Surface paintGameWindow();
Surface paintQuitMenu();

// The start window (400 x 360) and its panels, named by control ("" for the window itself).
std::vector<NamedPicture> paintStartWindow();

// The updater's window background (386 x 311, "frmMain") and its six button faces, named by control
// ("picCancel_up", "picCancel_down", "picClose_up", "picClose_down", "picUpdateInfo_up", "picUpdateInfo_down").
std::vector<NamedPicture> paintUpdaterWindow();

// The new-player prompt's picture (299 x 164): its two signs lie under the prompt's click areas.
std::vector<NamedPicture> paintNewPlayerWindow();

// A window's background ("" control) or a picture of one of its controls.
struct WindowPicture {
    std::string window;
    std::string control;
    Surface picture;
};

// The pet shelter (360 x 580) with its list well and arrow plates, the pet naming dialog (280 x 180), the admin
// pet dialog (340 x 304), the capture-the-flag lobby (360 x 320) with its drag strip, and the wheel of chance's
// background (370 x 372, "Picture1") and its strip of 48 frames of 288 x 288 ("Picture2").
std::vector<WindowPicture> paintPetAndLobbyWindows();

// The market (590 x 374) and mailer backgrounds (compose 789 x 336, mailbox 520 x 392), the who-is-online
// window's action, close and remove pictures (24 x 24) and its expand strip's three looks (12 x 262), and the
// chat room's three buttons (36 x 28).
std::vector<WindowPicture> paintSocialRoomPictures();

// The guild window's five panels (529 x 417), its seats' online and offline marks (12 x 14) and the ticked and
// empty boxes of a member's message-of-the-day right (17 x 17); the capture area list (417 x 548) and its
// rows (369 x 127, window "ctrlGCA").
std::vector<WindowPicture> paintGuildWindows();

// The tutorial control's four 400 x 400 pages, named "page0" (the menu) to "page3".
std::vector<NamedPicture> paintTutorialPages();

} // namespace velmora::art
