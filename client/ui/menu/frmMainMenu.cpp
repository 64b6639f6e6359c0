/*
 * Builds and runs the start window and the shared look helpers its panels use. The constructor
 * loads or draws the background, creates the click areas and panels, lets BuildLoginPanels add the
 * account and character controls, wires the cancel and close handlers and fixes the stacking, in
 * that order because each step needs widgets made by the one before. Form_Load puts every panel on
 * the log-in panel's spot, hides them, loads sprites, music titles and phrases, and fills the
 * log-in boxes from the saved log-in. Handlers show and hide panels; DisableButtons and
 * EnableButtons lock them around a request, and dragging the top strip feeds MenuDragX, MenuDragY
 * and MenuDragActive to tmrWindowDrag.
 */
#include "client/ui/menu/frmMainMenu.h"

#include "client/core/LayerHooks.h"
#include "client/core/modGameLogic.h"
#include "client/core/modMusic.h"
#include "client/net/modClientTCP.h"
#include "client/net/modStockPhrases.h"
#include "client/records/modFileUtils.h"
#include "client/records/modGraphicsPack.h"
#include "client/records/modINI.h"
#include "client/records/modPCData.h"
#include "client/records/modTypes.h"
#include "client/render/GameArt.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenuLayout.h"
#include "client/ui/menu/frmMainMenuPanels.h"
#include "client/ui/menu/modCredits.h"
#include "client/ui/social/frmTrade2.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <tuple>

namespace velmora {

namespace {

namespace build = platform::build;

namespace layout = menu_layout;

// The panels' ink, link and plate colours, chosen to read well on the parchment of the panel art.
const QColor kInk(48, 32, 16);
const QColor kLinkInk(24, 56, 160);

// Stands in for the menu art while it is missing, so the click areas can still be found: each area framed
// with its caption, the drag strip along the top and the small quit mark in the corner.
QImage plainMenuBackground()
{
    using platform::tw;
    // The image is the window's size in pixels, converted from the layout's twips, so it lines up
    // with the click areas placed from the same layout.
    QImage image(tw(layout::Window.width), tw(layout::Window.height), QImage::Format_RGB32);
    image.fill(QColor(24, 28, 40));
    QPainter painter(&image);
    // Only the strip is lightened, so the drag area stands out from the darker body.
    painter.fillRect(0, 0, tw(layout::DragStrip.width), tw(layout::DragStrip.height), QColor(40, 46, 64));
    painter.setPen(QColor(200, 200, 210));
    painter.setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    // Each layout rectangle is stored in twips; pixels() gives the QRect the painter needs.
    const auto rect = [](const layout::RectTw& r) { return r.pixels(); };
    painter.drawText(rect(layout::QuitMark), Qt::AlignCenter, QStringLiteral("x"));
    for (const layout::MenuArea& a : layout::MenuAreas) {
        const QRect r = rect(a.place);
        // The fill is inset 2 pixels at top and bottom, so neighbouring areas stay visibly apart.
        painter.fillRect(r.adjusted(0, 2, 0, -2), QColor(52, 62, 92));
        painter.drawText(r, Qt::AlignCenter, QString::fromLatin1(a.caption));
    }
    return image;
}

// The panels' ink, the same in every state.
platform::Ink panelInk(const QColor& colour)
{
    // The ink covers both the caption and the box parts of a control.
    return {.fore = colour, .steady = true, .parts = platform::CaptionInk | platform::BoxInk};
}

} // namespace

// Starts from the given look and lets fillLook add the caption font and the panel ink;
// panelTitleLook and the please-wait label pass their own Title font into it.
platform::build::TextLook panelCaptionLook(const platform::build::TextLook& look)
{
    return platform::build::fillLook(
        look, {.font = platform::bitmapUiFont(platform::BitmapUiFont::Caption), .ink = panelInk(kInk)});
}

platform::build::TextLook panelTitleLook()
{
    return panelCaptionLook({.font = platform::bitmapUiFont(platform::BitmapUiFont::Title)});
}

// No ink here: a command's colours come from the style sheet that dressPanelCommand sets.
platform::build::TextLook panelCommandLook()
{
    return {.align = Qt::AlignCenter, .font = platform::bitmapUiFont(platform::BitmapUiFont::Caption)};
}

platform::ClickLabel* dressPanelCommand(platform::ClickLabel* label)
{
    // A raised plate in the colours of the menu art's own buttons.
    label->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(120, 80, 40); color: rgb(255, 230, 160); "
                                        "border: 2px outset rgb(150, 104, 56); }"));
    return label;
}

// Links differ from captions only by the underline and the blue link ink.
platform::build::TextLook panelLinkLook()
{
    QFont font = platform::bitmapUiFont(platform::BitmapUiFont::Caption);
    font.setUnderline(true);
    return {.font = font, .ink = panelInk(kLinkInk)};
}

platform::TickLabel* dressPanelTick(platform::TickLabel* tick)
{
    tick->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    tick->setAlignment(Qt::AlignCenter);
    tick->setCursor(Qt::PointingHandCursor);
    // The light fill and dark frame make the tick box read as a box on the parchment.
    tick->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(250, 244, 228); color: rgb(48, 32, 16); "
                                       "border: 1px solid rgb(90, 60, 30); }"));
    return tick;
}

// Password boxes echo each character as '*'; other boxes show their text.
platform::TextBox* dressPanelTextBox(platform::TextBox* box, bool password)
{
    box->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    if (password)
        box->setPasswordChar(QLatin1Char('*'));
    return box;
}

// Measured with the caption's own font against its placed width, so only captions that overflow
// change.
QLabel* fitAccountCaption(QLabel* caption)
{
    // A longer caption ("Password (again):") takes two lines.
    if (QFontMetrics(caption->font()).horizontalAdvance(caption->text()) > caption->width()) {
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // 390 twips gives room for the second line, which the rows below already leave free.
        caption->resize(caption->width(), platform::tw(390));
    }
    return caption;
}

std::string MakerSiteAddress()
{
    // Read again on each call; a missing key gives the empty default, which imgBrightnook_Click
    // treats as no link.
    return platform::Ini::getString(platform::programPath("data/client.ini"), "WEB", "MakerSite", "");
}

frmMainMenu::frmMainMenu()
{
    setObjectName(QStringLiteral("frmMainMenu"));
    setBorderlessFixedSizeTw(layout::Window.width, layout::Window.height);
    setCaption(QStringLiteral("Velmora"));
    // The menu art carries the click areas' pictures; a plain background stands in while it is missing.
    background_ = LoadWindowPicture("frmMainMenu");
    if (background_.isNull())
        background_ = plainMenuBackground();
    buildControls();
    // Must follow buildControls: the panels it fills (picLoginMenu and the rest) are created
    // there.
    BuildLoginPanels(*this); // the account and character panels' controls
    // Must follow BuildLoginPanels, which creates picCancel, cmdCancelNewAccount, picCancelDel,
    // picCancelChangePass and lblChangePassword; before it those pointers are still null.
    connectPanelHandlers();
    // Runs last so every panel and the status box already exist when they are raised.
    stackControls();
    // "4y" hands the fetching of a fresh updater to this window.
    SetUpdaterDownload([](const std::string& downloadPath, const std::string& filename) {
        // The window is looked up through platform::forms rather than captured, so the callback
        // reaches the registered frmMainMenu when it fires.
        platform::forms::get<frmMainMenu>().Download_File(downloadPath, filename);
    });
}

platform::PictureBox* frmMainMenu::dressPanel(platform::PictureBox* panel)
{
    // A panel only holds controls: a click on a caption or plate leaves the focus in the box being typed in.
    panel->setFocusPolicy(Qt::NoFocus);
    // The art is found by the panel's object name, so build::picture must have set that name
    // before this call.
    const QImage art = LoadWindowPicture("frmMainMenu", panel->objectName().toStdString());
    if (!art.isNull())
        panel->setPicture(art);
    return panel;
}

void frmMainMenu::buildControls()
{
    // Each row gives the member to fill, the object name, the place in twips and the click
    // handler; a null handler leaves onClick unset.
    const std::tuple<platform::ClickArea**, const char*, layout::RectTw, void (frmMainMenu::*)()> areas[] = {
        {&picNewAccount, "picNewAccount", layout::NewAccountArea.place, &frmMainMenu::picNewAccount_Click},
        {&picLogin, "picLogin", layout::LoginArea.place, &frmMainMenu::picLogin_Click},
        {&picDeleteAccount, "picDeleteAccount", layout::DeleteAccountArea.place, &frmMainMenu::picDeleteAccount_Click},
        {&picCredits, "picCredits", layout::CreditsArea.place, &frmMainMenu::picCredits_Click},
        {&picQuit, "picQuit", layout::QuitArea.place, &frmMainMenu::picQuit_Click},
        {&cmdQuit, "cmdQuit", layout::QuitMark, &frmMainMenu::cmdQuit_Click},
        {&imgDrag, "imgDrag", layout::DragStrip, nullptr},
        {&imgBrightnook, "imgBrightnook", layout::MakerLink, &frmMainMenu::imgBrightnook_Click},
    };
    for (const auto& [target, name, place, click] : areas) {
        auto* a = new platform::ClickArea(this);
        build::place(a, name, place);
        // The handler is copied into the lambda through an init-capture, and the member pointer is
        // called on this window when the area is clicked.
        if (click)
            a->onClick = [this, click = click] { (this->*click)(); };
        *target = a;
    }
    // imgDrag is left out, so the drag strip keeps the normal cursor.
    for (auto* a : {picNewAccount, picLogin, picDeleteAccount, picCredits, picQuit, cmdQuit, imgBrightnook})
        a->setCursor(Qt::PointingHandCursor);

    // Mouse positions arrive in twips, the same unit GetCursorPosTwips gives tmrWindowDrag_Timer,
    // so the two can be subtracted directly.
    imgDrag->setMouseInTwips(true);
    imgDrag->onMouseDown = [this](int b, int s, float x, float y) { imgDrag_MouseDown(b, s, x, y); };
    imgDrag->onMouseUp = [this](int b, int s, float x, float y) { imgDrag_MouseUp(b, s, x, y); };

    // The panels, in the parchment of the art while the art is missing; the account and character panels get
    // their controls from BuildLoginPanels.
    const build::PictureOptions parchment{.back = QColor(214, 196, 156)};
    picLoginMenu = dressPanel(build::picture(this, "picLoginMenu", layout::Panel, parchment));
    picNewAccountMenu = dressPanel(build::picture(this, "picNewAccountMenu", layout::Panel, parchment));
    picDelAccountMenu = dressPanel(build::picture(this, "picDelAccountMenu", layout::Panel, parchment));
    picChangePass = dressPanel(build::picture(this, "picChangePass", layout::Panel, parchment));
    picCharsMenu = dressPanel(build::picture(this, "picCharsMenu", layout::Panel, parchment));
    picNewCharMenu = dressPanel(build::picture(this, "picNewCharMenu", layout::Panel, parchment));

    // Credits, updater, terms update and message of the day.
    picCreditsMenu = dressPanel(build::picture(this, "picCreditsMenu", layout::Panel, parchment));
    txtCredits = new platform::RichTextBox(picCreditsMenu);
    // Place in twips inside the credits panel: left 285, top 165, width 3075, height 2130.
    build::place(txtCredits, "txtCredits", {285, 165, 3075, 2130});
    lblCreditsClose =
        dressPanelCommand(build::clickLabel(picCreditsMenu, "lblCreditsClose", QStringLiteral("Close"),
                                            commandPlace(kCancelCommandLeftTw, kCommandTopTw), panelCommandLook()));
    picUpdater = dressPanel(build::picture(this, "picUpdater", layout::Panel, parchment));
    picTermsConditionsUpdate = dressPanel(build::picture(this, "picTermsConditionsUpdate", layout::Panel, parchment));
    buildUpdatePanels();
    picMotd = dressPanel(build::picture(this, "picMotd", layout::Motd, parchment));
    // The close button is drawn by the panel's art; this area over it takes the click.
    cmdCloseMotd = new platform::ClickArea(picMotd);
    build::place(cmdCloseMotd, "cmdCloseMotd", layout::MotdClose);
    cmdCloseMotd->setCursor(Qt::PointingHandCursor);

    // Please-wait box, on its own art.
    picPleaseWait = dressPanel(build::picture(this, "picPleaseWait", layout::PleaseWait, parchment));
    // The label fills the whole please-wait box and centres its text in it.
    lblPleaseWait = build::label(
        picPleaseWait, "lblPleaseWait", QStringLiteral("Please wait..."),
        {0, 0, layout::PleaseWait.width, layout::PleaseWait.height},
        panelCaptionLook({.align = Qt::AlignCenter, .font = platform::bitmapUiFont(platform::BitmapUiFont::Title)}));

    // Status box and progress bar.
    txtStatusMessage = new platform::RichTextBox(this);
    build::place(txtStatusMessage, "txtStatusMessage", layout::StatusBox);
    txtStatusMessage->setFont(platform::designFont("Arial", 11));
    // A black background under the coloured status lines that AppendMenuStatus adds.
    txtStatusMessage->setStyleSheet(QStringLiteral("QTextEdit { background: black; }"));
    pbLoginProgress = build::progressBar(this, "pbLoginProgress", layout::LoginProgress);
    // Starts hidden; it appears only while something shows log-in progress.
    pbLoginProgress->hide();

    // The drag timer runs only while the strip is held, so an idle window costs nothing.
    tmrWindowDrag = new platform::Timer(this, 1, false);
    tmrWindowDrag->setObjectName(QStringLiteral("tmrWindowDrag"));
    // Each tick moves the window; see tmrWindowDrag_Timer.
    tmrWindowDrag->onTick = [this] { tmrWindowDrag_Timer(); };
}

void frmMainMenu::connectPanelHandlers()
{
    // These handlers belong to controls that BuildLoginPanels created, so this runs after it.
    picCancel->onClick = [this] { picCancel_Click(); };
    cmdCancelNewAccount->onClick = [this] { cmdCancelNewAccount_Click(); };
    picCancelDel->onClick = [this] { picCancelDel_Click(); };
    picCancelChangePass->onClick = [this] { picCancelChangePass_Click(); };
    lblChangePassword->onClick = [this] { lblChangePassword_Click(); };
    lblCreditsClose->onClick = [this] { lblCreditsClose_Click(); };
    cmdCloseMotd->onClick = [this] { cmdCloseMotd_Click(); };
}

// Where panels overlap, the first of this list lies on top; the click areas lie beneath every panel.
void frmMainMenu::stackControls()
{
    const QWidget* topFirst[] = {
        picTermsConditionsUpdate, picNewAccountMenu, picNewCharMenu, picMotd,      picChangePass,
        txtStatusMessage,         picPleaseWait,     picCreditsMenu, picLoginMenu, picUpdater,
        picDelAccountMenu,        pbLoginProgress,   picCharsMenu};
    // Raising in reverse leaves the first entry raised last, so it lies on top:
    // picTermsConditionsUpdate ends above picNewAccountMenu, and picCharsMenu, raised first, lies
    // below all the others listed. The click areas are never raised and stay under every panel.
    for (auto it = std::rbegin(topFirst); it != std::rend(topFirst); ++it)
        const_cast<QWidget*>(*it)->raise();
}

void frmMainMenu::Form_Load()
{
    platform::installKeyHandling();
    MenuDragActive = false;

    DetectWindowsNT();
    // The message of the day starts hidden and keeps its own place, apart from the shared panel
    // spot.
    picMotd->hide();
    platform::moveTw(picMotd, layout::Motd.left, layout::Motd.top);

    RegisterPictureStore(); // the sheet goes to frmGFX.picSprites, which the sprite previews copy from
    // 6 selects the graphics pack that holds the character sprites.
    LoadGraphicsPack(6);    // the character sprites the character panels draw
    // Pumps events so the window stays responsive between the loading steps.
    platform::DoEvents();
    LoadMusicTitles();
    InitPhraseTable();

    // picLoginMenu is placed first because the loop below copies its position to every other
    // panel.
    platform::moveTw(picLoginMenu, layout::Panel.left, layout::Panel.top);
    picLoginMenu->hide();
    for (QWidget* panel : {static_cast<QWidget*>(picChangePass), static_cast<QWidget*>(picDelAccountMenu),
                           static_cast<QWidget*>(picCharsMenu), static_cast<QWidget*>(picNewAccountMenu),
                           static_cast<QWidget*>(picNewCharMenu), static_cast<QWidget*>(picUpdater),
                           static_cast<QWidget*>(picCreditsMenu), static_cast<QWidget*>(picTermsConditionsUpdate)}) {
        // All these panels share one spot and are hidden; the stacking from stackControls decides
        // which shows when two are open.
        panel->move(picLoginMenu->pos());
        panel->hide();
    }
    platform::moveTw(picPleaseWait, layout::PleaseWait.left, layout::PleaseWait.top);
    picPleaseWait->hide();

    // SavePass 0 or missing: the password is saved. Text that is not a number reads as 0; a value outside a
    // byte counts as "not saved" like any other non-zero value instead of stopping the load.
    const std::string savePass = GetIniString(SavedLoginReadFile(), "LOGIN", "SavePass");
    // E.g. "" or " 0 " gives 0 and ticks the box; "1" gives 1 and clears it; "0.5" rounds half to
    // even to 0 and ticks it, "1.5" rounds to 2 and clears it.
    const double savePassValue = platform::roundHalfEven(platform::numericValue(platform::trimBlanks(savePass)));
    chkSavePassword->setTicked(savePassValue == 0);

    setCaption(QStringLiteral("Velmora v") + QString::fromStdString(ProgramVersionText()));

    // A false result from CollectMachineIdentity ends the program through ShutdownProgram.
    if (!CollectMachineIdentity())
        ShutdownProgram();

    GuildInvitePending = false;
    ItemRequestAllowed = true;
    HotkeyAssignMode = 0;
    txtName->setText(platform::toUnicode(LoadSavedName()));
    // The saved password is trimmed of blanks before it is shown; the saved name is shown as read.
    txtPassword->setText(platform::toUnicode(platform::trimBlanks(LoadSavedPassword())));
    ClearMapNpcs();
}

void frmMainMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn at its own size from the top-left corner; the panels are child widgets painted over
    // it.
    painter.drawImage(0, 0, background_);
}

std::uint8_t frmMainMenu::getInvisLogin()
{
    // BuildLoginPanels returns the LoginPanels already made in the constructor, so this only reads
    // InvisLogin and creates nothing.
    return BuildLoginPanels(*this).InvisLogin;
}

void frmMainMenu::DisableButtons()
{
    // CloseAllMenus also hides picPleaseWait, so the please-wait box must be shown after it, not
    // before.
    CloseAllMenus();
    picPleaseWait->show();
    setLockableEnabled(false);
}

void frmMainMenu::EnableButtons()
{
    picPleaseWait->hide();
    setLockableEnabled(true);
}

void frmMainMenu::setLockableEnabled(bool enabled)
{
    // The quit areas, the drag strip, the maker link, the message of the day, the updater panel
    // and the status box are left out, so they stay usable while locked.
    for (QWidget* w : {static_cast<QWidget*>(picNewAccount), static_cast<QWidget*>(picLogin),
                       static_cast<QWidget*>(picDeleteAccount), static_cast<QWidget*>(picCredits),
                       static_cast<QWidget*>(picLoginMenu), static_cast<QWidget*>(picDelAccountMenu),
                       static_cast<QWidget*>(picChangePass), static_cast<QWidget*>(picCharsMenu),
                       static_cast<QWidget*>(picNewAccountMenu), static_cast<QWidget*>(picNewCharMenu),
                       static_cast<QWidget*>(picCreditsMenu), static_cast<QWidget*>(picTermsConditionsUpdate)})
        w->setEnabled(enabled);
}

void frmMainMenu::CloseAllMenus()
{
    // picMotd is not in this list, so an open message of the day stays open.
    for (QWidget* panel : {static_cast<QWidget*>(picLoginMenu), static_cast<QWidget*>(picDelAccountMenu),
                           static_cast<QWidget*>(picChangePass), static_cast<QWidget*>(picCharsMenu),
                           static_cast<QWidget*>(picNewAccountMenu), static_cast<QWidget*>(picNewCharMenu),
                           static_cast<QWidget*>(picPleaseWait), static_cast<QWidget*>(picUpdater),
                           static_cast<QWidget*>(picCreditsMenu), static_cast<QWidget*>(picTermsConditionsUpdate)})
        panel->hide();
    CloseShopWindow();
}

void frmMainMenu::picNewAccount_Click()
{
    // Other open panels are not closed; where two overlap, the stacking order from stackControls
    // decides which lies on top.
    picNewAccountMenu->show();
}

void frmMainMenu::picLogin_Click()
{
    // While either character panel shows, the connection is dropped before the log-in panel
    // replaces them.
    if (!picCharsMenu->isHidden() || !picNewCharMenu->isHidden())
        DropConnection();
    CloseAllMenus();
    // Pumps events between closing the panels and showing the log-in panel.
    platform::DoEvents();
    picLoginMenu->show();
}

void frmMainMenu::picDeleteAccount_Click()
{
    const auto answer = platform::MsgBox(
        QStringLiteral("You are on the path for an account deletion which can't be undone, are you sure you want "
                       "to go through with this?"),
        platform::MsgButtons::YesNo, platform::MsgIcon::None, QStringLiteral("Velmora"));
    // Any answer other than Yes, including closing the box, leaves the panels as they were.
    if (answer != platform::MsgResult::Yes)
        return;
    CloseAllMenus();
    picDelAccountMenu->show();
}

void frmMainMenu::picCredits_Click()
{
    BuildCreditsText();
    picCreditsMenu->show();
}

void frmMainMenu::picQuit_Click()
{
    ShutdownProgram();
}

void frmMainMenu::cmdQuit_Click()
{
    ShutdownProgram();
}

void frmMainMenu::imgBrightnook_Click()
{
    const std::string address = MakerSiteAddress();
    // An empty address, such as a missing MakerSite key, makes the click do nothing.
    if (!address.empty())
        OpenWebPage(address);
}

void frmMainMenu::picCancel_Click()
{
    picLoginMenu->hide();
}

void frmMainMenu::cmdCancelNewAccount_Click()
{
    picNewAccountMenu->hide();
}

void frmMainMenu::picCancelDel_Click()
{
    picDelAccountMenu->hide();
}

void frmMainMenu::picCancelChangePass_Click()
{
    // Going back shows the log-in panel again before the change-password panel is hidden.
    picLoginMenu->show();
    picChangePass->hide();
}

void frmMainMenu::lblChangePassword_Click()
{
    // Carries the name typed on the log-in panel into the change-password form.
    txtCPAccountName->setText(txtName->text());
    picChangePass->show();
    picLoginMenu->hide();
}

void frmMainMenu::lblCreditsClose_Click()
{
    picCreditsMenu->hide();
}

void frmMainMenu::cmdCloseMotd_Click()
{
    picMotd->hide();
}

void frmMainMenu::imgDrag_MouseDown(int, int, float x, float y)
{
    // The grab point inside the strip, in twips; tmrWindowDrag_Timer keeps it under the cursor.
    MenuDragX = x;
    MenuDragY = y;
    MenuDragActive = true;
    // Ticks start only now, so the timer runs just while the strip is held.
    tmrWindowDrag->setEnabled(true);
}

void frmMainMenu::imgDrag_MouseUp(int, int, float, float)
{
    MenuDragActive = false;
    tmrWindowDrag->setEnabled(false);
}

void frmMainMenu::tmrWindowDrag_Timer()
{
    // Guards a tick that is already queued after the mouse was released.
    if (!MenuDragActive)
        return;
    float x = 0;
    float y = 0;
    GetCursorPosTwips(x, y);
    // The grab offset is subtracted from the cursor: grabbed at x = 300 twips with the cursor at
    // 5000 puts the window's left at 4700. The cast drops any fraction.
    setLeft(static_cast<int>(x - MenuDragX));
    setTop(static_cast<int>(y - MenuDragY));
    // Pumps events so the move is painted while the drag goes on.
    platform::DoEvents();
}

} // namespace velmora
