// The exact bytes of every request the pet shelter, the pet naming dialog, the pet gift question and the admin
// pet dialog send, against one golden file. "admnewpet" is also built under a German locale, whose decimal comma
// must not reach the wire.
#include "client/admin/frmAdminCreatePet.h"
#include "client/ui/game/frmPetName.h"
#include "client/ui/game/frmPetShelter.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/CommaDecimalLocale.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLocale>

namespace velmora::test {
namespace {

class PetRequestBytesTest : public GameWindowTest {};

// Each add sends one request and appends its named entry to golden, so the order of the add calls
// is the order of entries in the golden file.
TEST_F(PetRequestBytesTest, EveryPetRequestMatchesTheGoldenBytes)
{
    std::string golden;
    const auto add = [&](const std::string& name, const std::function<void()>& send) {
        golden += requestGoldenEntry(server_, name, send);
    };
    ScriptedDialogs dialogs;
    me().HasPet = 1;
    Items[1].Name = "Gold";
    // Two pets, each given as name, level, sprite and bill ("Spot" 3, 4, 0 and "Old Rex" 9, 5,
    // 250), then the retrieval cost of 40.
    deliver("5n", {"2", "Spot", "3", "4", "0", "Old Rex", "9", "5", "250", "40"});
    auto& shelter = platform::forms::get<frmPetShelter>();
    // Focus on row index 1 chooses the second pet, "Old Rex", which the take request carries.
    shelter.ctrlPet_GotFocus(1);
    add("take the second pet", [&] { shelter.cmdCallOn_Click(); });
    add("leave the active pet", [&] { shelter.cmdLeave_Click(); });
    // The question shows the cost of 40 and the name of item 1, set to "Gold" above.
    dialogs.expectMessage(
        QStringLiteral("Are you sure you'd like to have them retrieve your pet for you at a cost of 40 Gold?"),
        QStringLiteral("Velmora"), platform::MsgResult::Yes);
    add("retrieve the lost pet", [&] { shelter.lblRetrievePet_Click(); });

    auto& naming = platform::forms::get<frmPetName>();
    // Type 3 and not renaming, so OK sends a new-pet request; the name has blanks at both ends.
    naming.SetPetTypeNum(3, false);
    naming.txtName->setText(QStringLiteral(" Fluffy "));
    add("name a new pet", [&] { naming.cmdOk_Click(); });
    // Renaming, with the item in inventory slot 12.
    naming.SetPetTypeNum(0, true, 12);
    naming.txtName->setText(QStringLiteral("Sir Fluff"));
    add("rename with the item in slot 12", [&] { naming.cmdOk_Click(); });

    placePlayer(2, "Bram", 6, 7);
    Players[2].PetName = "Spot";
    const QString gift = QStringLiteral("Bram has offered to give you Spot (pet). Do you accept?");
    dialogs.expectMessage(gift, QStringLiteral("Velmora"), platform::MsgResult::No);
    // The same "7v" offer is answered No and then Yes, giving two entries.
    add("decline the gift", [] { deliver("7v", {"2"}); });
    dialogs.expectMessage(gift, QStringLiteral("Velmora"), platform::MsgResult::Yes);
    add("accept the gift", [] { deliver("7v", {"2"}); });

    // Defaults puts the level back to 1 and strength and defence to 5, so the level is typed again
    // after it.
    const auto adminPet = [](const char* level) {
        auto& d = platform::forms::get<frmAdminCreatePet>();
        d.txtPlayer->setText(QStringLiteral(" Cara "));
        d.txtName->setText(QStringLiteral("Pebble"));
        d.scrlSprite->setValue(17);
        d.txtLevel->setText(QString::fromLatin1(level));
        d.cmdDefaults_Click();
        d.txtLevel->setText(QString::fromLatin1(level));
        d.cmdOk_Click();
    };
    add("admin pet, level 12", [&] { adminPet("12"); });
    add("admin pet, level 2.5", [&] { adminPet("2.5"); });
    {
        // Under a decimal-comma locale, level "2.5" must still put a point on the wire.
        const CommaDecimalLocale german;
        // Without such a locale on the system, the test stops here with kMissing as the message.
        ASSERT_TRUE(german.active()) << CommaDecimalLocale::kMissing;
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        add("admin pet, level 2.5 under a German locale", [&] { adminPet("2.5"); });
        // Put back at once, so later code formats numbers under the old default.
        QLocale::setDefault(before);
    }

    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/pets/golden/pet_requests.txt"), golden));
}

} // namespace
} // namespace velmora::test
