/*
 * Builds the main game window and handles its window-level events. The constructor lays out
 * controls from game_layout in a fixed order of build steps. Form_Load then moves panels home,
 * sets the inventory scroll range, lines up the chat tabs and hooks connection loss to clear the
 * play field and duel state. Keys reach the game through handleGameKey and parseChatLine. An event
 * filter hands focus back to the play field whenever a chat box takes it. Toolbar buttons start
 * with plain captioned pictures and take the picture store's once it has loaded; ClearButtonSel
 * puts their normal pictures back on every mouse move over the window.
 */
#include "client/ui/game/frmMainVelmora.h"

#include "client/core/modGameLogic.h"
#include "client/net/modClientTCP.h"
#include "client/records/modOptions.h"
#include "client/records/modTypes.h"
#include "client/render/GameArt.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/PanelLook.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/social/frmTrade2.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <cmath>
#include <tuple>

namespace velmora {

// Index of the chat tab whose box is shown, 0..kChatTabs-1; imgMsgBar_Click keeps it in step with
// the visible box.
std::uint8_t CurrentChatTab = 0;
std::int16_t WhoOnlineExpanded = 0;
std::uint8_t SpellPreviewFrame = 0;
std::int16_t ConvNpcSlot = 0;
// Registers the four globals with the state reset under this window's name.
VELMORA_STATE_RESET(frmMainVelmora, CurrentChatTab, WhoOnlineExpanded, SpellPreviewFrame, ConvNpcSlot);

namespace {

namespace gl = game_layout;
namespace build = platform::build;
using panel_look::twipsOf;
using platform::RectTw;

// The window's picture boxes are dark until their art is drawn on them.
const QColor kDarkBoxBack(48, 48, 60);
// Hidden variants start invisible until the game shows them; the Button variants add the hand
// pointer.
const build::PictureOptions kDarkBox{.back = kDarkBoxBack};
const build::PictureOptions kDarkBoxHidden{.back = kDarkBoxBack, .visible = false};
// Those that work as buttons show the hand.
const build::PictureOptions kDarkButton{.back = kDarkBoxBack, .pointer = build::Pointer::Hand};
const build::PictureOptions kDarkButtonHidden{.back = kDarkBoxBack, .visible = false, .pointer = build::Pointer::Hand};

// Character codes Form_KeyPress tests: the backquote and the space.
constexpr int kBackquote = 96;
constexpr int kSpace = 32;

// key is the name ClearButtonSel matches against; name is the button's object name.
struct ToolbarEntry {
    const char* key;
    const char* name;
};
// Toolbar keys in the order ClearButtonSel tests them, with their buttons' names (placed by gl::ToolbarTops).
constexpr ToolbarEntry kToolbar[frmMainVelmora::kToolbarButtons] = {
    {"equipment", "picEquip"}, {"inventory", "picInventory"},   {"spells", "picSpells"},
    {"trade", "picTrade"},     {"onlinelist", "cmdWhosOnline"}, {"guild", "cmdGuild"},
    {"stats", "picStats"},     {"topplayers", "cmdTopPlayers"}, {"quests", "cmdQuests"},
    {"party", "cmdParty"},
};
// The layout must give exactly one top per toolbar button, checked at compile time.
static_assert(std::size(gl::ToolbarTops) == frmMainVelmora::kToolbarButtons);

// A plain picture standing in for the window's art until the art is painted: a framed rectangle with a
// caption, so buttons and tabs can be told apart.
QImage plainPicture(int w, int h, const QColor& fill, const QString& caption = {}, const QFont* captionFont = nullptr)
{
    // The frame is drawn one pixel in from the right and bottom edges, so a 40x20 picture is
    // framed from (0,0) to (39,19). The caption's pixel size is half the height, at least 8. A
    // captionFont given replaces that font whole, so its own size applies.
    QImage pixmap(w, h, QImage::Format_RGB32);
    pixmap.fill(fill);
    QPainter painter(&pixmap);
    painter.setPen(fill.lighter(160));
    painter.drawRect(0, 0, w - 1, h - 1);
    if (!caption.isEmpty()) {
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(std::max(8, h / 2));
        painter.setFont(captionFont ? *captionFont : font);
        painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter, caption);
    }
    return pixmap;
}

} // namespace

const char* frmMainVelmora::toolbarKey(int index)
{
    // No range check: index must lie in 0..kToolbarButtons-1.
    return kToolbar[index].key;
}

frmMainVelmora::frmMainVelmora()
{
    setObjectName(QStringLiteral("frmMainVelmora"));
    setCaption(QStringLiteral("Velmora"));
    setClientSizeTw(platform::toTwips(gl::Window.w), platform::toTwips(gl::Window.h));
    background_ = LoadWindowPicture("frmMainVelmora");
    // Without a loaded window picture the background is a flat colour at the window's size, so
    // paintEvent always has a non-empty image whose corner pixel it can read.
    if (background_.isNull()) {
        background_ = QImage(width(), height(), QImage::Format_RGB32);
        background_.fill(QColor(30, 30, 36));
    }
    setKeyPreview(true);

    // Form_KeyDown, Form_KeyUp and Form_KeyPress call through these members rather than calling
    // the game functions directly.
    handleGameKey = [](int down, int keyCode, int shift) { HandleGameKey(down, keyCode, shift); };
    parseChatLine = [](int keyAscii) { ParseChatLine(keyAscii); };

    // Order matters: buildSignBox fills picSign and buildChatTabs stacks the chat boxes under
    // picInv, and both of those are made in buildControls.
    buildControls();
    buildSignBox();
    buildChatTabs();
    buildTimers();
    buildSidePanels();
    connectPlayField();

    // Leaving the map editor's pick tools by clicking the window's background; moving over it drops every
    // toolbar highlight.
    auto leavePickTool = [this] {
        const int pointer = MousePointer();
        // Only the cross and arrow-question pointers are reset; any other pointer the window shows
        // is left as it is.
        if (pointer == platform::PointerCross || pointer == platform::PointerArrowQuestion)
            setMousePointer(platform::PointerDefault);
    };
    onClick = leavePickTool;
    onMouseDown = [leavePickTool](int, int, float, float) { leavePickTool(); };
    // An empty key matches no toolbar entry, so every button goes back to its normal picture.
    onMouseMove = [this](int, int, float, float) { ClearButtonSel(""); };
}

void frmMainVelmora::markAsLink(platform::PictureBox* link, const QString& caption)
{
    const QFont font = platform::bitmapUiFont(platform::BitmapUiFont::Caption);
    // The plate is drawn at the link's current size, so the link must already be placed.
    link->setPicture(plainPicture(link->width(), link->height(), QColor(96, 70, 44), caption, &font));
}

// The side area is dark: its figures are written in a light colour.
void frmMainVelmora::lightText(QLabel* l)
{
    platform::setInk(l, platform::steady(panel_look::kPanelInk));
}

platform::Timer* frmMainVelmora::timer(const char* name, int intervalMs, bool enabled)
{
    // The timer is parented to the window and is destroyed with it.
    auto* t = new platform::Timer(this, intervalMs, enabled);
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

void frmMainVelmora::buildControls()
{
    picScreen = new platform::MouseControl<platform::draw::SurfaceView>(this);
    build::place(picScreen, "picScreen", twipsOf(gl::PlayField));
    // Strong focus lets the play field take the keyboard; eventFilter sends the focus back here
    // from the chat boxes.
    picScreen->setFocusPolicy(Qt::StrongFocus);

    // Each button gets a normal and a highlighted plain picture captioned with its key, kept in
    // the toolbar arrays so ClearButtonSel can compare and restore them.
    for (int i = 0; i < kToolbarButtons; ++i) {
        const gl::Rect place{gl::SideLeft, gl::ToolbarTops[i], gl::ToolbarWidth, gl::ToolbarHeight};
        toolbar_[i] = build::picture(this, kToolbar[i].name, twipsOf(place), kDarkButton);
        const QString key = QString::fromLatin1(kToolbar[i].key);
        toolbarNormal_[i] = plainPicture(place.w, place.h, QColor(60, 60, 90), key);
        toolbarHighlight_[i] = plainPicture(place.w, place.h, QColor(110, 110, 170), key);
        toolbar_[i]->setPicture(toolbarNormal_[i]);
    }
    // The named members alias the array entries in kToolbar order; reordering kToolbar means
    // changing these lines to match.
    picEquip = toolbar_[0];
    picInventory = toolbar_[1];
    picSpells = toolbar_[2];
    picTrade = toolbar_[3];
    cmdWhosOnline = toolbar_[4];
    cmdGuild = toolbar_[5];
    picStats = toolbar_[6];
    cmdTopPlayers = toolbar_[7];
    cmdQuests = toolbar_[8];
    cmdParty = toolbar_[9];
    cmdAdminPanel = build::picture(this, "cmdAdminPanel", twipsOf(gl::AdminPanelLink), kDarkButtonHidden);

    picTimeCycle = build::picture(this, "picTimeCycle", twipsOf(gl::TimeCycle), kDarkBox);
    const RectTw bar = twipsOf(gl::BarInside);
    picHP = build::picture(this, "picHP", twipsOf(gl::HpBar), kDarkBox);
    // The bar's filling and its figure are children of the bar box and share the inner rectangle,
    // the label lying over the filling.
    shpHP = new platform::Shape(picHP);
    build::place(shpHP, "shpHP", bar);
    lblHP = build::label(picHP, "lblHP", {}, bar, {.align = Qt::AlignCenter});
    lightText(lblHP);
    imgPoisoned = build::picture(picHP, "imgPoisoned", twipsOf(gl::Poisoned), kDarkBoxHidden);
    imgPoisoned->setPicture(LoadWindowPicture("frmMainVelmora", "imgPoisoned"));
    picMP = build::picture(this, "picMP", twipsOf(gl::MpBar), kDarkBox);
    shpMP = new platform::Shape(picMP);
    build::place(shpMP, "shpMP", bar);
    lblMP = build::label(picMP, "lblMP", {}, bar, {.align = Qt::AlignCenter});
    lightText(lblMP);
    // The experience bar: the filling lies over the frame, on the window like the frame.
    picExpOut = build::picture(this, "picExpOut", twipsOf(gl::ExpFrame), {.back = QColor(30, 24, 18)});
    picExpIn = build::picture(this, "picExpIn", twipsOf(gl::ExpFill), {.back = QColor(214, 170, 60)});
    static_cast<QWidget*>(picExpIn)->raise();
    // The label list is paired by index with gl::Figures, so the layout must list the figures in
    // this same order and hold at least five of them.
    QLabel** figures[] = {&lblLevel, &lblClass, &lblExp, &lblTNL, &lblPoints};
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        const gl::Figure& f = gl::Figures[i];
        *figures[i] = build::label(this, f.label, {}, twipsOf({gl::FigureValueX, f.y, f.width, gl::FigureHeight}));
        lightText(*figures[i]);
    }
    // Paired by index with gl::Statistics in the same way, needing at least four entries.
    QLabel** statistics[] = {&lblSTR, &lblDEF, &lblMagi, &lblSpeed};
    for (std::size_t i = 0; i < std::size(statistics); ++i) {
        const gl::Figure& f = gl::Statistics[i];
        *statistics[i] = build::label(this, f.label, {}, twipsOf({gl::StatValueX, f.y, f.width, gl::FigureHeight}));
        lightText(*statistics[i]);
    }
    // The two marks stand inside the figures' plate, the icon left of its label.
    lblInvisible = build::clickLabel(this, "lblInvisible", QStringLiteral("invisible"), twipsOf(gl::InvisibleLabel));
    lblInvisible->hide();
    lightText(lblInvisible);
    imgInvisible = build::picture(this, "imgInvisible", twipsOf(gl::InvisibleIcon), kDarkBoxHidden);
    imgInvisible->setPicture(LoadWindowPicture("frmMainVelmora", "imgInvisible"));
    lblGuildShop = build::clickLabel(this, "lblGuildShop", {}, twipsOf(gl::GuildShopLabel));
    lblGuildShop->hide();
    imgGuildShop = build::picture(this, "imgGuildShop", twipsOf(gl::GuildShopIcon), kDarkButtonHidden);
    imgQuit = build::picture(this, "imgQuit", twipsOf(gl::QuitLink), kDarkButton);
    imgWebOpen = build::picture(this, "imgWebOpen", twipsOf(gl::WebsiteLink), kDarkButton);
    imgDonate = build::picture(this, "imgDonate", twipsOf(gl::DonateLink), kDarkButton);
    imgWebstore = build::picture(this, "imgWebstore", twipsOf(gl::WebShopLink), kDarkButton);
    imgTorvaldRules = build::picture(this, "imgTorvaldRules", twipsOf(gl::RulesLink), kDarkButton);
    // The links read as buttons: a captioned plate (the hand pointer comes with their options).
    const std::pair<platform::PictureBox*, const char*> links[] = {
        {imgQuit, "Quit"},         {imgWebOpen, "Website"},    {imgDonate, "Donate"},
        {imgWebstore, "Web Shop"}, {imgTorvaldRules, "Rules"}, {cmdAdminPanel, "Admin"}};
    for (const auto& [link, text] : links)
        markAsLink(link, QString::fromLatin1(text));
    Image3 = build::picture(this, "Image3", twipsOf(gl::Image3), kDarkBox);

    // Floating panels at their sizes; ResetGUIWindows gives them their home places.
    picInv = build::picture(this, "picInv", twipsOf(gl::InvPanel), kDarkBoxHidden);
    picInvShowBorder = build::picture(picInv, "picInvShowBorder", twipsOf(gl::InvShowBorder), kDarkBox);
    picInvShow = build::picture(picInvShowBorder, "picInvShow", twipsOf(gl::InvShow), {.back = Qt::black});
    // Qt's own maximum until the window loads and gives it the rows'.
    scrlInv = build::scrollBar(picInv, "scrlInv", twipsOf(gl::InvScroll), {.max = 99, .orientation = Qt::Vertical});
    picInvText = build::picture(this, "picInvText", twipsOf(gl::InvTextPanel), kDarkBoxHidden);
    lstInv = build::listBox(picInvText, "lstInv", twipsOf(gl::InvList));
    picEquipment = build::picture(this, "picEquipment", twipsOf(gl::EquipPanel), kDarkBoxHidden);
    picPlayerSpells = build::picture(this, "picPlayerSpells", twipsOf(gl::SpellPanel), kDarkBoxHidden);
    lstSpells = build::listBox(picPlayerSpells, "lstSpells", twipsOf(gl::SpellList));
    picWhoOnline = build::picture(this, "picWhoOnline", twipsOf(gl::WhoOnlinePanel), kDarkBoxHidden);
    picTopPlayers = build::picture(this, "picTopPlayers", twipsOf(gl::TopPlayersPanel), kDarkBoxHidden);
    picQuests = build::picture(this, "picQuests", twipsOf(gl::QuestPanel), kDarkBoxHidden);
    picPetMenu = build::picture(this, "picPetMenu", twipsOf(gl::PetPanel), kDarkBoxHidden);
    picParty = build::picture(this, "picParty", twipsOf(gl::PartyPanel), kDarkBoxHidden);
    picDuel = build::picture(this, "picDuel", twipsOf(gl::DuelPanel), kDarkBoxHidden);
    // The inner duel box shares the panel's rectangle; Form_Load moves it to the panel's top-left.
    picDueling = build::picture(picDuel, "picDueling", twipsOf(gl::DuelPanel), kDarkBoxHidden);

    // Boxes over the play field.
    picNpcConvo = build::picture(this, "picNpcConvo", twipsOf(gl::ConvoPanel), kDarkBoxHidden);
    picNpcConvoSprite = build::picture(picNpcConvo, "picNpcConvoSprite", twipsOf(gl::ConvoSprite), {.back = Qt::black});
    picSign = build::picture(this, "picSign", twipsOf(gl::SignPanel), kDarkBoxHidden);
    picPassword = build::picture(this, "picPassword", twipsOf(gl::PasswordHome), kDarkBoxHidden);
    txtPassword = build::textBox(picPassword, "txtPassword", twipsOf(gl::PasswordBox));
    txtPassword->setPasswordChar(QLatin1Char('*'));
    picFollower = build::picture(this, "picFollower", twipsOf(gl::Follower), kDarkButtonHidden);
    picFollower->setToolTip(QStringLiteral("Click to stop following..."));
    picBlack = build::picture(picScreen, "picBlack", twipsOf(gl::Blackout), kDarkBoxHidden);
    // The blackout box lies inside the play field and shows a solid black picture when made
    // visible.
    picBlack->setPicture(plainPicture(gl::Blackout.w, gl::Blackout.h, Qt::black));
    picRingDrag = build::picture(this, "picRingDrag", twipsOf(gl::RingDrag), kDarkBoxHidden);
    Picture3 = build::picture(this, "Picture3", twipsOf(gl::Picture3), kDarkBoxHidden);
}

void frmMainVelmora::buildSignBox()
{
    // A style whose picture does not load keeps the dark back colour.
    for (int style = 0; style < kSignTypes; ++style) {
        picSign_type[style] = build::picture(this, {"picSign_type", style},
                                             twipsOf({0, 0, gl::SignPanel.w, gl::SignPanel.h}), kDarkBoxHidden);
        if (const auto picture = LoadControlArrayPicture("frmMainVelmora", "picSign_type", style))
            picSign_type[style]->setPicture(picture->toImage());
    }
    // The sign starts with style 0's picture.
    picSign->setPicture(picSign_type[0]->picture());
    // The text is drawn three times: two dark copies a pixel off each way, then the text itself.
    const int margin = gl::SignTextMargin;
    // The text area is the panel less the margin on each side: with a margin of 8 and a 200x100
    // panel it is 184x84 at (8, 8).
    const QRect text(margin, margin, gl::SignPanel.w - 2 * margin, gl::SignPanel.h - 2 * margin);
    const std::tuple<QLabel**, const char*, QPoint, QColor> labels[] = {
        {&lblSignTextBG, "lblSignTextBG", {1, 1}, QColor(20, 12, 4)},
        {&lblSignTextBG2, "lblSignTextBG2", {-1, -1}, QColor(20, 12, 4)},
        {&lblSignText, "lblSignText", {0, 0}, QColor(255, 240, 200)},
    };
    for (const auto& [target, name, offset, colour] : labels) {
        // Sign texts come from the map's author: plain text.
        auto* l = build::label(picSign, name, {}, RectTw::fromPixels(text.translated(offset)),
                               {.align = Qt::AlignHCenter | Qt::AlignTop, .ink = platform::steady(colour)});
        l->setWordWrap(true);
        *target = l;
    }
}

void frmMainVelmora::buildChatTabs()
{
    picMessageTab = build::picture(this, "picMessageTab", twipsOf(gl::MessageTab), kDarkBox);
    // Never shown: it keeps the place every new control has.
    Picture2 = new QLabel(this);
    // The placeholder is placed at the rectangle Qt gave it on creation.
    build::place(Picture2, "Picture2", RectTw::fromPixels(Picture2->geometry()));
    Picture2->hide();
    for (int i = 0; i < kChatTabs; ++i) {
        const QString caption = QString::number(i + 1);
        const gl::Rect& tab = gl::MessageTabButton;
        // imgMsgBar_Click shows the _3 picture on the selected tab and puts the _1 picture back on
        // the one it leaves.
        picMsgTab_1[i] = plainPicture(tab.w, tab.h, QColor(50, 50, 70), caption);
        picMsgTab_2[i] = plainPicture(tab.w, tab.h, QColor(140, 110, 30), caption);
        picMsgTab_3[i] = plainPicture(tab.w, tab.h, QColor(40, 90, 150), caption);

        imgMsgBar[i] = build::picture(picMessageTab, {"imgMsgBar", i}, twipsOf(gl::MessageTabButton), kDarkBox);
        imgMsgBar[i]->setPicture(picMsgTab_1[i]);
        // The index is captured by value, so each tab reports its own number.
        imgMsgBar[i]->onClick = [this, i] { imgMsgBar_Click(i); };

        txtChat[i] = new platform::RichTextBox(this);
        build::place(txtChat[i], {"txtChat", i}, twipsOf(gl::ChatBox));
        txtChat[i]->setStyleSheet(QStringLiteral("QTextEdit { background: black; }"));
        // Each box keeps at most ChatTabLines paragraphs.
        txtChat[i]->setMaxParagraphs(ChatTabLines);
        // Every chat box is filtered by eventFilter, which takes the focus away from it.
        txtChat[i]->installEventFilter(this);
    }
    // Under the floating panels (picInv is the first of them), so a panel dragged down keeps its commands in
    // reach; the tab strip lies over the top edge of the chat boxes.
    for (auto* chat : txtChat)
        chat->stackUnder(picInv);
    static_cast<QWidget*>(picMessageTab)->stackUnder(picInv);
    imgMsgBarExpand = build::picture(picMessageTab, "imgMsgBarExpand", twipsOf(gl::MessageTabExpand), kDarkButton);
    markAsLink(imgMsgBarExpand, QStringLiteral("<>")); // closed, its last ten pixels show the ">"
    imgMsgBarExpand->onClick = [this] { imgMsgBarExpand_Click(); };
}

void frmMainVelmora::buildTimers()
{
    // tmrWindows, tmrInv, tmrSpellAnim, tmrPetAutoAttack and tmrTorvaldMsg start disabled and tick
    // only once something enables them.
    tmrWindows = timer("tmrWindows", 1, false);
    tmrInv = timer("tmrInv", 20, false);
    tmrBitBltEquip = timer("tmrBitBltEquip", 1, true);
    tmrSpellAnim = timer("tmrSpellAnim", 50, false);
    tmrSprite = timer("tmrSprite", 50, true);
    tmrPetSprite = timer("tmrPetSprite", 50, true);
    tmrPetAutoAttack = timer("tmrPetAutoAttack", 500, false);
    tmrWeather = timer("tmrWeather", 100, true);
    tmrRestAnim = timer("tmrRestAnim", 160, true);
    tmrTorvaldMsg = timer("tmrTorvaldMsg", 5000, false);
    tmrSpellAnim->onTick = [this] { tmrSpellAnim_Timer(); };
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    tmrWeather->onTick = [this] { tmrWeather_Timer(); };
    tmrRestAnim->onTick = [this] { tmrRestAnim_Timer(); };
    tmrTorvaldMsg->onTick = [this] { tmrTorvaldMsg_Timer(); };
}

void frmMainVelmora::Form_Load()
{
    platform::installKeyHandling();
    // The animation frames and who-online state restart at each load.
    WeatherFrame = 0;
    RestFrame = 0;
    WhoOnlineExpanded = 0;
    picNpcConvo->move(gl::ConvoHome.x, gl::ConvoHome.y);
    picDueling->move(0, 0);
    ResetGUIWindows();
    // The duel links are set in the duel colour, converted from its BGR value.
    for (auto* link : {lblDuelAccept, lblDuelDecline, lblDuelDraw, lblDuelForfeit})
        platform::setInk(link, platform::steady(platform::colorFromBgr(panel_look::kDuelLink)));
    txtPassword->setMaxLength(8);

    // The inventory grid starts at the top of its border.
    picInvShow->move(picInvShow->x(), 0);
    // The range is the number of whole 32-pixel rows in the grid less the rows the border shows,
    // rounded half to even. A 320-pixel grid in a 160-pixel border gives 10 - 5 = 5. In a
    // 176-pixel border it gives 10 - 5.5 = 4.5, which rounds to 4.
    scrlInv->setMaximum(static_cast<int>(
        platform::roundHalfEven(std::floor(picInvShow->height() / 32.0) - picInvShowBorder->height() / 32.0)));

    // Each tab button goes right after the previous one, starting from tab 0's place. All chat
    // boxes share one place and only the selected one is shown.
    for (int i = 1; i < kChatTabs; ++i) {
        imgMsgBar[i]->move(imgMsgBar[i - 1]->x() + imgMsgBar[i - 1]->width(), imgMsgBar[i]->y());
        txtChat[i]->move(gl::ChatBox.x, gl::ChatBox.y);
    }
    // Selecting tab 0 also resets the picture of the tab CurrentChatTab held before.
    imgMsgBar_Click(0);
    picMessageTab->move(picMessageTab->x(), gl::MessageTab.y);

    // Losing the connection clears the play field and the duel state; the duel picture hides with the state.
    SetDuelPictureHider([] {
        if (platform::forms::isLoaded<frmMainVelmora>())
            platform::forms::get<frmMainVelmora>().picDuel->hide();
    });
    SetDropConnectionHook([] {
        if (!platform::forms::isLoaded<frmMainVelmora>())
            return;
        platform::forms::get<frmMainVelmora>().picScreen->present(nullptr, {});
        ClearDuelState();
        UnloadGameWindows();
    });
}

void frmMainVelmora::ResetGUIWindows()
{
    // Panels are looked up by name among the window's direct children only; a name with no such
    // child is skipped.
    for (const gl::HomePlace& home : gl::HomePlaces) {
        auto* panel = findChild<platform::PictureBox*>(QString::fromLatin1(home.name), Qt::FindDirectChildrenOnly);
        if (!panel)
            continue;
        panel->move(home.x, home.y);
        if (panel == picWhoOnline)
            panel->resize(home.size.w, home.size.h); // the one panel whose size is set again
    }
}

void frmMainVelmora::ClearButtonSel(const std::string& key)
{
    // Runs first so a store that has loaded since the last call supplies the normal pictures
    // compared against below.
    takeToolbarPictures();
    // The button whose key is passed keeps whatever picture it has, so a caller can show it
    // highlighted.
    for (int i = 0; i < kToolbarButtons; ++i) {
        // Called on every mouse move over the window: a button already showing its picture is left alone.
        if (key != kToolbar[i].key && toolbar_[i]->picture() != toolbarNormal_[i])
            toolbar_[i]->setPicture(toolbarNormal_[i]);
    }
}

void frmMainVelmora::takeToolbarPictures()
{
    // The picture store loads after the window is made; its pictures replace the plain ones once there.
    if (toolbarFromStore_ || frmGFX.picEquipmentNorm.isNull())
        return;
    // Set once: later calls return at once, and a button whose store picture was null keeps its
    // plain one.
    toolbarFromStore_ = true;
    for (int i = 0; i < kToolbarButtons; ++i) {
        const auto& normal = frmGFX.*ToolbarNormalPictures[std::size_t(i)].member;
        const auto& highlight = frmGFX.*ToolbarHighlightPictures[std::size_t(i)].member;
        // The store's pictures are copied as opaque images before replacing the plain ones.
        if (!normal.isNull())
            toolbarNormal_[i] = platform::opaqueImage(normal.image());
        if (!highlight.isNull())
            toolbarHighlight_[i] = platform::opaqueImage(highlight.image());
        toolbar_[i]->setPicture(toolbarNormal_[i]);
    }
}

void frmMainVelmora::CloseMenus()
{
    for (QWidget* panel : {picInv, picWhoOnline, picQuests, picInvText, picEquipment, picPetMenu, picPlayerSpells,
                           picTopPlayers, picParty})
        panel->hide();
    // The shop window is closed along with the side panels.
    CloseShopWindow();
}

void LayoutGameWindow()
{
    auto& game = platform::forms::get<frmMainVelmora>();
    // A minimised window reports no usable size, so the chat boxes keep theirs.
    if (game.WindowState() == platform::WindowMinimized)
        return;
    const int heightPx = game.Height() / platform::TwipsPerPixel;
    const int widthPx = game.Width() / platform::TwipsPerPixel;
    for (platform::RichTextBox* chat : game.txtChat) {
        // A size the box cannot take (a very small window) leaves that size as it was.
        const int height = heightPx - chat->y() - 32;
        if (height >= 0)
            chat->resize(chat->width(), height);
        const int width = ChatWindow != 0 ? frmMainVelmora::kFixedChatWidth : widthPx - 8 - 16;
        if (width >= 0)
            chat->resize(width, chat->height());
    }
}

void frmMainVelmora::Form_Resize()
{
    LayoutGameWindow();
}

void frmMainVelmora::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Closing the window only asks for a log-out; the window stays for the whole run.
    if (unloadMode == platform::UnloadByUser) {
        // Any other unload mode lets the window close.
        RequestLogout(0);
        cancel = 1;
    }
}

void frmMainVelmora::imgMsgBar_Click(int index)
{
    // An index outside the tabs is ignored without changing the current tab.
    if (index < 0 || index >= kChatTabs)
        return;
    if (CurrentChatTab != index)
        imgMsgBar[CurrentChatTab]->setPicture(picMsgTab_1[CurrentChatTab]);
    for (int i = 0; i < kChatTabs; ++i) {
        if (i == index) {
            txtChat[i]->show();
            imgMsgBar[i]->setPicture(picMsgTab_3[i]);
            CurrentChatTab = static_cast<std::uint8_t>(i);
        } else {
            txtChat[i]->hide();
        }
    }
}

void frmMainVelmora::imgMsgBarExpand_Click()
{
    // The open and closed states differ only in the tab strip's x; the state is stored with the
    // options after each toggle.
    if (!MsgBarOpen) {
        OpenMessageBar();
        MsgBarOpen = true;
    } else {
        CloseMessageBar();
        MsgBarOpen = false;
    }
    SaveOptions();
}

void OpenMessageBar()
{
    auto& game = platform::forms::get<frmMainVelmora>();
    // Open, the strip starts at the window's left edge; closed, it sits at gl::MessageTabClosedX.
    game.picMessageTab->move(0, game.picMessageTab->y());
}

void CloseMessageBar()
{
    auto& game = platform::forms::get<frmMainVelmora>();
    game.picMessageTab->move(gl::MessageTabClosedX, game.picMessageTab->y());
}

platform::net::TcpClient& frmMainVelmora::Socket()
{
    // The window holds no connection of its own; socket access and events are passed to the game
    // connection.
    return GameConnection().Socket();
}

void frmMainVelmora::Socket_DataArrival(int bytesTotal)
{
    GameConnection().Socket_DataArrival(bytesTotal);
}

void frmMainVelmora::Socket_Error(int number, const QString& description)
{
    GameConnection().Socket_Error(number, description);
}

void frmMainVelmora::Form_KeyDown(int& keyCode, int shift)
{
    handleGameKey(1, keyCode, shift);
    keyCode = 0;
}

void frmMainVelmora::Form_KeyUp(int& keyCode, int shift)
{
    handleGameKey(0, keyCode, shift);
    keyCode = 0;
}

void frmMainVelmora::Form_KeyPress(int& keyAscii)
{
    // The backquote never reaches the chat line.
    if (keyAscii == kBackquote)
        return;
    // During a conversation or while the password box is up, typing belongs to the focused control.
    if (ConvOpen || !picPassword->isHidden())
        return;
    // A space with no chat text typed yet is swallowed, so a chat line never starts with a space.
    if (keyAscii == kSpace && ChatInput.empty()) {
        keyAscii = 0;
        return;
    }
    parseChatLine(keyAscii);
}

void frmMainVelmora::paintEvent(QPaintEvent*)
{
    // The window grows when maximised: the part beyond the picture keeps the picture's corner colour.
    QPainter painter(this);
    painter.fillRect(rect(), background_.pixelColor(background_.width() - 1, background_.height() - 1));
    painter.drawImage(0, 0, background_);
}

void frmMainVelmora::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    takeToolbarPictures(); // the picture store has its pictures by the time a session shows the window
}

bool frmMainVelmora::eventFilter(QObject* watched, QEvent* event)
{
    // A chat box never keeps the focus: typing must reach the window's key events through the play field.
    if (event->type() == QEvent::FocusIn && watched->objectName() == QLatin1String("txtChat")) {
        picScreen->setFocus();
        // Returning false lets the focus event still reach the chat box.
        return false;
    }
    return Form::eventFilter(watched, event);
}

void frmMainVelmora::tmrRestAnim_Timer()
{
    // Seven rest frames, 0..6, one every 160 ms.
    RestFrame = static_cast<std::int16_t>(RestFrame + 1);
    if (RestFrame > 6)
        RestFrame = 0;
}

void frmMainVelmora::tmrTorvaldMsg_Timer()
{
    // Started from 0, the notice timer disables itself on its third tick. At 5000 ms a tick, that
    // is about 15 seconds after it was enabled.
    if (NoticeTicks < 2) {
        ++NoticeTicks;
    } else {
        NoticeTicks = 0;
        tmrTorvaldMsg->setEnabled(false);
    }
}

} // namespace velmora
