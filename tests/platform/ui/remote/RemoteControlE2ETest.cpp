// The remote control end to end: a program of the new controls, linked with the platform library alone, driven
// through its standard input only (names, rows, keys: no pixel coordinates), every command of the new control
// kinds used once, and the events the window heard read back from its log label.
#include "tests/support/ControlledProgram.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora::test {
namespace {

class RemoteControlE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An assertion failing in SetUp stops that test before its body runs, and the program's
        // error output is printed with it.
        ASSERT_TRUE(program_.start()) << program_.errors();
        ASSERT_EQ(program_.command("waitwindow frmControls"), "window shown") << program_.errors();
    }

    // Sends a command and returns what the window's log gained since the last call.
    std::string events(const std::string& command, const std::string& expectedAnswer)
    {
        EXPECT_EQ(program_.command(command), expectedAnswer) << command;
        // substr(5) drops the answer's "text " prefix; a log of "cmdOk.Click " comes as "text
        // cmdOk.Click ".
        const std::string log = program_.command("text lblLog").substr(5); // "text ..."
        // seen_ is how much of the log was already returned; std::min keeps substr in range if
        // seen_ ever runs past the log.
        const std::string added = log.substr(std::min(seen_, log.size()));
        seen_ = log.size();
        return added;
    }
    std::string ask(const std::string& command) { return program_.command(command); }

    TempProgramFolder folder_;
    // folder_ is declared first, so it is constructed before the program that runs in it and
    // destroyed after it.
    ControlledProgram program_{VELMORA_CONTROLS_SAMPLE, folder_.path()};
    std::size_t seen_ = 0;
};

TEST_F(RemoteControlE2E, ValuesOfScrollBarsSlidersChecksOptionsAndProgress)
{
    // Each event is logged as "<control>.<Event>=value" followed by a blank.
    EXPECT_EQ(events("setvalue scrlLevel 40", "value set"), "scrlLevel.Change=40 ");
    EXPECT_EQ(ask("value scrlLevel"), "value 40");
    EXPECT_EQ(events("setvalue sldVolume 7", "value set"), "sldVolume.Change=7 ");
    EXPECT_EQ(events("setvalue chkShow 1", "value set"), "chkShow.Click=1 ");
    EXPECT_EQ(events("click optArmour", "clicked"), "optArmour.Click ");
    // The two option buttons share a frame, so choosing optArmour leaves optWeapon at 0.
    EXPECT_EQ(ask("value optWeapon"), "value 0");
    EXPECT_EQ(ask("value frmControls.optArmour"), "value 1");
    EXPECT_EQ(ask("value pgLoad"), "value 970");
    EXPECT_EQ(ask("text fraKind"), "text Kind");
    EXPECT_EQ(ask("text cmdOpen"), "text Open");
    EXPECT_EQ(ask("tooltip pgLoad"), "tooltip Loading the map");
    // A label holds no value.
    EXPECT_EQ(ask("value lblLog"), "no value");
}

TEST_F(RemoteControlE2E, ListsAndCombosReadAndSet)
{
    EXPECT_EQ(ask("count lstOwners"), "count 3");
    EXPECT_EQ(ask("line lstOwners 1"), "line Brenna");
    EXPECT_EQ(ask("itemdata lstOwners 2"), "itemdata 70");
    EXPECT_EQ(events("setselected lstOwners 2 1", "selected"), "lstOwners.ItemCheck=2 ");
    EXPECT_EQ(ask("selected lstOwners 2"), "selected 1");
    EXPECT_EQ(ask("selected lstOwners 0"), "selected 0");

    // A tab inside an item comes back as the two characters backslash and "t"; items are separated
    // by a real tab.
    EXPECT_EQ(ask("lines lstMulti"), "lines Sword\\t12\tShield\\t30\tHelm\\t7");
    EXPECT_EQ(events("setselected lstMulti 0 1", "selected"), "lstMulti.Click ");
    EXPECT_EQ(events("setselected lstMulti 2 1", "selected"), "lstMulti.Click ");
    EXPECT_EQ(ask("selected lstMulti 2"), "selected 1");
    EXPECT_EQ(ask("selected lstMulti 1"), "selected 0");

    EXPECT_EQ(events("select cmbName 1", "selected"), "cmbName.Click=1 ");
    EXPECT_EQ(ask("value cmbName"), "value 1");
    EXPECT_EQ(ask("selected cmbName 1"), "selected 1");
    // Everything after the control's name is the text, blanks included.
    EXPECT_EQ(events("settext cmbName Iron Helm", "typed"), "cmbName.Change ");
    EXPECT_EQ(ask("text cmbName"), "text Iron Helm");
    EXPECT_EQ(ask("lines cmbName"), "lines Bronze Sword\tIron Shield");
}

TEST_F(RemoteControlE2E, TabsMenusKeysAndThePointer)
{
    EXPECT_EQ(ask("tabcaption tabMain 2"), "tabcaption Text");
    EXPECT_EQ(events("clicktab tabMain 2", "tab 2"), "tabMain.Click=0 ");
    EXPECT_EQ(events("setvalue tabInner 1", "value set"), "tabInner.Click=0 ");
    EXPECT_EQ(ask("value tabMain"), "value 2");
    EXPECT_EQ(ask("visible txtNotes"), "visible 1");

    // The menu answer lists enabled, checked and visible flags and then the caption.
    EXPECT_EQ(ask("menu mnuUndo"), "menu enabled=1 checked=0 visible=1 Undo");
    EXPECT_EQ(events("menuclick mnuRedo", "menu clicked"), "mnuRedo.Click ");
    EXPECT_EQ(events("menuclick frmControls.cmdProperties", "menu clicked"), "cmdProperties.Click ");
    // Read after the cmdProperties click, whose handler set the form's pointer.
    EXPECT_EQ(ask("pointershape frmControls"), "pointershape 2");
    EXPECT_EQ(events("key txtNotes Z 2", "pressed"), "txtNotes.GotFocus mnuUndo.Click ") << "Ctrl+Z reaches the menu";
    EXPECT_EQ(events("key lstOwners Escape", "pressed"), "cmdCancel.Click ");
    EXPECT_EQ(events("key cmbName Return", "pressed"), "cmdOk.Click ");
    EXPECT_EQ(ask("key cmbName Nonsense"), "unknown key");
}

TEST_F(RemoteControlE2E, GridCellsHeadersAndMultiLineText)
{
    // The grid is on page 1, so that tab is opened first.
    ASSERT_EQ(ask("clicktab tabMain 1"), "tab 1");
    EXPECT_EQ(ask("gridsize gridMarket"), "gridsize 4 3");
    EXPECT_EQ(ask("cell gridMarket 0 1"), "cell Price");
    EXPECT_EQ(ask("cell gridMarket 2 2"), "cell Brenna");
    EXPECT_EQ(ask("cell gridMarket 9 0"), "no cell");
    // The tab click above went through ask and was never read, so seen_ is set to the current log
    // length (minus the "text " prefix) and the next events() returns only the grid click.
    seen_ = ask("text lblLog").size() - 5;
    EXPECT_EQ(events("clickcell gridMarket 3 1", "clicked"), "gridMarket.Click=3 ");
    EXPECT_EQ(ask("gridsel gridMarket"), "gridsel 3 0 3 2") << "whole rows";
    EXPECT_EQ(events("clickcell gridMarket 0 2", "clicked"), "gridMarket.Click=0 ") << "the header";
    EXPECT_EQ(ask("gridsel gridMarket"), "gridsel 3 0 3 2");

    ASSERT_EQ(ask("clicktab tabMain 2"), "tab 2");
    // The escape written as a backslash and "n" becomes a line break in the box and is read back
    // the same way.
    EXPECT_EQ(ask("settext txtNotes first\\nsecond"), "typed");
    EXPECT_EQ(ask("text txtNotes"), "text first\\nsecond");
    EXPECT_EQ(ask("tooltip txtNotes"), "tooltip Notes on the map");
    EXPECT_EQ(ask("key txtNotes End 2"), "pressed");
    EXPECT_EQ(ask("key txtNotes Backspace"), "pressed");
    EXPECT_EQ(ask("key txtNotes Home"), "pressed");
    EXPECT_EQ(ask("key txtNotes Delete"), "pressed");
    // Backspace took the last "d" and Delete the "s" at the start of the second line.
    EXPECT_EQ(ask("text txtNotes"), "text first\\necon");
}

TEST_F(RemoteControlE2E, OneOfSeveralWindowsOfOneType)
{
    // Each click opens a window under the next key, 1 and then 2, which shows 100 ms later; hence
    // the waits below.
    ASSERT_EQ(ask("click cmdOpen"), "clicked");
    ASSERT_EQ(ask("click cmdOpen"), "clicked");
    EXPECT_EQ(ask("waitwindow frmInfo@2"), "window shown");
    EXPECT_EQ(ask("waitwindow frmInfo@1"), "window shown");
    EXPECT_EQ(ask("text frmInfo@1.lblName"), "text Player 1");
    EXPECT_EQ(ask("text frmInfo@2.lblName"), "text Player 2");
    EXPECT_EQ(ask("close frmInfo@1"), "closed");
    // Once frmInfo@1 is closed the wait times out, while frmInfo@2 stays open.
    EXPECT_EQ(ask("waitwindow frmInfo@1 300"), "window missing");
    EXPECT_EQ(ask("visible frmInfo@2.lblName"), "visible 1");
}

} // namespace
} // namespace velmora::test
