#pragma once
// The sprites players may change to: one line per sprite 0..SpriteCount, a preview of the selected sprite and
// its flag. "2f" fills SpriteAvailable, "2g" opens the window. A toggle of "Available" by the person (mouse or
// keyboard) writes the selected sprite's flag and rewrites its line at once; browsing sets the box from code
// and writes nothing. Ok sends the whole table (`SendSaveAvailableSprites`), Cancel closes and keeps the local flags.
// The selected sprite is PreviewSprite, the variable the players' sprite chooser also uses.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/Timer.h"

#include <QString>
#include <cstdint>

class QLabel;

namespace velmora {

inline constexpr int AvailableSpritesScrollCap = 500;

// The list line of sprite n: "sprite n is available" or "sprite n is not".
QString AvailableSpriteLine(int n);

class frmAvailableSprites : public platform::Form {
    Q_OBJECT
public:
    frmAvailableSprites();

    void ChangeSelectedSprite(std::int32_t num);
    void lstSprites_Click();
    void scrlSprite_Change();
    void chkAvailable_Toggled();
    void tmrSprite_Timer();

    platform::ListBox* lstSprites = nullptr;
    platform::ScrollBar* scrlSprite = nullptr;
    QLabel* lblNum = nullptr;
    platform::CheckBox* chkAvailable = nullptr;
    platform::PictureBox* picSprite = nullptr;
    platform::Timer* tmrSprite = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    bool following_ = false; // the list and the scroll bar are being brought into step
};

void OpenAvailableSprites();
void FillAvailableSpritesList();
void CloseAvailableSprites();
// "2h": the players' sprite chooser for the sprite-change item in inventory slot `slot`, modeless.
void OpenSpriteChangeWindow(std::int32_t slot);

} // namespace velmora
