/*
 * Builds the founder's leaving dialog: three option buttons (general, commander, member), each
 * with a drop-down of that rank's names headed by an "n/a (delete)" entry. Form_Load fills the
 * lists from MyGuild, selects the general option and disables Ok. Choosing an option enables only
 * its own list. A click in a list enables Ok when a real name is chosen in it. Ok either hands the
 * guild over by name or falls into the delete question, and a hand-over unloads the guild window
 * together with this dialog.
 */
#include "client/ui/guild/frmGuildNewFounder.h"

#include "client/net/modSocialRequests.h"
#include "client/records/GuildRanks.h"
#include "client/records/SocialRecords.h"
#include "client/ui/guild/GuildLooks.h"
#include "client/ui/guild/frmGuild.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

frmGuildNewFounder::frmGuildNewFounder()
{
    namespace build = platform::build;
    build::window(this, "frmGuildNewFounder", QStringLiteral("New Guild Leader (Velmora)"), 4920, 2760,
                  platform::designFont("Arial", 12));
    build::clickLabel(this, "Label1", QStringLiteral("Choose a new guild leader:"), {120, 120, 4680, 285},
                      guild_look::captionLook());
    const char* captions[] = {"General:", "Commander:", "Member:"};
    for (int i = 0; i < 3; ++i) {
        // The loop index is each control's ControlArray key, and rows sit 480 apart. The wiring
        // below gives each row's handlers that same index.
        optNewLeader.add(i, build::option(this, {"optNewLeader", i}, QString::fromLatin1(captions[i]),
                                          {120, 540 + 480 * i, 1560, 345}));
        cmbNewLeader.add(i, build::dropDown(this, {"cmbNewLeader", i}, {1800, 525 + 480 * i, 3000, 375}));
    }
    // Each control keeps its row number as an "index" property, and its click handler reports that
    // row.
    optNewLeader.setWiring([this](platform::OptionButton& o, int i) {
        o.setProperty("index", i);
        o.onClick = [this, i] { optNewLeader_Click(i); };
    });
    cmbNewLeader.setWiring([this](platform::ComboBox& c, int i) {
        c.setProperty("index", i);
        c.onClick = [this, i] { cmbNewLeader_Click(i); };
    });
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {120, 2100, 1455, 465});
    cmdDeleteGuild = build::button(this, "cmdDeleteGuild", QStringLiteral("Delete Guild"), {1725, 2100, 1455, 465});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {3330, 2100, 1455, 465});
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdDeleteGuild->onClick = [this] { cmdDeleteGuild_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmGuildNewFounder::Form_Load()
{
    // Walks seats from 1 up to the rank's capacity and stops at the first seat number the table
    // lacks. Blank names are skipped, so the list shows only held seats, in seat order.
    const auto names = [](const auto& seats, int capacity) {
        std::vector<std::string> found;
        for (int k = 1; k <= capacity && seats.contains(k); ++k) {
            const std::string n = seats[k].Name.trimmed();
            if (!n.empty())
                found.push_back(n);
        }
        return found;
    };
    const std::vector<std::string> lists[] = {
        names(MyGuild.General, GetGuildRankCapacity(GuildRankGeneral)),
        names(MyGuild.Commander, GetGuildRankCapacity(GuildRankCommander)),
        names(MyGuild.Member, GetGuildRankCapacity(GuildRankMember)),
    };
    for (int i = 0; i < 3; ++i) {
        platform::ComboBox& cmb = cmbNewLeader[i];
        cmb.Clear();
        // The delete entry is always row 0, so row 0 means no heir everywhere below.
        cmb.AddItem(QStringLiteral("n/a (delete)"));
        for (const std::string& n : lists[i])
            cmb.AddItem(platform::toUnicode(n));
        cmb.setListIndex(0);
    }
    optNewLeader[0].setValue(true);
    // Ok starts disabled because every list starts on row 0.
    cmdOk->setEnabled(false);
    // Only the general list ends up enabled, matching the option just set.
    for (int i = 0; i < 3; ++i)
        cmbNewLeader[i].setEnabled(optNewLeader[i].Value());
}

void frmGuildNewFounder::optNewLeader_Click(int index)
{
    // Lists keep their chosen row while disabled, and switching options does not change whether Ok
    // is enabled.
    for (int i = 0; i < 3; ++i)
        cmbNewLeader[i].setEnabled(i == index);
}

void frmGuildNewFounder::cmbNewLeader_Click(int index)
{
    // Row 0 is the delete entry, so only a named heir enables Ok.
    cmdOk->setEnabled(cmbNewLeader[index].ListIndex() > 0);
}

void frmGuildNewFounder::closeBoth()
{
    platform::forms::unload<frmGuild>();
    platform::unloadForm(this);
}

void frmGuildNewFounder::cmdOk_Click()
{
    // Only the list of the selected option is read, and the loop stops at the first option that is
    // set.
    for (int i = 0; i < 3; ++i) {
        if (!optNewLeader[i].Value())
            continue;
        platform::ComboBox& cmb = cmbNewLeader[i];
        if (cmb.ListIndex() <= 0) {
            // The list shows "n/a (delete)": the delete question; both windows close whatever the answer.
            cmdDeleteGuild_Click();
        } else {
            // The name is read back from the list text, converted to the single-byte encoding and
            // trimmed of blanks; 0 marks a hand-over.
            SendQuitGuild(platform::trimBlanks(platform::fromUnicode(cmb.List(cmb.ListIndex()))), 0);
        }
        break;
    }
    closeBoth();
}

void frmGuildNewFounder::cmdDeleteGuild_Click()
{
    // Any answer other than Ok returns with both windows still open.
    if (platform::MsgBox(QStringLiteral("Are you sure you wish to completely delete this guild? This action cannot "
                                        "be undone!"),
                         platform::MsgButtons::OkCancel, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) != platform::MsgResult::Ok)
        return;
    SendQuitGuild("none", 1);
    closeBoth();
}

void frmGuildNewFounder::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowGuildNewFounder()
{
    auto& dialog = platform::forms::get<frmGuildNewFounder>();
    // The guild window serves as owner only when it is already loaded; otherwise the dialog opens
    // with no owner.
    if (platform::forms::isLoaded<frmGuild>())
        dialog.showModal(&platform::forms::get<frmGuild>());
    else
        dialog.showModal();
}

} // namespace velmora
