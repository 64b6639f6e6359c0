// A window of every control kind the remote control reaches, with no game in it: each event the window hears is
// written into the label lblLog ("<control>.<Event>[=value]", separated by blanks), so a test driving the program
// through the remote control sees what was raised. "cmdOpen" opens one information window per click, each under
// its own key ("1", "2" ...).
#include "platform/ui/Buttons.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TestControl.h"

#include <QApplication>
#include <QTimer>
#include <string>

using namespace velmora::platform;

namespace {

// A window of which several can be open at once; Form_Load builds the label's caption from the
// form's "instance" property, and the end-to-end test expects "Player 1" on the window cmdOpen
// opened under key "1".
class frmInfo : public Form {
public:
    ClickLabel* lblName = new ClickLabel(this);
    frmInfo()
    {
        setObjectName(QStringLiteral("frmInfo"));
        lblName->setObjectName(QStringLiteral("lblName"));
        lblName->setGeometry(10, 10, 180, 20);
        resize(200, 40);
    }
    void Form_Load() override { lblName->setCaption(QStringLiteral("Player ") + property("instance").toString()); }
};

// Members are initialized in declaration order, and that order is required: the menu before its
// items and client area, the client area before the controls parented to it, and tabMain (its
// pages made by withTabs) before every control placed on one of its pages.
class frmControls : public Form {
public:
    MenuBar* menu = new MenuBar(this);
    // addItem returns a reference into the menu, so these items can only follow the menu's own
    // initializer.
    MenuItem& mnuEdit = menu->addItem(QStringLiteral("mnuEdit"), QStringLiteral("Edit"));
    // The end-to-end test sends Ctrl+Z to txtNotes and expects it to reach this item.
    MenuItem& mnuUndo = mnuEdit.addItem(QStringLiteral("mnuUndo"), QStringLiteral("Undo"), QStringLiteral("Ctrl+Z"));
    MenuItem& mnuRedo = mnuEdit.addItem(QStringLiteral("mnuRedo"), QStringLiteral("Redo"), QStringLiteral("Ctrl+Y"));
    // A menu item despite its prefix; the test reaches it as "frmControls.cmdProperties" with the
    // menuclick command.
    MenuItem& cmdProperties = menu->addItem(QStringLiteral("cmdProperties"), QStringLiteral("Properties"));
    QWidget* client = menu->clientArea();
    // withTabs makes the pages before tabMain is stored, so the initializers below can call
    // tabMain->page(n).
    TabControl* tabMain = withTabs(new TabControl(client), 3);
    // Every handler wired below appends to this label's caption; the test reads it back with "text
    // lblLog".
    ClickLabel* lblLog = new ClickLabel(client);
    CommandButton* cmdOk = new CommandButton(QStringLiteral("Ok"), client);
    CommandButton* cmdCancel = new CommandButton(QStringLiteral("Cancel"), client);
    CommandButton* cmdOpen = new CommandButton(QStringLiteral("Open"), client);
    // Page 0: lists and values.
    ListBox* lstOwners = new ListBox(tabMain->page(0));
    ListBox* lstMulti = new ListBox(tabMain->page(0));
    ComboBox* cmbName = new ComboBox(tabMain->page(0));
    Frame* fraKind = new Frame(QStringLiteral("Kind"), tabMain->page(0));
    OptionButton* optWeapon = new OptionButton(QStringLiteral("Weapon"), fraKind);
    OptionButton* optArmour = new OptionButton(QStringLiteral("Armour"), fraKind);
    CheckBox* chkShow = new CheckBox(QStringLiteral("Show"), tabMain->page(0));
    ScrollBar* scrlLevel = new ScrollBar(Qt::Horizontal, tabMain->page(0));
    Slider* sldVolume = new Slider(Qt::Horizontal, tabMain->page(0));
    ProgressBar* pgLoad = new ProgressBar(tabMain->page(0));
    // Page 1: the grid.
    FlexGrid* gridMarket = new FlexGrid(tabMain->page(1));
    // Page 2: text and a tab control inside.
    MultiLineTextBox* txtNotes = new MultiLineTextBox(tabMain->page(2));
    TabControl* tabInner = withTabs(new TabControl(tabMain->page(2)), 2);
    // Counts the clicks on cmdOpen; each frmInfo opened is keyed by the new count, "1", "2" and so
    // on.
    int opened = 0;

    frmControls()
    {
        setObjectName(QStringLiteral("frmControls"));
        setCaption(QStringLiteral("Controls"));
        resize(480, 420);
        tabMain->setGeometry(8, 8, 464, 300);
        const char* captions[] = {"Lists", "Grid", "Text"};
        for (int i = 0; i < 3; ++i)
            tabMain->setTabCaption(i, QString::fromLatin1(captions[i]));
        lblLog->setGeometry(8, 316, 464, 20);
        cmdOk->setGeometry(8, 344, 80, 26);
        cmdCancel->setGeometry(96, 344, 80, 26);
        cmdOpen->setGeometry(184, 344, 80, 26);
        // Default and cancel buttons: the test's Return key in cmbName logs cmdOk.Click and its
        // Escape in lstOwners logs cmdCancel.Click.
        cmdOk->setDefault(true);
        cmdCancel->setCancel(true);

        lstOwners->setGeometry(8, 8, 140, 80);
        // With check boxes, "setselected lstOwners 2 1" raises onItemCheck with index 2 rather
        // than a click.
        lstOwners->setCheckBoxStyle(true);
        lstOwners->AddItems({QStringLiteral("Aldric"), QStringLiteral("Brenna"), QStringLiteral("Corwin")});
        // The test reads this value back with "itemdata lstOwners 2".
        lstOwners->setItemData(2, 70);
        lstMulti->setGeometry(156, 8, 140, 80);
        lstMulti->setMultiSelect(MultiSelectExtended);
        // Each item holds a tab character; the test's "lines lstMulti" gets each one written as a
        // backslash and "t", with a real tab between items.
        lstMulti->AddItems({QStringLiteral("Sword\t12"), QStringLiteral("Shield\t30"), QStringLiteral("Helm\t7")});
        lstMulti->setTabStops({90});
        cmbName->setGeometry(304, 8, 140, 24);
        // The editable style, so "settext cmbName ..." changes the text and raises onChange.
        cmbName->setComboStyle(ComboDropDown);
        cmbName->AddItems({QStringLiteral("Bronze Sword"), QStringLiteral("Iron Shield")});
        fraKind->setGeometry(8, 96, 140, 80);
        optWeapon->setGeometry(10, 22, 120, 22);
        optArmour->setGeometry(10, 48, 120, 22);
        chkShow->setGeometry(156, 96, 120, 22);
        scrlLevel->setGeometry(156, 128, 140, 17);
        scrlLevel->setRange(0, 100);
        sldVolume->setGeometry(156, 152, 140, 24);
        sldVolume->setRange(0, 10);
        pgLoad->setGeometry(304, 40, 140, 20);
        pgLoad->setMax(3880);
        // The test expects "value pgLoad" to answer this value.
        pgLoad->setValue(970);
        pgLoad->setToolTip(QStringLiteral("Loading the map"));

        gridMarket->setGeometry(8, 8, 440, 250);
        gridMarket->setCols(3);
        gridMarket->setFixedCols(0);
        // Four rows with no fixed columns: row 0 holds the headers and rows 1 to 3 the goods,
        // which "gridsize gridMarket" reads as "4 3".
        gridMarket->setRows(4);
        // Row selection: a click on cell (3, 1) selects row 3 from column 0 to 2, as the test's
        // "gridsel 3 0 3 2" expects.
        gridMarket->setSelectionMode(SelectionByRow);
        const char* headers[] = {"Item", "Price", "Seller"};
        const char* rows[3][3] = {{"Sword", "300", "Aldric"}, {"Helm", "1200", "Brenna"}, {"Bow", "45", "Corwin"}};
        for (int c = 0; c < 3; ++c) {
            gridMarket->setColWidth(c, 2000);
            gridMarket->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
            // Goods go one row below their index, since row 0 holds the headers.
            for (int r = 0; r < 3; ++r)
                gridMarket->setTextMatrix(r + 1, c, QString::fromLatin1(rows[r][c]));
        }

        txtNotes->setGeometry(8, 8, 200, 120);
        txtNotes->setScrollBars(ScrollVertical);
        txtNotes->setToolTipText(QStringLiteral("Notes on the map"));
        tabInner->setGeometry(216, 8, 230, 120);
        tabInner->setTabCaption(0, QStringLiteral("Inner A"));
        tabInner->setTabCaption(1, QStringLiteral("Inner B"));

        // Commands name controls by object name, so each control the test reaches needs one of
        // these.
        name(tabMain, "tabMain");
        name(lblLog, "lblLog");
        name(cmdOk, "cmdOk");
        name(cmdCancel, "cmdCancel");
        name(cmdOpen, "cmdOpen");
        name(lstOwners, "lstOwners");
        name(lstMulti, "lstMulti");
        name(cmbName, "cmbName");
        name(fraKind, "fraKind");
        name(optWeapon, "optWeapon");
        name(optArmour, "optArmour");
        name(chkShow, "chkShow");
        name(scrlLevel, "scrlLevel");
        name(sldVolume, "sldVolume");
        name(pgLoad, "pgLoad");
        name(gridMarket, "gridMarket");
        name(txtNotes, "txtNotes");
        name(tabInner, "tabInner");
        // The handlers are attached only after the window is built, so none of the values and
        // items set above can write anything into the log.
        wire();
    }

    // Appends the event and a blank to the caption; the log only grows, which lets the test take
    // everything past what it has already read.
    void log(const std::string& event) { lblLog->setCaption(lblLog->Caption() + QString::fromStdString(event + " ")); }

private:
    // The pages must exist before the controls placed in them are made.
    static TabControl* withTabs(TabControl* tabs, int count)
    {
        tabs->setTabs(count);
        return tabs;
    }
    // Static, like withTabs, so nothing in it depends on this form.
    static void name(QWidget* w, const char* objectName) { w->setObjectName(QString::fromLatin1(objectName)); }

    void wire()
    {
        mnuUndo.onClick = [this] { log("mnuUndo.Click"); };
        mnuRedo.onClick = [this] { log("mnuRedo.Click"); };
        cmdProperties.onClick = [this] {
            log("cmdProperties.Click");
            setMousePointer(PointerCross);
        };
        // The handler gets the tab left behind, so a click from tab 0 to tab 2 logs
        // "tabMain.Click=0".
        tabMain->onClick = [this](int previous) { log("tabMain.Click=" + std::to_string(previous)); };
        tabInner->onClick = [this](int previous) { log("tabInner.Click=" + std::to_string(previous)); };
        cmdOk->onClick = [this] { log("cmdOk.Click"); };
        cmdCancel->onClick = [this] { log("cmdCancel.Click"); };
        // Logs nothing itself: the test sees these windows through "waitwindow frmInfo@n" instead.
        cmdOpen->onClick = [this] {
            auto& info = forms::getInstance<frmInfo>(QString::number(++opened));
            // Shown a moment later, as a window the server's answer opens.
            QTimer::singleShot(100, &info, [&info] { info.showModeless(); });
        };
        lstOwners->onItemCheck = [this](int index) { log("lstOwners.ItemCheck=" + std::to_string(index)); };
        lstMulti->onClick = [this] { log("lstMulti.Click"); };
        cmbName->onChange = [this] { log("cmbName.Change"); };
        // Logs the index after the change, e.g. "select cmbName 1" logs "cmbName.Click=1".
        cmbName->onClick = [this] { log("cmbName.Click=" + std::to_string(cmbName->ListIndex())); };
        // Only optArmour is wired, so a click on optWeapon leaves the log unchanged.
        optArmour->onClick = [this] { log("optArmour.Click"); };
        chkShow->onClick = [this] { log("chkShow.Click=" + std::to_string(chkShow->Value())); };
        scrlLevel->onChange = [this] { log("scrlLevel.Change=" + std::to_string(scrlLevel->value())); };
        sldVolume->onChange = [this] { log("sldVolume.Change=" + std::to_string(sldVolume->value())); };
        // MouseRow is the row clicked, so a click on the header logs 0.
        gridMarket->onClick = [this] { log("gridMarket.Click=" + std::to_string(gridMarket->MouseRow())); };
        txtNotes->onChange = [this] { log("txtNotes.Change"); };
        // Focus arrives before the key, so a key sent to txtNotes logs GotFocus first.
        FocusEvents::of(txtNotes).onGotFocus = [this] { log("txtNotes.GotFocus"); };
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The remote control is started before any window exists; the test's first command waits until
    // frmControls is shown.
    startTestControl();
    auto& window = forms::get<frmControls>();
    window.show();
    return app.exec();
}
