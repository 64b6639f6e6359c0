// The labels that show a scroll bar's or slider's value across the editors: a value set from code and a person's
// click on the bar both show in the label, spelled as the window spells it (per cent, shifted, looked up).
#include "client/admin/frmAdminCreatePet.h"
#include "client/editors/content/frmQuestEditor.h"
#include "client/editors/content/frmWeatherEditor.h"
#include "client/editors/map/frmMapContainer.h"
#include "client/editors/map/frmMapText.h"
#include "client/ui/guild/frmGuild.h"
#include "tests/client/editors/EditorFixture.h"
#include "tests/support/ItemEditMessages.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QLocale>
#include <QTest>

namespace velmora::test {
namespace {

using BarValueLabelsTest = EditorTest;

struct ValueLabel {
    const char* what;
    QAbstractSlider* bar;
    QLabel* label;
    int fromCode;
    std::string shownFromCode;
    std::string shownAfterClick; // a click at the bar's far end: one step on a scroll bar, a large step on a slider
};

TEST_F(BarValueLabelsTest, AValueSetFromCodeAndAPersonsClickBothShowInTheLabel)
{
    const std::string point = platform::fromUnicode(QLocale().decimalPoint());
    frmItemEditor& item = platform::forms::get<frmItemEditor>();
    frmWeatherEditor& weather = platform::forms::get<frmWeatherEditor>();
    weather.optType[3]->setValue(true); // random weather: the chance slider is on
    frmQuestEditor& quest = platform::forms::get<frmQuestEditor>();
    frmMapContainer& container = platform::forms::get<frmMapContainer>();
    frmMapText& text = platform::forms::get<frmMapText>();
    frmAdminCreatePet& pet = platform::forms::get<frmAdminCreatePet>();
    frmGuild& guild = platform::forms::get<frmGuild>();
    const std::string systemPoint = platform::fromUnicode(QLocale::system().decimalPoint());
    const ValueLabel table[] = {
        {"item picture", item.scrlPic, item.lblPic, 40, "40", "41"},
        {"item level", item.scrlLevel, item.lblLevel, 12, "12", "13"},
        {"durability", item.scrlDurability, item.lblDurability, 250, "250", "251"},
        {"strength", item.scrlStrength, item.lblStrength, 7, "7", "8"},
        {"weapon poison", item.sldrWepPoison, item.lblWepPoison, 20, "20%", "30%"},
        {"shield durability", item.scrlShieldDur, item.lblShieldDur, 90, "90", "91"},
        {"shield block", item.sldrShieldBlock, item.lblShieldBlock, 5, "5%", "15%"},
        {"vital mod", item.scrlVitalMod, item.lblVitalMod, 300, "300", "301"},
        {"spell number", item.scrlSpell, item.lblSpell, 4, "4", "5"},
        {"poison chance", item.sldChance, item.lblChance, 50, "50%", "60%"},
        {"bomb damage", item.scrlBombDamage, item.lblBombDamage, 66, "66", "67"},
        {"buff kept 9999 up", item.scrlBuffVal[0], item.lblBuffValue[0], 9990, "-9", "-8"},
        {"buff sprite, 0 for none", item.scrlBuffSprite, item.lblBuffSprite, 0, "", "0"},
        {"capture below NPC HP", item.sldrPetCaptureNPCHP, item.lblPetCaptureNPCHP, 30, "30%", "40%"},
        {"capture chance in tenths", item.scrlPetCaptureChance, item.lblPetCaptureChance, 125, "12" + point + "5%",
         "12" + point + "6%"},
        {"mage weapon charge", item.scrlMageWeaponCharge, item.lblMageWeaponCharge, 3, "3", "4"},
        {"mage weapon range", item.scrlMageWeaponRange, item.lblMageWeaponRange, 19, "19", "20"},
        {"mage weapon power", item.sldrMageWeaponPower, item.lblMageWeaponPower, 100, "100%", "110%"},
        {"bank expansion level to slots", item.scrlBankExpandSlots, item.lblBankExpandSlots, 1, "60", "120"},
        {"weather: snow", weather.sldChance, weather.lblSnowChance, 30, "30%", "40%"},
        {"weather: rain has the rest", weather.sldChance, weather.lblRainChance, 30, "70%", "60%"},
        {"quest experience", quest.scrlExp, quest.lblExp, 500, "500", "501"},
        {"quest steps", quest.scrlProgMax, quest.lblScrlMax, 3, "1  to  3", "1  to  4"},
        {"container side to slots", container.scrlSlots, container.lblSlots, 3, "9", "16"},
        {"sign text red", text.scrlRed, text.lblRed, 100, "100", "101"},
        {"staff pet sprite", pet.scrlSprite, pet.lblSprite, 8, "8", "9"},
        // The tax label read "100%" while its bar stood at 0, until a member was chosen.
        {"guild tax in tenths, the bar where it stands", guild.scrlTax, guild.lblTax, 0, "0%",
         "0" + systemPoint + "1%"},
    };
    for (const ValueLabel& row : table) {
        SCOPED_TRACE(row.what);
        row.bar->setValue(row.fromCode);
        EXPECT_EQ(textOf(row.label), row.shownFromCode);
        const QPoint farEnd(row.bar->width() - 4, row.bar->height() / 2);
        QTest::mouseClick(row.bar, Qt::LeftButton, {}, farEnd);
        EXPECT_EQ(textOf(row.label), row.shownAfterClick);
    }
}

// Opening the editor again on a ring with the same buff sprite leaves the bar where it was: its label still shows the
// sprite and its picture stays shown, as the bar says.
TEST_F(BarValueLabelsTest, ALabelStaysWithItsBarWhenTheEditorOpensAnotherItem)
{
    ItemRecord ring;
    ring.Name = "Ring";
    ring.Type = 19;
    ring.DataText = "0\xA7"
                    "0\xA7"
                    "0\xA7"
                    "0\xA7"
                    "0\xA7"
                    "0\xA7"
                    "0\xA7"
                    "5\xA7";
    ring.ClassReq.recreate(ClassCount, 255);
    deliver("0d", itemForEditing(10, ring));
    frmItemEditor& e = platform::forms::get<frmItemEditor>();
    ASSERT_EQ(e.scrlBuffSprite->value(), 5);
    EXPECT_EQ(textOf(e.lblBuffSprite), "4");
    EXPECT_FALSE(e.picBuffSprite->isHidden());
    deliver("0d", itemForEditing(11, ring));
    EXPECT_EQ(e.scrlBuffSprite->value(), 5);
    EXPECT_EQ(textOf(e.lblBuffSprite), "4");
    EXPECT_FALSE(e.picBuffSprite->isHidden());
}

} // namespace
} // namespace velmora::test
