/*
 * Names a new pet or renames the active one. OpenPetNaming and OpenPetRenaming store the pet type,
 * the renaming flag and the inventory slot with SetPetTypeNum, and show the dialog modal only when
 * it is not already on screen. While it is open, a timer redraws the pet's standing sprite. Ok
 * trims and checks the name, then either sends a rename and closes the dialog, or sends a creation
 * request and leaves the dialog open for ClosePetNaming.
 */
#include "client/ui/game/frmPetName.h"

#include "client/core/modChatFilters.h"
#include "client/net/modPetRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/PlayerRecords.h"
#include "client/render/GameArt.h"
#include "client/ui/game/PanelLook.h"
#include "client/ui/game/PetWindowsLayout.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QPainter>

namespace velmora {

namespace {

namespace nl = pet_windows_layout::pet_name;
namespace build = platform::build;
using namespace panel_look;

void refuse(const char* why)
{
    platform::MsgBox(QString::fromLatin1(why), platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                     QStringLiteral("Velmora"));
}

// These are the only characters a name may hold: ASCII letters, digits, blank and underscore. Any
// other byte fails, including accented Latin-1 letters.
bool allowedNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '_';
}

// The dialog is on screen (a loaded but hidden one counts as closed).
bool dialogShown()
{
    return platform::forms::isLoaded<frmPetName>() && platform::forms::get<frmPetName>().isVisible();
}

} // namespace

frmPetName::frmPetName()
{
    build::window(this, "frmPetName", QStringLiteral("Velmora Pet Creation"), nl::Client.width, nl::Client.height);
    background_ = LoadWindowPicture("frmPetName");

    build::label(this, "lblTitle", QStringLiteral("Name your pet"), nl::Title,
                 captionLook({.align = Qt::AlignHCenter | Qt::AlignVCenter, .ink = ink(kTitleInk)}));
    build::label(this, "lblNameCaption", QStringLiteral("Name:"), nl::NameCaption, captionLook());

    picSprite = build::picture(this, "picSprite", nl::Sprite, {.back = Qt::black});

    txtName = build::textBox(this, "txtName", nl::Name);
    txtName->onKeyPress = [this](int& keyAscii) { txtName_KeyPress(keyAscii); };

    cmdOk = dressCommandPlate(build::clickLabel(this, "cmdOk", QStringLiteral("Ok"), nl::Ok, plateLook()));
    cmdCancel =
        dressCommandPlate(build::clickLabel(this, "cmdCancel", QStringLiteral("Cancel"), nl::Cancel, plateLook()));
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };

    tmrSprite = new platform::Timer(this, 50, true);
    tmrSprite->setObjectName(QStringLiteral("tmrSprite"));
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
}

void frmPetName::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(52, 40, 26));
    if (!background_.isNull())
        painter.drawImage(0, 0, background_);
}

void frmPetName::SetPetTypeNum(std::int16_t index, bool isRenaming, std::int16_t invNum)
{
    petType_ = index;
    renaming_ = isRenaming;
    invNum_ = invNum;
}

// Keys outside printable ASCII (32..126) are set to 0, except backspace (8), so the player can
// still delete. Printable punctuation such as "!" passes this filter and is refused only by Ok.
void frmPetName::txtName_KeyPress(int& keyAscii)
{
    if ((keyAscii < 32 || keyAscii > 126) && keyAscii != 8)
        keyAscii = 0;
}

void frmPetName::cmdOk_Click()
{
    // Every check works on the trimmed name, so outer blanks neither fail the character test nor
    // count toward the length. For example, "  ab " becomes "ab" and is refused as too short.
    const std::string name = trimBlanks(platform::fromUnicode(txtName->Text()));
    for (const char c : name) {
        if (!allowedNameCharacter(c)) {
            refuse("Invalid name, only letters, numbers, spaces, and _ allowed in names.");
            return;
        }
    }
    if (HasForbiddenWord(name)) {
        refuse("That name contains inappropriate language!");
        return;
    }
    // An empty or all-blank entry passes both checks above and is refused here; "abc" is the
    // shortest name accepted.
    if (name.size() <= 2) {
        refuse("Name must be at least three characters in length.");
        return;
    }
    if (renaming_) {
        SendRenamePet(name, invNum_);
        platform::unloadForm(this);
    } else {
        // The dialog stays until the server's answer closes it.
        SendMakePet(name);
    }
}

void frmPetName::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void frmPetName::tmrSprite_Timer()
{
    // While renaming, petType_ is 0, so the sprite comes from the player's own PetSprite. It is
    // drawn only when MyIndex is a valid player number.
    if (renaming_) {
        if (IsPlayerNumber(MyIndex))
            DrawStandingSprite(*picSprite, Players[MyIndex].PetSprite);
        return;
    }
    // A pet type outside 1..PetTypeCount, or one absent from PetTypes, leaves the picture as it
    // was.
    if (petType_ >= 1 && petType_ <= PetTypeCount && PetTypes.contains(petType_))
        DrawStandingSprite(*picSprite, PetTypes[petType_].Sprite);
}

void OpenPetNaming(std::int16_t petType)
{
    // Visibility is read before the new values go in. If a second message arrives while the dialog
    // is open, it only replaces the values, and showModal is not entered again.
    const bool shown = dialogShown();
    platform::forms::get<frmPetName>().SetPetTypeNum(petType, false);
    if (!shown)
        platform::forms::get<frmPetName>().showModal();
}

void OpenPetRenaming(std::int16_t invSlot)
{
    const bool shown = dialogShown();
    platform::forms::get<frmPetName>().SetPetTypeNum(0, true, invSlot);
    if (!shown)
        platform::forms::get<frmPetName>().showModal();
}

void ClosePetNaming()
{
    if (dialogShown())
        platform::forms::unload<frmPetName>();
}

} // namespace velmora
