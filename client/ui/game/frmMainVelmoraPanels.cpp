// The game window's side panels as controls: the inventory grid and list panels with their command labels,
// the equipment panel with its worn-slot pictures and durability labels, the ring picture that follows the
// pointer, the titles by which every floating panel is dragged, the stat-point buttons and the conversation
// box's reply lines. Places come from frmMainVelmoraLayout.h, which the art generator paints under.
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMainVelmoraControls.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "platform/ui/Colors.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <tuple>

namespace velmora {

namespace gl = game_layout;
using namespace game_controls;

platform::ClickLabel* frmMainVelmora::panelTitle(platform::PictureBox* panel, const char* name, const char* text,
                                                 int width, int height)
{
    auto* t = new platform::ClickLabel(QString::fromLatin1(text), panel);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(0, 0, width, height);
    t->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    t->setAlignment(Qt::AlignCenter);
    t->setCursor(Qt::SizeAllCursor); // a handle: the panel moves with the pointer while it is held
    setInk(t, kTitleInk);
    return t;
}

void frmMainVelmora::buildSidePanels()
{
    buildInventoryPanels();
    buildEquipmentPanel();
    buildStatButtons();
    buildConversationReplies();
    buildSpellPanel();
    buildPetMenu();
    buildSocialPanels();
    buildTopPlayersPanel();
    // The window's own who-is-online panel is never shown; its title is there for the drag code.
    lblWhosOnline = panelTitle(picWhoOnline, "lblWhosOnline", "Who's Online", picWhoOnline->width(), 20);
    // Typed characters go to the chat line: a list or drop-down list clicked keeps no keyboard focus, so the
    // characters cannot also pick one of its lines by its first letter (and send what that line's click sends).
    for (QWidget* list :
         std::initializer_list<QWidget*>{lstInv, lstSpells, lstQuests, cmbPetAppearance, cmdTopPlayersType})
        list->setFocusPolicy(Qt::NoFocus);
    connectSidePanels();
    connectGameWindowPanels();
}

void frmMainVelmora::buildInventoryPanels()
{
    // The grid: nine of seventeen rows show through the frame; the scroll bar moves the picture up.
    picInv->setGeometry(0, 0, gl::InvPanel.w, gl::InvPanel.h);
    dressPanel(picInv, "picInv");
    lblInvTitle = panelTitle(picInv, gl::InvTitle.name, gl::InvTitle.caption, gl::InvTitle.rect.w, gl::InvTitle.rect.h);
    picInvShowBorder->setGeometry(rectOf(gl::InvShowBorder));
    picInvShow->setGeometry(rectOf(gl::InvShow));
    picInvShow->setBackColor(Qt::black);
    picInvShow->Cls();
    scrlInv->setGeometry(rectOf(gl::InvScroll));
    scrlInv->setMinimum(0);
    scrlInv->setPageStep(1);
    lblItemName = caption(picInv, "lblItemName", rectOf(gl::InvItemName));
    lblItemDur = caption(picInv, "lblItemDur", rectOf(gl::InvItemDur));
    lblItemName->hide();
    lblItemDur->hide();
    lblUseItem = command(picInv, gl::UseItem);
    lblDropItem = command(picInv, gl::DropItem);
    lblSwapItem[0] = command(picInv, gl::SwapItemGrid);
    lblSwapItem[0]->setProperty("index", 0);
    lblInvGMemorize = command(picInv, gl::InvGMemorize);
    lblInvGMemorize->hide();
    lblcancel2 = command(picInv, gl::GridClose);

    picItemBorder = pictureIn(this, "picItemBorder", rectOf(gl::Overlay), false);
    picItemBorder->setPicture(LoadWindowPicture("frmMainVelmora", "picItemBorder"));
    picBltItemEquipped = pictureIn(this, "picBltItemEquipped", rectOf(gl::Overlay), false);
    picBltItemEquipped->setPicture(LoadWindowPicture("frmMainVelmora", "picBltItemEquipped"));

    // The list.
    picInvText->setGeometry(0, 0, gl::InvTextPanel.w, gl::InvTextPanel.h);
    dressPanel(picInvText, "picInvText");
    lblInvTextTitle = panelTitle(picInvText, gl::InvTextTitle.name, gl::InvTextTitle.caption, gl::InvTextTitle.rect.w,
                                 gl::InvTextTitle.rect.h);
    lstInv->setGeometry(rectOf(gl::InvList));
    lstInv->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    lblUseItem2 = command(picInvText, gl::UseItem2);
    lblDropItem2 = command(picInvText, gl::DropItem2);
    lblSwapItem[1] = command(picInvText, gl::SwapItemList);
    lblSwapItem[1]->setProperty("index", 1);
    lblInvTMemorize = command(picInvText, gl::InvTMemorize);
    lblInvTMemorize->hide();
    lblCancel = command(picInvText, gl::ListClose);
}

void frmMainVelmora::buildEquipmentPanel()
{
    picEquipment->setGeometry(0, 0, gl::EquipPanel.w, gl::EquipPanel.h);
    dressPanel(picEquipment, "picEquipment");
    lblEquipTitle = panelTitle(picEquipment, gl::EquipTitle.name, gl::EquipTitle.caption, gl::EquipTitle.rect.w,
                               gl::EquipTitle.rect.h);
    lblEquipClose = command(picEquipment, gl::EquipClose);

    const std::tuple<platform::PictureBox**, QLabel**, const gl::WornSlot&> wornSlots[] = {
        {&picHelm, &lblHelmDur, gl::Helm},       {&picWeapon, &lblWeaponDur, gl::Weapon},
        {&picShield, &lblShieldDur, gl::Shield}, {&picArmor, &lblArmorDur, gl::Armor},
        {&picGloves, &lblGlovesDur, gl::Gloves}, {&picBoots, &lblBootsDur, gl::Boots},
        {&picNeck, nullptr, gl::Neck},
    };
    for (const auto& [picture, label, slot] : wornSlots) {
        *picture = pictureIn(picEquipment, slot.picture, QRect(slot.x, slot.y, gl::SlotSize, gl::SlotSize));
        (*picture)->setToolTip(QString::fromLatin1(slot.tip));
        if (label) {
            *label = caption(picEquipment, slot.label, QRect(slot.labelX, slot.labelY, slot.labelW, gl::DurLabelHeight),
                             Qt::AlignHCenter);
            (*label)->setText(QStringLiteral("100%"));
        }
    }
    picEquipSprite = pictureIn(picEquipment, "picEquipSprite", rectOf(gl::EquipSprite));
    for (int r = 0; r < 4; ++r) {
        picRing[r] = pictureIn(picEquipment, "picRing", QRect(gl::RingX, gl::RingTops[r], gl::SlotSize, gl::SlotSize));
        picRing[r]->setProperty("index", r);
        picRing[r]->setToolTip(QStringLiteral("Ring"));
    }

    picRingDrag->setGeometry(rectOf(gl::RingDrag));
    picRingDrag->setPicture(LoadWindowPicture("frmMainVelmora", "picRingDrag"));
    picRingDragSprite = pictureIn(picRingDrag, "picRingDragSprite", rectOf(gl::RingDragSprite));
    // Presses on the ring inside are the frame's, which the pointer always lies over while it follows.
    picRingDragSprite->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void frmMainVelmora::buildStatButtons()
{
    // Beside the four statistics: "+", "+10" and "+100", hidden until points are free.
    struct Row {
        platform::PictureBox** one;
        platform::PictureBox** ten;
        platform::PictureBox** hundred;
        const char* names[3];
        int y;
    };
    const Row rows[] = {
        {&picAddStr, &picAddStr10, &picAddStr100, {"picAddStr", "picAddStr10", "picAddStr100"}, lblSTR->y()},
        {&picAddDef, &picAddDef10, &picAddDef100, {"picAddDef", "picAddDef10", "picAddDef100"}, lblDEF->y()},
        {&picAddMagi, &picAddMagi10, &picAddMagi100, {"picAddMagi", "picAddMagi10", "picAddMagi100"}, lblMagi->y()},
        {&picAddSpeed,
         &picAddSpeed10,
         &picAddSpeed100,
         {"picAddSpeed", "picAddSpeed10", "picAddSpeed100"},
         lblSpeed->y()},
    };
    // The pictures of the buttons' two states, kept hidden.
    platform::PictureBox** states[][2] = {
        {&picPAddUp, &picPAddDown}, {&picPAdd10Up, &picPAdd10Down}, {&picPAdd100Up, &picPAdd100Down}};
    for (int k = 0; k < 3; ++k) {
        const gl::StatButton& b = gl::StatButtons[k];
        for (int state = 0; state < 2; ++state) {
            const char* name = state == 0 ? b.up : b.down;
            *states[k][state] = pictureIn(this, name, QRect(0, 0, b.width, gl::StatButtonHeight), false);
            (*states[k][state])->setPicture(LoadWindowPicture("frmMainVelmora", name));
        }
    }
    for (const Row& row : rows) {
        platform::PictureBox** targets[] = {row.one, row.ten, row.hundred};
        for (int k = 0; k < 3; ++k) {
            const gl::StatButton& b = gl::StatButtons[k];
            *targets[k] = pictureIn(this, row.names[k], QRect(b.x, row.y, b.width, gl::StatButtonHeight), false);
            (*targets[k])->setPicture((*states[k][0])->picture());
            (*targets[k])->setCursor(Qt::PointingHandCursor);
            // Beside the statistics, under every floating panel.
            static_cast<QWidget*>(*targets[k])->stackUnder(picInv);
        }
    }
}

void frmMainVelmora::buildConversationReplies()
{
    // The NPC's portrait and words, five reply lines under them, and the close link.
    dressPanel(picNpcConvo, "picNpcConvo");
    lblNpcMsg = caption(picNpcConvo, "lblNpcMsg", rectOf(gl::NpcMsg));
    lblNpcMsg->setWordWrap(true);
    lblNpcMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNpcMsg->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    static constexpr const char* kOrdinals[kReplies] = {"First", "Second", "Third", "Fourth", "Fifth"};
    for (int i = 0; i < kReplies; ++i) {
        // The design captions; the conversation replaces them before the box is first shown.
        lblYourMsg[i] = new platform::ClickLabel(QStringLiteral("%1. %2 response you have the option of choosing...")
                                                     .arg(i + 1)
                                                     .arg(QLatin1String(kOrdinals[i])),
                                                 picNpcConvo);
        lblYourMsg[i]->setObjectName(QStringLiteral("lblYourMsg"));
        lblYourMsg[i]->setProperty("index", i);
        lblYourMsg[i]->setGeometry(rectOf(gl::YourMsgFirst).translated(0, gl::YourMsgStep * i));
        lblYourMsg[i]->setTextFormat(Qt::PlainText); // reply texts come from the server
        lblYourMsg[i]->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
        lblYourMsg[i]->setCursor(Qt::PointingHandCursor);
        QPalette p = lblYourMsg[i]->palette();
        p.setColor(QPalette::WindowText, platform::colorFromOle(platform::kSystemHighlight));
        lblYourMsg[i]->setPalette(p);
    }
    lblCloseNpcConvo = new platform::ClickLabel(QStringLiteral("Close"), picNpcConvo);
    lblCloseNpcConvo->setObjectName(QStringLiteral("lblCloseNpcConvo"));
    lblCloseNpcConvo->setGeometry(rectOf(gl::CloseNpcConvo));
    lblCloseNpcConvo->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    lblCloseNpcConvo->setCursor(Qt::PointingHandCursor);
    setInk(lblCloseNpcConvo, kPanelInk);
}

void frmMainVelmora::connectSidePanels()
{
    for (int i = 0; i < kToolbarButtons; ++i) {
        toolbar_[i]->onMouseMove = [this, i](int, int, float, float) { toolbar_MouseMove(i); };
        toolbar_[i]->onClick = [this, i] { toolbar_Click(i); };
    }
    cmdAdminPanel->onClick = [this] { cmdAdminPanel_Click(); };
    imgQuit->onClick = [this] { imgQuit_Click(); };
    imgWebOpen->onClick = [this] { imgWebOpen_Click(); };
    imgDonate->onClick = [this] { imgDonate_Click(); };
    imgWebstore->onClick = [this] { imgWebstore_Click(); };
    imgTorvaldRules->onClick = [this] { imgTorvaldRules_Click(); };
    lblInvisible->onClick = [this] { lblInvisible_Click(); };
    picSign->onClick = [this] { picSign_Click(); }; // the sign's text labels let clicks through to the box

    const std::pair<platform::ClickLabel*, std::int16_t> titles[] = {
        {lblSpellsTitle, 0}, {lblInvTitle, 1}, {lblInvTextTitle, 1}, {lblWhosOnline, 3},
        {lblTopPlayers, 4},  {lblPetTitle, 5}, {lblQuests, 6},       {lblParty, 8},
    };
    for (const auto& [title, code] : titles) {
        title->onMouseDown = [this, code = code](int, int, float, float) { panelTitle_MouseDown(code); };
        title->onMouseUp = [this](int, int, float, float) { panelTitle_MouseUp(); };
    }
    lblEquipTitle->onMouseDown = [this](int, int, float, float) { lblEquipTitle_MouseDown(); };
    lblEquipTitle->onMouseUp = [this](int, int, float, float) { panelTitle_MouseUp(); };
    tmrWindows->onTick = [this] { tmrWindows_Timer(); };

    tmrInv->onTick = [this] { tmrInv_Timer(); };
    picInvShow->onMouseUp = [this](int b, int s, float x, float y) { picInvShow_MouseUp(b, s, x, y); };
    picInvShow->onDblClick = [this] { picInvShow_DblClick(); };
    scrlInv->onChange = [this] { scrlInv_Change(); };
    scrlInv->onScroll = [this] { scrlInv_Change(); };
    lblUseItem->onClick = [this] { lblUseItem_Click(); };
    lblUseItem2->onClick = [this] { lblUseItem2_Click(); };
    lblDropItem->onClick = [this] { lblDropItem_Click(); };
    lblDropItem2->onClick = [this] { lblDropItem2_Click(); };
    for (int i = 0; i < 2; ++i)
        lblSwapItem[i]->onClick = [this, i] { lblSwapItem_Click(i); };
    lstInv->onClick = [this] { lstInv_Click(); };
    lblInvGMemorize->onClick = [this] { lblInvGMemorize_Click(); };
    lblInvTMemorize->onClick = [this] { lblInvTMemorize_Click(); };
    lblcancel2->onClick = [this] { lblcancel2_Click(); };
    lblCancel->onClick = [this] { lblCancel_Click(); };

    tmrBitBltEquip->onTick = [this] { tmrBitBltEquip_Timer(); };
    tmrBitBltEquip->pauseWhileHidden(picEquipment, false); // its ticks do nothing then
    for (int r = 0; r < 4; ++r)
        picRing[r]->onMouseDown = [this, r](int b, int s, float x, float y) { picRing_MouseDown(r, b, s, x, y); };
    picRingDrag->onMouseUp = [this](int, int, float, float) { picRingDrag_MouseUp(); };
    lblEquipClose->onClick = [this] { lblEquipClose_Click(); };

    for (int i = 0; i < kReplies; ++i) {
        lblYourMsg[i]->onClick = [this, i] { lblYourMsg_Click(i); };
        lblYourMsg[i]->onMouseMove = [this, i](int, int, float, float) { lblYourMsg_MouseMove(i); };
    }
    picNpcConvo->onMouseMove = [this](int, int, float, float) { picNpcConvo_MouseMove(); };
    lblCloseNpcConvo->onClick = [this] { lblCloseNpcConvo_Click(); };
}

} // namespace velmora
