// How the pet shelter with three rows, the pet naming dialog and the admin pet dialog look, as golden images.
#include "client/admin/frmAdminCreatePet.h"
#include "client/admin/frmWheelofChance.h"
#include "client/records/ContentRecords.h"
#include "client/ui/game/frmCTF.h"
#include "client/ui/game/frmHelpMsg.h"
#include "client/ui/game/frmPetName.h"
#include "client/ui/game/frmPetShelter.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/LayoutCheck.h"

namespace velmora::test {
namespace {

class PetWindowsLookTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        // The font is copied into the fixture's folder so text is drawn with the same face on
        // every machine.
        ASSERT_TRUE(copyBuiltFiles(folder_.path(), {"fonts/LiberationSans-Regular.ttf"}));
    }

    static ::testing::AssertionResult looksLike(const char* name, QWidget& w)
    {
        // Converted to RGB32 so an alpha channel in the grab cannot make equal pictures differ.
        const QImage image = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return matchesGoldenImage(sourcePath(std::string("tests/client/pets/golden/") + name), image);
    }
};

TEST_F(PetWindowsLookTest, ShelterWithThreeRowsOneChosen)
{
    me().HasPet = 1;
    // Three pets, "Spot", "Old Rex" with a bill of 250, and "Pebble", then a cost of 40.
    deliver("5n", {"3", "Spot", "3", "4", "0", "Old Rex", "12", "5", "250", "Pebble", "1", "6", "0", "40"});
    auto& w = platform::forms::get<frmPetShelter>();
    // One sprite tick per row, so each row's picture is drawn before the grab.
    for (const int i : w.ctrlPets.indexes())
        w.ctrlPets[i].tmrPetSprite_Timer();
    // Row index 1 is painted as chosen in the image.
    w.ctrlPet_GotFocus(1);
    EXPECT_TRUE(looksLike("shelter.png", w));
}

TEST_F(PetWindowsLookTest, NamingAndAdminDialogsAndTheLobby)
{
    // Type 3 must exist before the naming dialog is given it; its sprite 6 shows after one tick.
    ASSERT_TRUE(GrowPetTypes(3, PetTypeCap));
    PetTypes[3].Sprite = 6;
    auto& naming = platform::forms::get<frmPetName>();
    naming.SetPetTypeNum(3, false);
    naming.txtName->setText(QStringLiteral("Fluffy"));
    naming.tmrSprite_Timer();
    EXPECT_TRUE(looksLike("pet_name.png", naming));

    auto& admin = platform::forms::get<frmAdminCreatePet>();
    admin.txtPlayer->setText(QStringLiteral("Cara"));
    admin.txtName->setText(QStringLiteral("Pebble"));
    admin.scrlSprite->setValue(6);
    admin.tmrSprite_Timer();
    EXPECT_TRUE(looksLike("admin_create_pet.png", admin));

    // The lobby is grabbed as it opens, with no changes.
    EXPECT_TRUE(looksLike("ctf_lobby.png", platform::forms::get<frmCTF>()));
}

// Every window of the pets, the lobby, the wheel and the help box, in a typical state, passes the shared layout
// check: nothing clipped, outside its window or covering another control, and text readable.
TEST_F(PetWindowsLookTest, EveryWindowLaysOutCleanly)
{
    me().HasPet = 1;
    // A long name and a bill of 2147483647, the largest 32-bit int, give the widest text a row
    // must hold.
    deliver("5n",
            {"3", "Spot", "3", "4", "0", "Old Rex the Second", "12", "5", "2147483647", "Pebble", "1", "6", "0", "40"});
    auto& shelter = platform::forms::get<frmPetShelter>();
    shelter.ctrlPet_GotFocus(1);
    // layoutFaults returns an empty string when it finds nothing; rows are checked one by one, as
    // each is its own widget.
    EXPECT_EQ(layoutFaults(&shelter), "");
    for (const int i : shelter.ctrlPets.indexes())
        EXPECT_EQ(layoutFaults(&shelter.ctrlPets[i]), "") << "row " << i;

    ASSERT_TRUE(GrowPetTypes(3, PetTypeCap));
    auto& naming = platform::forms::get<frmPetName>();
    naming.SetPetTypeNum(3, false);
    EXPECT_EQ(layoutFaults(&naming), "");
    EXPECT_EQ(layoutFaults(&platform::forms::get<frmAdminCreatePet>()), "");
    EXPECT_EQ(layoutFaults(&platform::forms::get<frmCTF>()), "");
    EXPECT_EQ(layoutFaults(&platform::forms::get<frmWheelofChance>()), "");

    auto& help = platform::forms::get<frmHelpMsg>();
    help.SetTitle("Warps and their destinations");
    // Two lines split by "\r\n" check the text area with a line break in it.
    help.SetInfo("A warp tile sends the player to another map.\r\nSet the map, x and y.");
    EXPECT_EQ(layoutFaults(&help), "");
}

} // namespace
} // namespace velmora::test
