// The start window's panels as a person sees them: each panel compared pixel for pixel with a golden image
// (the generated art, the bundled fonts), and a layout check that every caption fits its box in the font it
// is drawn with and that no two visible controls of a panel cover each other.
#include "client/render/frmGFX.h"
#include "client/ui/menu/frmMainMenuLayout.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"
#include "tests/client/login/LoginFixture.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/Golden.h"
#include "tests/support/LayoutCheck.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

fs::path builtProgramFolder()
{
    const char* build = std::getenv("VELMORA_BINARY_DIR");
    return fs::path(build ? build : ".") / "program";
}

fs::path goldenImage(const char* name)
{
    return sourcePath(std::string("tests/client/login/golden/") + name + ".png");
}

// Twenty of the widest letter: the longest name a slot can show.
const std::string kLongName(20, 'W');

class StartWindowLookTest : public LoginTest {
protected:
    void SetUp() override
    {
        // The window loads its art when it is created, so the generated pictures, the shipped fonts and the
        // sprite pack go into the program folder first.
        const fs::path built = builtProgramFolder();
        ASSERT_TRUE(fs::exists(built / "art" / "frmMainMenu.picMotd.bmp")) << "build velmora_art first";
        fs::create_directories(folder_.file("art"));
        for (const auto& entry : fs::directory_iterator(built / "art"))
            if (entry.path().filename().string().rfind("frmMainMenu", 0) == 0)
                placeBuiltFile(entry.path(), folder_.file("art") / entry.path().filename());
        fs::copy(built / "fonts", folder_.file("fonts"), fs::copy_options::recursive);
        fs::create_directories(folder_.file("data"));
        placeBuiltFile(built / "data" / "velmoradata.6", folder_.file("data/velmoradata.6"));
        LoginTest::SetUp();
        // The previews are drawn by hand below, so every image shows the same frame.
        panels().tmrBltCharCreateSprite->setEnabled(false);
        panels().tmrBltNewCharSprite->setEnabled(false);
        LoginAccountName = "Mira";
    }
    void TearDown() override
    {
        frmGFX.picSprites = platform::draw::Surface();
        LoginTest::TearDown();
    }

    // Slot 1 a player, slot 2 free, slot 3 a staff character (so "Hide" shows when it is chosen).
    static void showList(const std::string& name1, const std::string& class1, const std::string& level1,
                         const std::string& name3)
    {
        deliver("2",
                {"Mira", name1, class1, level1, "3", "0", "", "", "0", "0", "0", name3, "Knight", "60", "5", "2", "0"});
    }
    static void openCreation(const std::string& name, const std::string& hp)
    {
        deliver("4",
                {"1", name, hp, "40", "5", "9", "8", "7", "6", "4", "Seer", "60", "90", "5", "4", "5", "6", "5", "5"});
    }

    // Shows `panel` on top and returns what the window shows in its place.
    QImage grabPanel(QWidget* panel)
    {
        panel->show();
        panel->raise();
        return panel->window()->grab(panel->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// ---- Layout check ----------------------------------------------------------------------------------------

// What the design does on purpose. The selection shape outlines the chosen row: its Top is the row's preview's
// Top, so it lies around every control of that row. The close area of the message of the day reaches past the
// panel's right edge by the design's own measure. The grey the design gives the class values is the one colour
// allowed to read faintly on the art. The class list has the design's width, which the widest class name the
// server may send (20 capital M) does not fit: it is cut there.
std::string panelFaults(QWidget* panel)
{
    LayoutRules rules;
    rules.mayEnclose = {QStringLiteral("shpCharSelect")};
    rules.mayLeave = {QStringLiteral("cmdCloseMotd")};
    rules.mayClip = {QStringLiteral("cmbClass")};
    rules.faintByDesign = {QStringLiteral("lblSTR"), QStringLiteral("lblDEF"), QStringLiteral("lblSpeed"),
                           QStringLiteral("lblMagi")};
    return layoutFaults(panel, rules);
}

TEST_F(StartWindowLookTest, EveryPanelFitsItsTextAndKeepsItsControlsApart)
{
    auto& m = menu();
    auto& p = panels();
    // The longest texts each box can be given: 20-character names, the widest numbers of each value.
    for (platform::TextBox* box :
         {m.txtName, m.txtNAName, m.txtAccountNameDel, m.txtCPAccountName, m.txtNewCharName, m.txtPassword, m.txtNAPass,
          p.txtNAPass2, m.txtPasswordDel, m.txtOldPassword, m.txtNewPassword, p.txtNewPassword2})
        box->setText(QString::fromStdString(kLongName));
    m.chkSavePassword->setTicked(true);
    m.chkTermsConditions->setTicked(true);
    showList(kLongName, std::string(20, 'M'), "-2147483648", kLongName);
    SelectCharSlot(2);
    const std::string charsFaults = panelFaults(m.picCharsMenu);
    SelectCharSlot(1);
    const std::string freeSlotFaults = panelFaults(m.picCharsMenu);
    deliver("2", {"Mira", "Aria", "Mage", "500", "3", "0", "", "", "0", "0", "0", "", "", "0", "0", "0", "0"});
    openCreation(std::string(20, 'M'), "-2147483648");
    ASSERT_FALSE(m.chkUltimate->isHidden()) << "the Ultimate option is part of the panel's widest state";
    m.chkUltimate->setTicked(true);
    QString motd;
    for (int i = 0; i < 12; ++i)
        motd += QStringLiteral("The harbour opens at noon. ");
    p.lblMotd->setText(motd);
    m.picMotd->show();
    m.txtCredits->appendLine(QStringLiteral("Velmora"), 0);
    // The updater at its widest: a long file name and the largest amounts a download may reach (1 GiB).
    m.lblUpdater1->setText(QStringLiteral("Downloading file"));
    m.lblFileName->setText(QStringLiteral("velmoraupdater-2013-12-14-b.bin"));
    m.lblUpdater2->setText(QStringLiteral("1073741.824 KB / 1073741.824 KB"));
    m.chkTermsConditions2->setTicked(true);
    const std::string updaterFaults = panelFaults(m.picUpdater);
    const std::string termsFaults = panelFaults(m.picTermsConditionsUpdate);
    m.DisableButtons();

    const struct {
        const char* name;
        QWidget* panel;
        std::string faults;
    } cases[] = {
        {"log-in", m.picLoginMenu, panelFaults(m.picLoginMenu)},
        {"new account", m.picNewAccountMenu, panelFaults(m.picNewAccountMenu)},
        {"delete account", m.picDelAccountMenu, panelFaults(m.picDelAccountMenu)},
        {"change password", m.picChangePass, panelFaults(m.picChangePass)},
        {"character list, staff slot chosen", m.picCharsMenu, charsFaults},
        {"character list, free slot chosen", m.picCharsMenu, freeSlotFaults},
        {"character creation", m.picNewCharMenu, panelFaults(m.picNewCharMenu)},
        {"credits", m.picCreditsMenu, panelFaults(m.picCreditsMenu)},
        {"message of the day", m.picMotd, panelFaults(m.picMotd)},
        {"please wait", m.picPleaseWait, panelFaults(m.picPleaseWait)},
        {"updater", m.picUpdater, updaterFaults},
        {"terms update", m.picTermsConditionsUpdate, termsFaults},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.faults, "") << c.name;
}

// ---- Golden images ---------------------------------------------------------------------------------------

TEST_F(StartWindowLookTest, LogInAndNewAccountPanels)
{
    auto& m = menu();
    auto& p = panels();
    m.txtName->setText(QStringLiteral("Mira"));
    m.txtPassword->setText(QStringLiteral("secret"));
    EXPECT_TRUE(matchesGoldenImage(goldenImage("start-window-log-in"), grabPanel(m.picLoginMenu)));

    m.txtNAName->setText(QStringLiteral("Aldric"));
    m.txtNAPass->setText(QStringLiteral("pw"));
    p.txtNAPass2->setText(QStringLiteral("pw"));
    m.chkTermsConditions->setTicked(true);
    EXPECT_TRUE(matchesGoldenImage(goldenImage("start-window-new-account"), grabPanel(m.picNewAccountMenu)));
}

TEST_F(StartWindowLookTest, CharacterListAndCreationPanels)
{
    auto& m = menu();
    showList("Aria", "Mage", "12", "Boss");
    SelectCharSlot(2);
    tmrBltCharCreateSprite_Timer();
    EXPECT_TRUE(matchesGoldenImage(goldenImage("start-window-characters"), grabPanel(m.picCharsMenu)));

    openCreation("Warrior", "110");
    m.txtNewCharName->setText(QStringLiteral("Tamsin"));
    tmrBltNewCharSprite_Timer();
    EXPECT_TRUE(matchesGoldenImage(goldenImage("start-window-creation"), grabPanel(m.picNewCharMenu)));
}

TEST_F(StartWindowLookTest, MessageOfTheDayAndPleaseWait)
{
    auto& m = menu();
    deliver("6l", {"Welcome to Velmora! The harbour opens at noon today; the ferry to the northern isles leaves "
                   "every hour."});
    ASSERT_FALSE(m.picMotd->isHidden());
    EXPECT_TRUE(matchesGoldenImage(goldenImage("start-window-message-of-the-day"), grabPanel(m.picMotd)));

    m.picMotd->hide();
    m.DisableButtons();
    EXPECT_TRUE(matchesGoldenImage(goldenImage("start-window-please-wait"), grabPanel(m.picPleaseWait)));
}

TEST_F(StartWindowLookTest, UpdaterAndTermsUpdatePanels)
{
    auto& m = menu();
    m.lblUpdater1->setText(QStringLiteral("Downloading file"));
    m.lblFileName->setText(QStringLiteral("velmoraupdater"));
    m.DL_Progress(12500, 40960, "");
    m.lblFileName->setText(QStringLiteral("velmoraupdater"));
    EXPECT_TRUE(matchesGoldenImage(goldenImage("start-window-updater"), grabPanel(m.picUpdater)));

    m.picUpdater->hide();
    m.chkTermsConditions2->setTicked(true);
    EXPECT_TRUE(matchesGoldenImage(goldenImage("start-window-terms-update"), grabPanel(m.picTermsConditionsUpdate)));
}

// ---- What the design fixes exactly -----------------------------------------------------------------------

TEST_F(StartWindowLookTest, TheMessageOfTheDayClosesWhereItsArtDrawsTheButtonAndShowsGreenNarrowText)
{
    auto& m = menu();
    auto& p = panels();
    EXPECT_EQ(platform::geometryTw(m.cmdCloseMotd), QRect(4560, 0, 1095, 375));
    using platform::tw;
    EXPECT_EQ(p.lblMotd->geometry(), QRect(tw(520), tw(680), tw(4575), tw(2495)));
    EXPECT_EQ(p.lblMotd->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_EQ(QFontInfo(p.lblMotd->font()).family(), QStringLiteral("Liberation Sans Narrow"));

    // The art draws a plate under the close area: its pixels differ from the board beside it.
    const QImage art = m.picMotd->picture();
    const QRect close(platform::tw(4560), 0, platform::tw(1095), platform::tw(375));
    EXPECT_NE(art.pixel(close.center()), art.pixel(close.left() - 20, close.center().y()));

    m.picMotd->show();
    // Whatever lies at a point of the drawn button takes the click.
    const QPoint inCloseButton = close.topLeft() + QPoint(30, 12);
    QWidget* target = m.picMotd->childAt(inCloseButton);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m.picMotd, inCloseButton));
    EXPECT_TRUE(m.picMotd->isHidden());
}

// Places, sizes and fonts the design gives for the window's other controls.
TEST_F(StartWindowLookTest, ControlsTheDesignPlacesSitExactlyThere)
{
    using platform::tw;
    auto& m = menu();
    auto& p = panels();
    const struct {
        QWidget* control;
        bool placed; // the design gives the place too, not only the size
        QRect twips;
    } cases[] = {
        {m.txtStatusMessage, true, {185, 4255, 4300, 960}}, {m.pbLoginProgress, true, {2880, 3000, 2295, 255}},
        {m.txtCredits, true, {285, 165, 3075, 2130}},       {m.picPleaseWait, true, {2820, 2205, 2415, 720}},
        {m.chkSavePassword, false, {0, 0, 225, 240}},       {m.chkUltimate, false, {0, 0, 225, 240}},
        {p.picCharSprite[1], false, {0, 0, 565, 565}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        const QRect wanted(tw(c.twips.x()), tw(c.twips.y()), tw(c.twips.width()), tw(c.twips.height()));
        EXPECT_EQ(c.control->size(), wanted.size());
        if (c.placed) {
            EXPECT_EQ(c.control->pos(), wanted.topLeft());
        }
    }
    EXPECT_EQ(QFontInfo(m.txtStatusMessage->font()).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(StartWindowLookTest, PanelsCarryTheirDesignCaptions)
{
    auto& m = menu();
    auto captions = [](QWidget* panel) {
        std::vector<std::string> all;
        for (const QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (!label->text().isEmpty())
                all.push_back(label->text().toStdString());
        std::sort(all.begin(), all.end());
        return all;
    };
    using V = std::vector<std::string>;
    const struct {
        QWidget* panel;
        V expected;
    } cases[] = {
        {m.picLoginMenu,
         {"Account Name:", "Cancel", "Change Password", "Login", "Lost your password?", "Password:", "Save password?",
          "X"}},
        {m.picNewAccountMenu,
         {"Account Name:", "Cancel", "Create", "New Account", "Password (again):", "Password:", "agree to",
          "terms and conditions"}},
        {m.picDelAccountMenu,
         {"Account Name:", "Cancel", "Delete", "Delete Account",
          "Enter a account name and password of the account you wish to delete.", "Password:"}},
        {m.picChangePass,
         {"(again):", "Account Name:", "Cancel", "Change Password", "New Password:", "Ok", "Old Password:"}},
        {m.picTermsConditionsUpdate,
         {"Cancel", "Ok", "The terms and conditions have recently been updated. You must accept them to continue.",
          "Update", "agree to", "terms and conditions"}},
        {m.picUpdater, {"Cancel"}},
        {m.picNewCharMenu,
         {"0", "0", "0", "0", "0", "0", "Cancel", "Character Creation", "DEF", "HP", "MAGI", "MP", "Name:", "Ok",
          "SPEED", "STR", "Ultimate Character"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel->objectName().toStdString());
        EXPECT_EQ(captions(c.panel), c.expected);
    }
}

} // namespace
} // namespace velmora::test
