#include "client/ui/menu/frmMainMenu.h"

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
#include "client/ui/menu/frmMainMenuPanels.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPainter>

namespace velmora {

using platform::placeTw;

namespace {

// Every account panel lies at the log-in panel's place.
constexpr int kPanelLeftTw = 2205;
constexpr int kPanelTopTw = 1290;
constexpr int kPanelWidthTw = 3570;
constexpr int kPanelHeightTw = 2730;

constexpr int kAccountTextMaxLength = 20;

// The five click areas on the left of the menu art (twips) and what the art writes on them.
struct MenuArea {
    int left, top, width, height;
    const char* caption;
};
constexpr MenuArea kNewAccountArea{195, 1275, 1890, 450, "New Account"};
constexpr MenuArea kLoginArea{195, 1800, 1905, 435, "Log In"};
constexpr MenuArea kDeleteAccountArea{195, 2355, 1875, 435, "Delete Account"};
constexpr MenuArea kCreditsArea{180, 2910, 1920, 450, "Credits"};
constexpr MenuArea kQuitArea{180, 3465, 1905, 480, "Quit"};

// Stands in for the menu art while it is missing, so the click areas can still be found: each area framed
// with its caption, the drag strip along the top and the small quit mark in the corner.
QImage plainMenuBackground()
{
    QImage image(platform::tw(6000), platform::tw(5400), QImage::Format_RGB32);
    image.fill(QColor(24, 28, 40));
    QPainter painter(&image);
    painter.fillRect(0, 0, platform::tw(5730), platform::tw(225), QColor(40, 46, 64));
    painter.setPen(QColor(200, 200, 210));
    painter.drawText(QRect(platform::tw(5715), 0, platform::tw(300), platform::tw(225)), Qt::AlignCenter,
                     QStringLiteral("x"));
    for (const MenuArea& a : {kNewAccountArea, kLoginArea, kDeleteAccountArea, kCreditsArea, kQuitArea}) {
        const QRect r(platform::tw(a.left), platform::tw(a.top), platform::tw(a.width), platform::tw(a.height));
        painter.fillRect(r.adjusted(0, 2, 0, -2), QColor(52, 62, 92));
        painter.drawText(r, Qt::AlignCenter, QString::fromLatin1(a.caption));
    }
    return image;
}

platform::TextBox* makeTextBox(QWidget* panel, const char* name, int topTw, bool password)
{
    auto* box = new platform::TextBox(panel);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(kAccountTextMaxLength);
    if (password)
        box->setPasswordChar(QLatin1Char('*'));
    placeTw(box, 1200, topTw, 2100, 285);
    return box;
}

platform::ClickLabel* makeLink(QWidget* panel, const char* name, const QString& caption, int leftTw, int topTw)
{
    auto* label = new platform::ClickLabel(caption, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setCursor(Qt::PointingHandCursor);
    placeTw(label, leftTw, topTw, 1800, 285);
    return label;
}

platform::TickLabel* makeTick(QWidget* panel, const char* name, int leftTw, int topTw)
{
    auto* tick = new platform::TickLabel(panel);
    tick->setObjectName(QString::fromLatin1(name));
    tick->setAlignment(Qt::AlignCenter);
    tick->setFrameShape(QFrame::Box);
    placeTw(tick, leftTw, topTw, 225, 240);
    return tick;
}

QLabel* makeCaption(QWidget* panel, const QString& text, int leftTw, int topTw)
{
    auto* label = new QLabel(text, panel);
    placeTw(label, leftTw, topTw, 1800, 285);
    return label;
}

// The name and password boxes the account panels open with.
void makeCredentialBoxes(QWidget* panel, const char* nameBox, const char* passwordBox, platform::TextBox*& name,
                         platform::TextBox*& password)
{
    makeCaption(panel, QStringLiteral("Name:"), 150, 450);
    name = makeTextBox(panel, nameBox, 450, false);
    makeCaption(panel, QStringLiteral("Password:"), 150, 900);
    password = makeTextBox(panel, passwordBox, 900, true);
}

} // namespace

std::string MakerSiteAddress()
{
    return platform::Ini::getString(platform::programPath("data/client.ini"), "WEB", "MakerSite", "");
}

frmMainMenu::frmMainMenu()
{
    setObjectName(QStringLiteral("frmMainMenu"));
    setBorderlessFixedSizeTw(6000, 5400);
    setCaption(QStringLiteral("Velmora"));
    // The menu art carries the click areas' pictures; a plain background stands in while it is missing.
    background_ = LoadWindowPicture("frmMainMenu");
    if (background_.isNull())
        background_ = plainMenuBackground();
    buildControls();
    BuildLoginPanels(*this); // the account and character panels' own controls
    stackControls();
}

platform::PictureBox* frmMainMenu::makePanel(const char* name)
{
    auto* panel = new platform::PictureBox(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setBackColor(QColor(44, 52, 72));
    const QImage art = LoadWindowPicture("frmMainMenu", name);
    if (!art.isNull())
        panel->setPicture(art);
    placeTw(panel, kPanelLeftTw, kPanelTopTw, kPanelWidthTw, kPanelHeightTw);
    return panel;
}

void frmMainMenu::buildControls()
{
    auto area = [this](const char* name, const MenuArea& place, void (frmMainMenu::*click)()) {
        auto* a = new platform::ClickArea(this);
        a->setObjectName(QString::fromLatin1(name));
        placeTw(a, place.left, place.top, place.width, place.height);
        if (click)
            a->onClick = [this, click] { (this->*click)(); };
        return a;
    };
    picNewAccount = area("picNewAccount", kNewAccountArea, &frmMainMenu::picNewAccount_Click);
    picLogin = area("picLogin", kLoginArea, &frmMainMenu::picLogin_Click);
    picDeleteAccount = area("picDeleteAccount", kDeleteAccountArea, &frmMainMenu::picDeleteAccount_Click);
    picCredits = area("picCredits", kCreditsArea, &frmMainMenu::picCredits_Click);
    picQuit = area("picQuit", kQuitArea, &frmMainMenu::picQuit_Click);
    cmdQuit = area("cmdQuit", {5715, 0, 300, 225, ""}, &frmMainMenu::cmdQuit_Click);
    imgDrag = area("imgDrag", {0, 0, 5730, 225, ""}, nullptr);
    imgBrightnook = area("imgBrightnook", {4525, 4240, 1365, 1000, ""}, &frmMainMenu::imgBrightnook_Click);
    for (auto* a : {picNewAccount, picLogin, picDeleteAccount, picCredits, picQuit, cmdQuit, imgBrightnook})
        a->setCursor(Qt::PointingHandCursor);

    imgDrag->setMouseInTwips(true);
    imgDrag->onMouseDown = [this](int b, int s, float x, float y) { imgDrag_MouseDown(b, s, x, y); };
    imgDrag->onMouseUp = [this](int b, int s, float x, float y) { imgDrag_MouseUp(b, s, x, y); };

    // Log-in panel.
    picLoginMenu = makePanel("picLoginMenu");
    makeCredentialBoxes(picLoginMenu, "txtName", "txtPassword", txtName, txtPassword);
    chkSavePassword = makeTick(picLoginMenu, "chkSavePassword", 1200, 1350);
    makeCaption(picLoginMenu, QStringLiteral("Save password"), 1500, 1335);
    lblChangePassword = makeLink(picLoginMenu, "lblChangePassword", QStringLiteral("Change Password"), 150, 1900);
    picCancel = makeLink(picLoginMenu, "picCancel", QStringLiteral("Cancel"), 2000, 2300);

    // New account panel.
    picNewAccountMenu = makePanel("picNewAccountMenu");
    makeCredentialBoxes(picNewAccountMenu, "txtNAName", "txtNAPass", txtNAName, txtNAPass);
    chkTermsConditions = makeTick(picNewAccountMenu, "chkTermsConditions", 150, 1400);
    cmdCancelNewAccount = makeLink(picNewAccountMenu, "cmdCancelNewAccount", QStringLiteral("Cancel"), 2000, 2300);

    // Delete account panel.
    picDelAccountMenu = makePanel("picDelAccountMenu");
    makeCredentialBoxes(picDelAccountMenu, "txtAccountNameDel", "txtPasswordDel", txtAccountNameDel, txtPasswordDel);
    picCancelDel = makeLink(picDelAccountMenu, "picCancelDel", QStringLiteral("Cancel"), 2000, 2300);

    // Change password panel.
    picChangePass = makePanel("picChangePass");
    makeCaption(picChangePass, QStringLiteral("Name:"), 150, 300);
    txtCPAccountName = makeTextBox(picChangePass, "txtCPAccountName", 300, false);
    makeCaption(picChangePass, QStringLiteral("Old:"), 150, 750);
    txtOldPassword = makeTextBox(picChangePass, "txtOldPassword", 750, true);
    makeCaption(picChangePass, QStringLiteral("New:"), 150, 1200);
    txtNewPassword = makeTextBox(picChangePass, "txtNewPassword", 1200, true);
    picCancelChangePass = makeLink(picChangePass, "picCancelChangePass", QStringLiteral("Cancel"), 2000, 2300);

    // Character panels.
    picCharsMenu = makePanel("picCharsMenu");
    for (int i = 0; i < 3; ++i) {
        lblCharName[i] = makeLink(picCharsMenu, "lblCharName", QString(), 300, 300 + i * 600);
        lblCharName[i]->setProperty("index", i);
    }
    picNewCharMenu = makePanel("picNewCharMenu");
    makeCaption(picNewCharMenu, QStringLiteral("Name:"), 150, 450);
    txtNewCharName = makeTextBox(picNewCharMenu, "txtNewCharName", 450, false);
    cmbClass = new platform::ComboBox(picNewCharMenu);
    cmbClass->setObjectName(QStringLiteral("cmbClass"));
    placeTw(cmbClass, 1200, 900, 2100, 315);
    chkUltimate = makeTick(picNewCharMenu, "chkUltimate", 150, 1400);

    // Credits, updater, terms update and message of the day.
    picCreditsMenu = makePanel("picCreditsMenu");
    txtCredits = new platform::RichTextBox(picCreditsMenu);
    txtCredits->setObjectName(QStringLiteral("txtCredits"));
    placeTw(txtCredits, 150, 150, 3270, 2000);
    lblCreditsClose = makeLink(picCreditsMenu, "lblCreditsClose", QStringLiteral("Close"), 2000, 2300);
    picUpdater = makePanel("picUpdater");
    picTermsConditionsUpdate = makePanel("picTermsConditionsUpdate");
    chkTermsConditions2 = makeTick(picTermsConditionsUpdate, "chkTermsConditions2", 150, 2000);
    picMotd = makePanel("picMotd");
    placeTw(picMotd, 185, 1200, 5625, 3750);
    cmdCloseMotd = new platform::ClickArea(picMotd);
    cmdCloseMotd->setObjectName(QStringLiteral("cmdCloseMotd"));
    placeTw(cmdCloseMotd, 5625 - 300, 0, 300, 225);

    // Please-wait box.
    picPleaseWait = new platform::PictureBox(this);
    picPleaseWait->setObjectName(QStringLiteral("picPleaseWait"));
    picPleaseWait->setBackColor(QColor(44, 52, 72));
    placeTw(picPleaseWait, 2820, 2205, 2415, 720);
    lblPleaseWait = new QLabel(QStringLiteral("Please wait..."), picPleaseWait);
    lblPleaseWait->setObjectName(QStringLiteral("lblPleaseWait"));
    lblPleaseWait->setAlignment(Qt::AlignCenter);
    placeTw(lblPleaseWait, 0, 0, 2415, 720);

    // Status box and progress bar.
    txtStatusMessage = new platform::RichTextBox(this);
    txtStatusMessage->setObjectName(QStringLiteral("txtStatusMessage"));
    txtStatusMessage->setFont(QFont(QStringLiteral("Arial"), 8));
    txtStatusMessage->setStyleSheet(QStringLiteral("QTextEdit { background: black; }"));
    placeTw(txtStatusMessage, 185, 4255, 4300, 960);
    pbLoginProgress = new platform::ProgressBar(this);
    pbLoginProgress->setObjectName(QStringLiteral("pbLoginProgress"));
    placeTw(pbLoginProgress, 2880, 3000, 2295, 255);
    pbLoginProgress->hide();

    // The drag timer runs only while the strip is held, so an idle window costs nothing.
    tmrWindowDrag = new platform::Timer(this, 1, false);
    tmrWindowDrag->setObjectName(QStringLiteral("tmrWindowDrag"));
    tmrWindowDrag->onTick = [this] { tmrWindowDrag_Timer(); };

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
    for (auto it = std::rbegin(topFirst); it != std::rend(topFirst); ++it)
        const_cast<QWidget*>(*it)->raise();
}

void frmMainMenu::Form_Load()
{
    platform::installKeyHandling();
    MenuDragActive = false;

    DetectWindowsNT();
    picMotd->hide();
    platform::moveTw(picMotd, 185, 1200);

    RegisterPictureStore(); // the sheet goes to frmGFX.picSprites, which the sprite previews copy from
    LoadGraphicsPack(6);    // the character sprites the character panels draw
    platform::DoEvents();
    LoadMusicTitles();
    InitPhraseTable();

    platform::moveTw(picLoginMenu, kPanelLeftTw, kPanelTopTw);
    picLoginMenu->hide();
    for (QWidget* panel : {static_cast<QWidget*>(picChangePass), static_cast<QWidget*>(picDelAccountMenu),
                           static_cast<QWidget*>(picCharsMenu), static_cast<QWidget*>(picNewAccountMenu),
                           static_cast<QWidget*>(picNewCharMenu), static_cast<QWidget*>(picUpdater),
                           static_cast<QWidget*>(picCreditsMenu), static_cast<QWidget*>(picTermsConditionsUpdate)}) {
        panel->move(picLoginMenu->pos());
        panel->hide();
    }
    platform::moveTw(picPleaseWait, 2820, 2205);
    picPleaseWait->hide();

    // SavePass 0 or missing: the password is saved. Text that is not a number reads as 0; a value outside a
    // byte counts as "not saved" like any other non-zero value instead of stopping the load.
    const std::string savePass = GetIniString(SavedLoginReadFile(), "LOGIN", "SavePass");
    const double savePassValue = platform::roundHalfEven(platform::numericValue(platform::trimBlanks(savePass)));
    chkSavePassword->setTicked(savePassValue == 0);

    setCaption(QStringLiteral("Velmora v") + QString::fromStdString(ProgramVersionText()));

    if (!CollectMachineIdentity())
        ShutdownProgram();

    GuildInvitePending = false;
    ItemRequestAllowed = true;
    HotkeyAssignMode = 0;
    txtName->setText(platform::toUnicode(LoadSavedName()));
    txtPassword->setText(platform::toUnicode(platform::trimBlanks(LoadSavedPassword())));
    ClearMapNpcs();
}

void frmMainMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}

std::uint8_t frmMainMenu::getInvisLogin()
{
    return BuildLoginPanels(*this).InvisLogin;
}

void frmMainMenu::DisableButtons()
{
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
    for (QWidget* panel : {static_cast<QWidget*>(picLoginMenu), static_cast<QWidget*>(picDelAccountMenu),
                           static_cast<QWidget*>(picChangePass), static_cast<QWidget*>(picCharsMenu),
                           static_cast<QWidget*>(picNewAccountMenu), static_cast<QWidget*>(picNewCharMenu),
                           static_cast<QWidget*>(picPleaseWait), static_cast<QWidget*>(picUpdater),
                           static_cast<QWidget*>(picCreditsMenu), static_cast<QWidget*>(picTermsConditionsUpdate)})
        panel->hide();
}

void frmMainMenu::picNewAccount_Click()
{
    picNewAccountMenu->show();
}

void frmMainMenu::picLogin_Click()
{
    if (!picCharsMenu->isHidden() || !picNewCharMenu->isHidden())
        DropConnection();
    CloseAllMenus();
    platform::DoEvents();
    picLoginMenu->show();
}

void frmMainMenu::picDeleteAccount_Click()
{
    const auto answer = platform::MsgBox(
        QStringLiteral("You are on the path for an account deletion which can't be undone, are you sure you want "
                       "to go through with this?"),
        platform::MsgButtons::YesNo, platform::MsgIcon::None, QStringLiteral("Velmora"));
    if (answer != platform::MsgResult::Yes)
        return;
    CloseAllMenus();
    picDelAccountMenu->show();
}

void frmMainMenu::picCredits_Click()
{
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
    picLoginMenu->show();
    picChangePass->hide();
}

void frmMainMenu::lblChangePassword_Click()
{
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
    MenuDragX = x;
    MenuDragY = y;
    MenuDragActive = true;
    tmrWindowDrag->setEnabled(true);
}

void frmMainMenu::imgDrag_MouseUp(int, int, float, float)
{
    MenuDragActive = false;
    tmrWindowDrag->setEnabled(false);
}

void frmMainMenu::tmrWindowDrag_Timer()
{
    if (!MenuDragActive)
        return;
    float x = 0;
    float y = 0;
    GetCursorPosTwips(x, y);
    setLeft(static_cast<int>(x - MenuDragX));
    setTop(static_cast<int>(y - MenuDragY));
    platform::DoEvents();
}

} // namespace velmora
