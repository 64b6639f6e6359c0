/*
 * Edits the current map's record and its extra record in one window. The constructor only lays out
 * controls and wires handlers. BeginLoading shows a covering panel and starts a timer whose tick
 * schedules LoadStep. LoadStep fills every list from the client's tables, copies each NPC slot
 * into the Slot arrays, and flags each stored value that a control cannot show. The Slot arrays
 * are the working copy that the NPC buttons edit. cmdOk_Click checks the typed numbers, then
 * writes controls and slots back, keeping a flagged stored value unless marks_ reports that its
 * control changed.
 */
#include "client/editors/map/frmMapProperties.h"

#include "client/core/modMusic.h"
#include "client/editors/content/frmQuestProgress.h"
#include "client/editors/map/PixelPlaces.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmHelpMsg.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <limits>
#include <optional>

namespace velmora {

namespace {

namespace build = platform::build;
using mapwindows::px;

// The window size is in twips; the loading panel is sized from these values, 120 twips smaller.
constexpr int kWidthTw = 8460;
constexpr int kHeightTw = 8520;
constexpr int kNameLength = 20;
constexpr int kRow = 22;
const QString kTitle = QStringLiteral("Velmora Map Properties");

QString shown(std::string_view text)
{
    return platform::toUnicode(text);
}

// Only trailing spaces are removed, so a name padded to its fixed width loses the padding while
// leading spaces stay.
std::string rightTrimmed(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

bool accessAtLeast(int level)
{
    return GetPlayerAccess(MyIndex) >= level;
}

} // namespace

frmMapProperties::frmMapProperties()
{
    build::window(this, "frmMapProperties", QStringLiteral("Map Properties"), kWidthTw, kHeightTw);

    // Top area, left column.
    build::label(this, "lblName", QStringLiteral("Name"), px(8, 10, 60, 18));
    txtName = build::textBox(this, "txtName", px(74, 8, 190, kRow), {.maxLength = kNameLength});
    build::label(this, "lblMoral", QStringLiteral("Moral"), px(8, 38, 60, 18));
    cmbMoral = build::dropDown(this, "cmbMoral", px(74, 36, 190, kRow));
    // List positions 0..5 are the stored moral values. Position 3, Savage, is the one that enables
    // the drop-on-death list in cmbMoral_Click and triggers the drop-item check in cmdOk_Click.
    for (const char* moral :
         {"None (red)", "Safe Zone (white)", "Arena (gray)", "Savage (yellow)", "Danger (orange)", "Peril (black)"})
        cmbMoral->AddItem(QString::fromLatin1(moral));
    build::label(this, "lblShop", QStringLiteral("Shop"), px(8, 66, 60, 18));
    cmbShop = build::dropDown(this, "cmbShop", px(74, 64, 140, kRow));
    cmdEditShop = build::button(this, "cmdEditShop", QStringLiteral("Edit"), px(218, 64, 46, kRow));
    build::label(this, "lblWeather", QStringLiteral("Weather"), px(8, 94, 60, 18));
    cmbWeather = build::dropDown(this, "cmbWeather", px(74, 92, 190, kRow));
    optOutside = build::option(this, "optOutside", QStringLiteral("Outside"), px(74, 118, 90, 18));
    optInside = build::option(this, "optInside", QStringLiteral("Inside"), px(168, 118, 90, 18));
    build::label(this, "lblGuild", QStringLiteral("Guild"), px(8, 144, 60, 18));
    cmbGuild = build::dropDown(this, "cmbGuild", px(74, 142, 190, kRow));
    build::label(this, "lblPKLimitCaption", QStringLiteral("PK Limit"), px(8, 172, 60, 18));
    // This 0..99 range is replaced with 0..500 in LoadStep before the stored limit is shown.
    scrlPKLimit = build::scrollBar(this, "scrlPKLimit", px(74, 172, 146, 18), {.min = 0, .max = 99, .largeStep = 10});
    lblPKLimit = build::label(this, "lblPKLimit", QStringLiteral("0"), px(224, 172, 40, 18));
    build::label(this, "lblGCA", QStringLiteral("Guild Capture Area"), px(8, 198, 120, 18));
    cmbGCA = build::dropDown(this, "cmbGCA", px(130, 196, 134, kRow));
    chkIsCaptureMap = build::checkBox(this, "chkIsCaptureMap", QStringLiteral("Is Capture Map"), px(130, 222, 134, 18));

    // Tabs "Boot", "Options", "Music", "Tutorial".
    SSTab1 = new platform::TabControl(this);
    SSTab1->setTabs(4);
    const char* tabs[] = {"Boot", "Options", "Music", "Tutorial"};
    for (int i = 0; i < 4; ++i)
        SSTab1->setTabCaption(i, QString::fromLatin1(tabs[i]));
    build::place(SSTab1, "SSTab1", px(8, 248, 262, 184));
    QWidget* boot = SSTab1->page(0);
    build::label(boot, "lblBootMap", QStringLiteral("Boot Map"), px(6, 8, 70, 18));
    txtBootMap = build::textBox(boot, "txtBootMap", px(80, 6, 70, 20), {.text = QStringLiteral("0")});
    build::label(boot, "lblBootX", QStringLiteral("Boot X"), px(6, 32, 70, 18));
    txtBootX = build::textBox(boot, "txtBootX", px(80, 30, 44, 20), {.text = QStringLiteral("0")});
    build::label(boot, "lblBootY", QStringLiteral("Boot Y"), px(134, 32, 50, 18));
    txtBootY = build::textBox(boot, "txtBootY", px(188, 30, 44, 20), {.text = QStringLiteral("0")});
    build::label(boot, "lblDeathMap", QStringLiteral("Death Map"), px(6, 58, 70, 18));
    txtDeathMap = build::textBox(boot, "txtDeathMap", px(80, 56, 70, 20), {.text = QStringLiteral("0")});
    build::label(boot, "lblDeathX", QStringLiteral("Death X"), px(6, 82, 70, 18));
    txtDeathX = build::textBox(boot, "txtDeathX", px(80, 80, 44, 20), {.text = QStringLiteral("0")});
    build::label(boot, "lblDeathY", QStringLiteral("Death Y"), px(134, 82, 50, 18));
    txtDeathY = build::textBox(boot, "txtDeathY", px(188, 80, 44, 20), {.text = QStringLiteral("0")});
    build::label(boot, "lblSavageDrop", QStringLiteral("Drop on death:"), px(6, 108, 90, 18));
    cmbSavageDrop = build::dropDown(boot, "cmbSavageDrop", px(98, 106, 150, kRow));
    build::label(boot, "lblSavageMoral", QStringLiteral("(for savage moral)"), px(98, 130, 150, 18));
    QWidget* options = SSTab1->page(1);
    chkNoDrops = build::checkBox(options, "chkNoDrops", QStringLiteral("Prevent Item Drops"), px(8, 8, 220, 18));
    chkNoDuels = build::checkBox(options, "chkNoDuels", QStringLiteral("Prevent Duelling"), px(8, 30, 220, 18));
    chkBlind = build::checkBox(options, "chkBlind", QStringLiteral("Force Blindness"), px(8, 52, 220, 18));
    chkPlayerClip = build::checkBox(options, "chkPlayerClip", QStringLiteral("Player Clipping"), px(8, 74, 220, 18));
    chkHidePets = build::checkBox(options, "chkHidePets", QStringLiteral("Hide Pets"), px(8, 96, 220, 18));
    QWidget* music = SSTab1->page(2);
    build::label(music, "lblMusicCaption", QStringLiteral("Music"), px(8, 10, 44, 18));
    scrlMusic = build::scrollBar(music, "scrlMusic", px(56, 10, 150, 18), {.min = 0, .max = 255, .largeStep = 10});
    lblMusic = build::label(music, "lblMusic", QStringLiteral("0"), px(212, 10, 40, 18));
    lblMusicName = build::label(music, "lblMusicName", QString(), px(8, 36, 240, 18));
    cmdMusicPlay = build::button(music, "cmdMusicPlay", QStringLiteral("Play"), px(8, 62, 70, 24));
    // The tutorial setting has no control a person uses: its bar and labels stay hidden and pass it through.
    QWidget* tutorial = SSTab1->page(3);
    lblTutorialCaption = build::label(tutorial, "lblTutorialCaption", QStringLiteral("Tutorial"), px(8, 10, 60, 18));
    scrlTutorial =
        build::scrollBar(tutorial, "scrlTutorial", px(70, 10, 130, 18), {.min = 0, .max = 255, .largeStep = 10});
    lblTutorial = build::label(tutorial, "lblTutorial", QStringLiteral("0"), px(206, 10, 40, 18));
    for (QWidget* w : {static_cast<QWidget*>(lblTutorialCaption), static_cast<QWidget*>(scrlTutorial),
                       static_cast<QWidget*>(lblTutorial)})
        w->hide();

    // Tab "Connections".
    SSTab2 = new platform::TabControl(this);
    SSTab2->setTabs(1);
    SSTab2->setTabCaption(0, QStringLiteral("Connections"));
    build::place(SSTab2, "SSTab2", px(8, 440, 262, 118));
    QWidget* links = SSTab2->page(0);
    const char* directions[] = {"Up", "Down", "Left", "Right"};
    const char* labelNames[] = {"lblUp", "lblDown", "lblLeft", "lblRight"};
    const char* boxNames[] = {"txtUp", "txtDown", "txtLeft", "txtRight"};
    platform::TextBox** boxes[] = {&txtUp, &txtDown, &txtLeft, &txtRight};
    // Each direction gets a column 58 pixels wide, at x = 6, 64, 122 and 180 for Up, Down, Left
    // and Right. chkLink[d] is the box that cmdOk_Click writes into extra.Link[d].
    for (int d = 0; d < 4; ++d) {
        const int x = 6 + 58 * d;
        build::label(links, labelNames[d], QString::fromLatin1(directions[d]), px(x, 6, 54, 18));
        *boxes[d] = build::textBox(links, boxNames[d], px(x, 24, 52, 20), {.text = QStringLiteral("0")});
        chkLink[std::size_t(d)] = build::checkBox(links, {"chkLink", d}, QStringLiteral("Link"), px(x, 50, 54, 18));
    }
    cmdConnectionsHelp = build::button(links, "cmdConnectionsHelp", QStringLiteral("?"), px(236, 24, 20, 20));

    // The NPC slots, right column.
    build::label(this, "lblNpcs", QStringLiteral("NPC's"), px(284, 10, 100, 18));
    lstNpcs = build::listBox(this, "lstNpcs", px(284, 28, 272, 250));
    cmbNpc = build::dropDown(this, "cmbNpc", px(284, 284, 272, kRow));
    build::label(this, "lblTileType", QStringLiteral("Tile Type:"), px(284, 314, 62, 18));
    cmbTileType = build::dropDown(this, "cmbTileType", px(348, 312, 70, kRow));
    build::label(this, "lblMinionOf", QStringLiteral("Minion of:"), px(426, 314, 62, 18));
    cmbMinionOf = build::dropDown(this, "cmbMinionOf", px(490, 312, 66, kRow));
    build::label(this, "lblMinionMsg", QStringLiteral("Boss msg:"), px(284, 342, 62, 18));
    txtMinionMsg = build::textBox(this, "txtMinionMsg", px(348, 340, 208, kRow), {.maxLength = kMinionMessageLength});
    cmdNPCAdd = build::button(this, "cmdNPCAdd", QStringLiteral("Add"), px(284, 370, 64, 24));
    cmdNPCAdd->setToolTip(QStringLiteral("Add the above npc to the selected map npc slot."));
    cmdNPCDelete = build::button(this, "cmdNPCDelete", QStringLiteral("Delete"), px(352, 370, 64, 24));
    cmdNPCDelete->setToolTip(QStringLiteral("Delete selected map npc."));
    cmdNPCCopy = build::button(this, "cmdNPCCopy", QStringLiteral("Copy Down"), px(420, 370, 88, 24));
    cmdNPCCopy->setToolTip(QStringLiteral("Copy selected map npc down into the next npc slot."));
    cmdNPCConv = build::button(this, "cmdNPCConv", QStringLiteral("Conv"), px(284, 398, 56, 24));
    cmdNPCConv->setToolTip(QStringLiteral("Convo Editor (developers only)"));
    cmdNPCQuestKill = build::button(this, "cmdNPCQuestKill", QStringLiteral("Quest (kill)"), px(344, 398, 100, 24));
    cmdNPCQuestKill->setToolTip(QStringLiteral("Assign quest progress on death (developers only)"));
    cmdNPCQuestVis = build::button(this, "cmdNPCQuestVis", QStringLiteral("Quest (visible)"), px(448, 398, 108, 24));
    cmdNPCQuestVis->setToolTip(QStringLiteral("Assign quest NPC visibility (developers only)"));
    build::label(this, "lblQuestLegend", QStringLiteral("<q> = has quest assigned"), px(284, 430, 272, 18));
    build::label(this, "lblConvLegend", QStringLiteral("<c> = has conv assigned"), px(284, 448, 272, 18));
    chkMinionOnlyOne =
        build::checkBox(this, "chkMinionOnlyOne", QStringLiteral("Only 1 minion"), px(284, 472, 200, 18));
    chkMinionOnlyOne->setToolTip(QStringLiteral("Only allow 1 minion to spawn at a time (randomly chosen)"));

    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(380, 530, 84, 26));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(472, 530, 84, 26));

    // The loading panel covers the window while the lists fill.
    picLoading = build::picture(this, "picLoading", {0, 0, kWidthTw - 120, kHeightTw - 120},
                                {.back = palette().color(QPalette::Window)});
    // The inner controls are placed from the panel's actual pixel width so that they stay centred
    // in it.
    const int loadingWidth = picLoading->width();
    lblLoadInfo = build::label(picLoading, "lblLoadInfo", QString(), px(40, 220, loadingWidth - 80, 20),
                               {.align = Qt::AlignCenter});
    pgLoad = build::progressBar(picLoading, "pgLoad", px(40, 246, loadingWidth - 80, 22));
    cmdCancelLoading =
        build::button(picLoading, "cmdCancelLoading", QStringLiteral("Cancel"), px(loadingWidth / 2 - 42, 280, 84, 26));
    picLoading->hide();
    // BeginLoading enables this timer, and the tick handler turns it off again before scheduling
    // LoadStep. Each BeginLoading therefore leads to one scheduled load.
    tmrLoad = new platform::Timer(this, 1, false);

    tmrLoad->onTick = [this] {
        // The load pumps events and may see its window closed: it runs outside the timer's own handler.
        tmrLoad->setEnabled(false);
        // With this as the context object, Qt drops the queued call if the window is destroyed
        // before the call runs.
        QTimer::singleShot(0, this, [this] { LoadStep(); });
    };
    cmdCancelLoading->onClick = [this] { cmdCancelLoading_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmbMoral->onClick = [this] { cmbMoral_Click(); };
    cmbShop->onClick = [this] { cmbShop_Click(); };
    cmdEditShop->onClick = [this] { cmdEditShop_Click(); };
    optInside->onClick = [this] { optInside_Click(); };
    optOutside->onClick = [this] { optOutside_Click(); };
    build::showValueIn(lblMusic, scrlMusic);
    scrlMusic->onChange = [this] { scrlMusic_Change(); };
    cmdMusicPlay->onClick = [this] { cmdMusicPlay_Click(); };
    build::showValueIn(lblPKLimit, scrlPKLimit);
    cmdConnectionsHelp->onClick = [this] { cmdConnectionsHelp_Click(); };
    lstNpcs->onClick = [this] { lstNpcs_Click(); };
    cmbMinionOf->onClick = [this] { cmbMinionOf_Click(); };
    cmdNPCAdd->onClick = [this] { cmdNPCAdd_Click(); };
    cmdNPCDelete->onClick = [this] { cmdNPCDelete_Click(); };
    cmdNPCCopy->onClick = [this] { cmdNPCCopy_Click(); };
    cmdNPCConv->onClick = [this] { cmdNPCConv_Click(); };
    cmdNPCQuestKill->onClick = [this] { cmdNPCQuestKill_Click(); };
    cmdNPCQuestVis->onClick = [this] { cmdNPCQuestVis_Click(); };
}

void frmMapProperties::Form_Load()
{
    // Moving the panel to 60,60 twips matches the 120-twip shrink from the window size. Raising it
    // puts it above the controls created after it.
    platform::moveTw(picLoading, 60, 60);
    picLoading->QWidget::raise();
    // Entry 0, "n/a", means no boss, and entries 1..kSlots name slots. A list index therefore
    // equals the stored SlotMinionOf value.
    cmbMinionOf->AddItem(QStringLiteral("n/a"));
    for (int slot = 1; slot <= kSlots; ++slot)
        cmbMinionOf->AddItem(QString::number(slot));
}

// The cancel flag is left untouched, so closing the window is never refused.
void frmMapProperties::Form_Unload(int& /*cancel*/)
{
    // A running load stops at its next pump and does not touch the window again.
    stopRequested_ = true;
    tmrLoad->setEnabled(false);
}

// The progress bar runs from 0 to kLoadSteps. The panel is raised again in case other widgets were
// raised since Form_Load.
void frmMapProperties::BeginLoading()
{
    lblLoadInfo->setText(QStringLiteral("Initiating loading process..."));
    pgLoad->setMax(kLoadSteps);
    pgLoad->setValue(0);
    picLoading->show();
    picLoading->QWidget::raise();
    tmrLoad->setEnabled(true);
}

void frmMapProperties::step()
{
    // The bar never passes its maximum: steps beyond kLoadSteps leave it full.
    if (pgLoad->Value() < pgLoad->Max())
        pgLoad->setValue(pgLoad->Value() + 1);
}

// Produces one line per record 1..count; for example, count 2 gives "1: " + name(1) and "2: " +
// name(2). Unlike fill in LoadStep, it neither advances the progress bar nor pumps events.
QStringList frmMapProperties::numberedEntries(int count, const std::function<std::string(int)>& name)
{
    QStringList out;
    out.reserve(count);
    for (int n = 1; n <= count; ++n)
        out << QString::number(n) + QStringLiteral(": ") + shown(name(n));
    return out;
}

void frmMapProperties::selectEntry(platform::ComboBox* list, std::int64_t entry, bool& outOfRange)
{
    // A stored value the list cannot show, negative or past the last entry, selects nothing and
    // raises the flag. cmdOk_Click then writes the original value back unless the list was
    // changed. Example: Moral 7 with six entries gives index -1 and a true flag.
    outOfRange = entry < 0 || entry >= list->ListCount();
    list->setListIndex(outOfRange ? -1 : int(entry));
}

void frmMapProperties::LoadStep()
{
    if (loading_)
        return; // the load never runs twice at once
    tmrLoad->setEnabled(false);
    loading_ = true;
    // Cleared at the start, so only a stop asked for during this load ends it.
    stopRequested_ = false;
    // The QPointer becomes null if the window is destroyed during a pump, which is how pump and
    // stopped tell a vanished window from a live one.
    QPointer<frmMapProperties> self(this);
    // One progress step and a pump; false once the window is gone or the load was stopped.
    auto pump = [&self] {
        self->step();
        platform::DoEvents();
        return !self.isNull() && !self->stopRequested_;
    };
    // Used when a pump reports false. It clears loading_ and closes the window, or does nothing if
    // the window is already gone.
    auto stopped = [&self] {
        if (self.isNull())
            return;
        self->loading_ = false;
        platform::unloadForm(self.data());
    };

    const MapRecord& map = CurrentMap;
    MapExtraRecord& extra = CurrentMapExtra;
    // Choosing a guild needs access 5; the conversation and quest buttons need access 3.
    cmbGuild->setEnabled(accessAtLeast(5));
    for (platform::CommandButton* b : {cmdNPCConv, cmdNPCQuestKill, cmdNPCQuestVis})
        b->setEnabled(accessAtLeast(3));

    txtName->setText(shown(rightTrimmed(map.Name.padded())));
    txtUp->setText(QString::number(map.Up));
    txtDown->setText(QString::number(map.Down));
    txtLeft->setText(QString::number(map.Left));
    txtRight->setText(QString::number(map.Right));
    // cmbMoral_Click runs right after the selection, so from the start the drop-on-death list is
    // enabled only for Savage.
    selectEntry(cmbMoral, map.Moral, moralOutside_);
    cmbMoral_Click();
    // scrlMusic_Change is called directly so that the music name label matches the loaded value.
    scrlMusic->setValue(map.Music);
    scrlMusic_Change();
    txtBootMap->setText(QString::number(map.BootMap));
    txtBootX->setText(QString::number(map.BootX));
    txtBootY->setText(QString::number(map.BootY));
    txtDeathMap->setText(QString::number(extra.DeathMap));
    txtDeathX->setText(QString::number(extra.DeathX));
    txtDeathY->setText(QString::number(extra.DeathY));
    // The range is widened to 0..500 before the value is set. A stored limit outside that range is
    // clamped for display and flagged: -5 shows as 0 with pkOutside_ set, and is kept on OK unless
    // the bar is moved.
    scrlPKLimit->setRange(0, 500);
    pkOutside_ = extra.PkLimit < 0 || extra.PkLimit > 500;
    scrlPKLimit->setValue(std::clamp<std::int32_t>(extra.PkLimit, 0, 500));
    chkNoDrops->setValue(extra.NoDrops);
    chkNoDuels->setValue(extra.NoDuels);
    chkBlind->setValue(extra.Blind);
    chkPlayerClip->setValue(extra.PlayerClip);
    chkHidePets->setValue(extra.HidePets);
    scrlTutorial->setValue(extra.Tutorial);
    lblTutorial->setText(QString::number(extra.Tutorial));
    chkMinionOnlyOne->setValue(extra.MinionOnlyOne);

    // Index 0, "none", stands for tile type 0, and entries 1..TileTypeCount for the numbered
    // types, so a list index equals a slot's tile type.
    cmbTileType->Clear();
    cmbTileType->AddItem(QStringLiteral("none"));
    for (int t = 1; t <= extra.TileTypeCount; ++t)
        cmbTileType->AddItem(QString::number(t));
    cmbTileType->setListIndex(0);

    // A stage: the list refilled with its first entry (if any) and one numbered entry per record, one progress
    // step each and, where `pumped`, one pump each; false when the load must stop.
    auto fill = [&](const char* stage, platform::ComboBox* list, const char* first, int count, bool pumped,
                    const std::function<std::string(int)>& name) {
        self->lblLoadInfo->setText(QString::fromLatin1(stage));
        list->Clear();
        if (first != nullptr)
            list->AddItem(QString::fromLatin1(first));
        // Unpumped stages only advance the progress bar. Pumped stages also return false as soon
        // as the window closes or a stop is asked for, which leaves the list partly filled.
        for (int n = 1; n <= count; ++n) {
            list->AddItem(QString::number(n) + QStringLiteral(": ") + shown(name(n)));
            if (!pumped)
                self->step();
            else if (!pump())
                return false;
        }
        return true;
    };
    fill("Loading weather...", cmbWeather, "None", WeatherGroupCount, false,
         [](int n) { return trimBlanks(WeatherGroups[n].Name); });
    // For an indoor map the weather list is forced to None and disabled. The flag still records
    // whether the stored weather lies outside 0..WeatherGroupCount, so an untouched stored value
    // can be written back on OK.
    if (map.Indoors == 1) {
        optInside->setValue(true);
        cmbWeather->setListIndex(0);
        weatherOutside_ = extra.Weather < 0 || extra.Weather > WeatherGroupCount;
        cmbWeather->setEnabled(false);
    } else {
        optOutside->setValue(true);
        cmbWeather->setEnabled(true);
        selectEntry(cmbWeather, extra.Weather, weatherOutside_);
    }

    fill("Loading guild capture areas...", cmbGCA, "None", CaptureAreaCount, false,
         [](int n) { return trimBlanks(CaptureAreas[n].Name); });
    selectEntry(cmbGCA, extra.CaptureArea, captureOutside_);
    chkIsCaptureMap->setValue(extra.IsCaptureMap);

    // From the shops onward, each record pumps events. A stop returns through stopped(), which
    // closes the window and skips the remaining stages.
    if (!fill("Loading shops...", cmbShop, "No Shop", ShopCount, true, [](int n) { return Shops[n].Name.trimmed(); }))
        return stopped();
    selectEntry(cmbShop, map.Shop, shopOutside_);
    // The Edit button is hidden below access 3 and is enabled only while a real shop, at an index
    // above 0, is chosen.
    cmdEditShop->setVisible(accessAtLeast(3));
    cmdEditShop->setEnabled(accessAtLeast(3) && cmbShop->ListIndex() > 0);

    if (!fill("Loading guilds...", cmbGuild, "No Guild", GuildCount, true,
              [](int n) { return trimBlanks(GuildList[n].Name); }))
        return stopped();
    selectEntry(cmbGuild, map.Guild, guildOutside_);

    // The NPC list has no "none" entry, so list index i stands for NPC i + 1.
    if (!fill("Loading NPCs...", cmbNpc, nullptr, NpcCount, true, [](int n) { return Npcs[n].Name.trimmed(); }))
        return stopped();
    cmbNpc->setListIndex(0);

    lblLoadInfo->setText(QStringLiteral("Loading current map NPCs..."));
    lstNpcs->Clear();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::size_t i = std::size_t(slot - 1);
        SlotNpc[i] = map.Npc[slot];
        SlotTileType[i] = extra.NpcTileType[slot];
        SlotMinionOf[i] = extra.NpcMinionOf[slot];
        SlotMinionMsg[i] = extra.NpcMinionMsg[slot];
        // An empty slot gets "1: ", the same form cmdNPCDelete_Click writes. A filled slot gets
        // "1:" and is then rewritten in full by UpdateNPC.
        lstNpcs->AddItem(QString::number(slot) + (SlotNpc[i] < 1 ? QStringLiteral(": ") : QStringLiteral(":")));
        if (SlotNpc[i] >= 1)
            UpdateNPC(slot - 1);
        if (!pump())
            return stopped();
    }

    cmbSavageDrop->Clear();
    // This list has no "none" entry either, so index i means item i + 1.
    cmbSavageDrop->AddItems(numberedEntries(ItemCount, [](int n) { return Items[n].Name.trimmed(); }));
    // A stored drop item below 1 is raised to 1 in CurrentMapExtra itself, so item 1 is shown and
    // the record holds 1 whether or not OK is pressed.
    if (extra.SavageDropItem < 1)
        extra.SavageDropItem = 1;
    // Item n selects index n - 1, so item 5 selects index 4. A value past the item list raises
    // savageOutside_.
    selectEntry(cmbSavageDrop, std::int64_t(extra.SavageDropItem) - 1, savageOutside_);

    tmrLoad->setEnabled(false);
    picLoading->hide();
    // Change tracking starts only once every control holds its loaded value, so the loading itself
    // never counts as a change.
    marks_.watch(this);
    marks_.clear();
    loading_ = false;
}

void frmMapProperties::cmdCancelLoading_Click()
{
    if (loading_) {
        stopRequested_ = true; // the load closes the window at its next pump
        return;
    }
    platform::unloadForm(this);
}

void frmMapProperties::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void frmMapProperties::cmdOk_Click()
{
    MapRecord& map = CurrentMap;
    MapExtraRecord& extra = CurrentMapExtra;
    auto warn = [](const QString& text) {
        platform::MsgBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, kTitle);
    };
    // The drop item is the stored one when it was flagged and is untouched; otherwise it is the
    // chosen index plus 1. The check below runs only while the list is enabled, that is, while
    // Savage is the chosen moral.
    const bool savageKept = savageOutside_ && !marks_.changed(cmbSavageDrop);
    const std::int64_t savageItem = savageKept ? extra.SavageDropItem : std::int64_t(cmbSavageDrop->ListIndex()) + 1;
    // The bounds are tested before Items[savageItem] is read, and the item's Type must be 12, the
    // currency type the warning names.
    if (cmbSavageDrop->isEnabled() && (savageItem < 1 || savageItem > ItemCount || Items[savageItem].Type != 12)) {
        warn(QStringLiteral("Item drop for savage zone must be a currency type!"));
        return;
    }

    // Typed numbers are read leniently; one outside its field's width is refused, never stored wrapped.
    struct Typed {
        platform::TextBox* box;
        const char* name;
        std::int64_t lo, hi;
        std::int64_t value = 0;
    };
    std::array<Typed, 10> typed{
        {{txtUp, "Up", -32768, 32767},
         {txtDown, "Down", -32768, 32767},
         {txtLeft, "Left", -32768, 32767},
         {txtRight, "Right", -32768, 32767},
         {txtBootMap, "Boot Map", -32768, 32767},
         {txtBootX, "Boot X", 0, 255},
         {txtBootY, "Boot Y", 0, 255},
         {txtDeathMap, "Death Map", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
         {txtDeathX, "Death X", 0, 255},
         {txtDeathY, "Death Y", 0, 255}}};
    // Example: "12.5" rounds half to even to 12 and passes Boot X's 0..255, while 256 stops the
    // save with a message naming the field. The test below is negated so that a NaN result also
    // counts as out of range.
    for (Typed& t : typed) {
        const double v = platform::roundHalfEven(platform::numericValue(platform::fromUnicode(t.box->Text())));
        if (!(v >= double(t.lo) && v <= double(t.hi))) {
            warn(QStringLiteral("%1 must be a number from %2 to %3.")
                     .arg(QString::fromLatin1(t.name))
                     .arg(t.lo)
                     .arg(t.hi));
            return;
        }
        t.value = std::int64_t(v);
    }
    // Keeps the stored value when it was flagged and its list untouched; otherwise the list index
    // is the value.
    auto entryOr = [this](platform::ComboBox* list, bool outside, std::int64_t stored) -> std::int64_t {
        return outside && !marks_.changed(list) ? stored : std::int64_t(list->ListIndex());
    };

    map.Name = platform::fromUnicode(txtName->Text());
    map.Up = std::int16_t(typed[0].value);
    map.Down = std::int16_t(typed[1].value);
    map.Left = std::int16_t(typed[2].value);
    map.Right = std::int16_t(typed[3].value);
    map.Moral = std::uint8_t(entryOr(cmbMoral, moralOutside_, map.Moral));
    map.Music = std::uint8_t(scrlMusic->value());
    map.BootMap = std::int16_t(typed[4].value);
    map.BootX = std::uint8_t(typed[5].value);
    map.BootY = std::uint8_t(typed[6].value);
    extra.DeathMap = std::int32_t(typed[7].value);
    extra.DeathX = std::uint8_t(typed[8].value);
    extra.DeathY = std::uint8_t(typed[9].value);
    map.Shop = std::int16_t(entryOr(cmbShop, shopOutside_, map.Shop));
    // The stored weather is kept only when it was flagged, its list is untouched, and the
    // Inside/Outside choice still matches the stored Indoors value. Switching between them writes
    // the list index instead, which is 0 after choosing Inside.
    extra.Weather = std::int16_t(
        entryOr(cmbWeather, weatherOutside_ && optInside->isChecked() == (map.Indoors == 1), extra.Weather));
    extra.CaptureArea = std::uint8_t(entryOr(cmbGCA, captureOutside_, extra.CaptureArea));
    extra.IsCaptureMap = std::uint8_t(chkIsCaptureMap->Value());
    map.Guild = std::uint8_t(entryOr(cmbGuild, guildOutside_, map.Guild));
    extra.NoDrops = std::uint8_t(chkNoDrops->Value());
    extra.NoDuels = std::uint8_t(chkNoDuels->Value());
    extra.PkLimit = pkOutside_ && !marks_.changed(scrlPKLimit) ? extra.PkLimit : scrlPKLimit->value();
    extra.Blind = std::uint8_t(chkBlind->Value());
    extra.PlayerClip = std::uint8_t(chkPlayerClip->Value());
    extra.HidePets = std::uint8_t(chkHidePets->Value());
    extra.Tutorial = std::uint8_t(scrlTutorial->value());
    extra.MinionOnlyOne = std::uint8_t(chkMinionOnlyOne->Value());
    for (int d = 0; d < 4; ++d)
        extra.Link[d] = std::uint8_t(chkLink[std::size_t(d)]->Value());
    // The drop item is written only for the Savage moral; any other moral leaves the stored item
    // as it was.
    if (map.Moral == 3)
        extra.SavageDropItem = std::int16_t(savageItem);
    // Indoors is written only after the weather line, which compares the option with the stored
    // Indoors value; moving this line above it would change that comparison.
    map.Indoors = optInside->isChecked() ? 1 : 0;
    // Only as many slots as the list has lines are written, and NPC numbers are clamped into 16
    // bits.
    for (int line = 0; line < lstNpcs->ListCount() && line < kSlots; ++line) {
        const int slot = line + 1;
        map.Npc[slot] = std::int16_t(std::clamp<std::int32_t>(SlotNpc[std::size_t(line)], -32768, 32767));
        extra.NpcTileType[slot] = SlotTileType[std::size_t(line)];
        extra.NpcMinionOf[slot] = SlotMinionOf[std::size_t(line)];
        extra.NpcMinionMsg[slot] = SlotMinionMsg[std::size_t(line)];
    }
    ApplyWeatherState();
    platform::unloadForm(this);
}

void frmMapProperties::cmbMoral_Click()
{
    cmbSavageDrop->setEnabled(cmbMoral->ListIndex() == 3);
}

void frmMapProperties::cmbShop_Click()
{
    // Below access 3 the Edit button is hidden, and its state is left as it is.
    if (accessAtLeast(3))
        cmdEditShop->setEnabled(cmbShop->ListIndex() > 0);
}

void frmMapProperties::cmdEditShop_Click()
{
    const int shop = cmbShop->ListIndex();
    // Index 0 is "No Shop", so the list index is the shop number that is sent.
    if (shop > 0)
        SendEditShop(shop);
}

void frmMapProperties::optInside_Click()
{
    cmbWeather->setEnabled(false);
    // Choosing Inside forces None. Outside only enables the list again and keeps None until
    // another weather is picked.
    cmbWeather->setListIndex(0);
}

void frmMapProperties::optOutside_Click()
{
    cmbWeather->setEnabled(true);
}

void frmMapProperties::scrlMusic_Change()
{
    const int value = scrlMusic->value();
    // Music values outside 1..MusicAreaCount, including 0, show no name.
    lblMusicName->setText(value >= 1 && value <= MusicAreaCount ? shown(trimBlanks(MusicAreas[value].Name))
                                                                : QString());
}

void frmMapProperties::cmdMusicPlay_Click()
{
    const int value = scrlMusic->value();
    if (value < 1 || value > MusicAreaCount)
        return;
    // The bar picks a music area, and that area's MusicNum is played only when it lies in 1..255.
    const std::int16_t music = MusicAreas[value].MusicNum;
    if (music > 0 && music <= 255)
        PlayMusic(std::uint8_t(music), true);
}

void frmMapProperties::cmdConnectionsHelp_Click()
{
    ShowHelpMessage("Map Connection Linking (mapping)",
                    "If you check the link box below a connection and save this map it will also finish the "
                    "connection on the other map for you.\r\nPlease be careful using this feature so that you don't "
                    "accidentally override existing map connections.",
                    this);
}

// Returns the 0-based slot of the selected line, or -1 when nothing is selected or the line lies
// past kSlots.
int frmMapProperties::selectedSlot() const
{
    const int line = lstNpcs->ListIndex();
    return line >= 0 && line < kSlots ? line : -1;
}

// Takes a 1-based slot and reads the quest numbers stored in CurrentMapExtra, not the working Slot
// arrays.
std::string frmMapProperties::MAPNPCQuestStar(std::int16_t slot) const
{
    if (slot < 1 || slot > kSlots)
        return {};
    std::string out;
    if (CurrentMapExtra.NpcQuestKillQuest[slot] > 0)
        out += " <qk>";
    if (CurrentMapExtra.NpcQuestVisQuest[slot] > 0)
        out += " <qv>";
    return out;
}

std::string frmMapProperties::MAPNPCConvStar(std::int16_t slot) const
{
    return slot >= 1 && slot <= kSlots && CurrentMapExtra.NpcHasConv[slot] == 1 ? " <c>" : "";
}

// Tile type 0 adds nothing, and type 2 adds " [2]".
std::string frmMapProperties::MAPNPCTileType(std::int16_t slot) const
{
    if (slot < 1 || slot > kSlots || SlotTileType[std::size_t(slot - 1)] == 0)
        return {};
    return " [" + std::to_string(SlotTileType[std::size_t(slot - 1)]) + "]";
}

// n is 0-based. Example: slot 3 holding NPC 7 with tile type 2, minion of slot 1 with the message
// Hi, and no quest or conversation gives "3: [2] " + name + " [m:1 'Hi']".
void frmMapProperties::UpdateNPC(int n)
{
    if (n < 0 || n >= kSlots || n >= lstNpcs->ListCount())
        return;
    const auto slot = std::int16_t(n + 1);
    const std::int32_t npc = SlotNpc[std::size_t(n)];
    // An NPC number outside the table shows no name rather than reading past it.
    const std::string name = npc >= 1 && npc <= NpcCount ? Npcs[npc].Name.trimmed() : std::string();
    std::string line =
        std::to_string(slot) + ":" + MAPNPCTileType(slot) + MAPNPCQuestStar(slot) + MAPNPCConvStar(slot) + " " + name;
    if (SlotMinionOf[std::size_t(n)] != 0)
        line += " [m:" + std::to_string(SlotMinionOf[std::size_t(n)]) + " '" + SlotMinionMsg[std::size_t(n)] + "']";
    lstNpcs->setList(n, shown(line));
}

void frmMapProperties::lstNpcs_Click()
{
    const int n = selectedSlot();
    if (n < 0)
        return;
    const std::size_t i = std::size_t(n);
    // The NPC list index is the NPC number minus 1; an empty or unknown NPC leaves cmbNpc as it
    // was.
    if (SlotNpc[i] >= 1 && SlotNpc[i] <= NpcCount)
        cmbNpc->setListIndex(SlotNpc[i] - 1);
    // Values past the end of a list fall back to "none" for the tile type and to no selection for
    // the minion.
    cmbTileType->setListIndex(SlotTileType[i] < cmbTileType->ListCount() ? SlotTileType[i] : 0);
    cmbMinionOf->setListIndex(SlotMinionOf[i] < cmbMinionOf->ListCount() ? SlotMinionOf[i] : -1);
    txtMinionMsg->setText(shown(SlotMinionMsg[i]));
}

void frmMapProperties::cmbMinionOf_Click()
{
    const int n = selectedSlot();
    // The choice goes into the slot at once, without pressing Add, but the list line is redrawn
    // only when UpdateNPC runs next. With nothing chosen, the slot keeps its value.
    if (n >= 0 && cmbMinionOf->ListIndex() >= 0)
        SlotMinionOf[std::size_t(n)] = std::uint8_t(cmbMinionOf->ListIndex());
}

void frmMapProperties::cmdNPCAdd_Click()
{
    const int n = selectedSlot();
    if (n < 0)
        return;
    const std::size_t i = std::size_t(n);
    // With nothing chosen in cmbNpc, ListIndex -1 gives NPC 0, which UpdateNPC shows without a
    // name.
    SlotNpc[i] = cmbNpc->ListIndex() + 1;
    SlotTileType[i] = std::uint8_t(std::max(cmbTileType->ListIndex(), 0));
    SlotMinionOf[i] = std::uint8_t(std::max(cmbMinionOf->ListIndex(), 0));
    SlotMinionMsg[i] = trimBlanks(platform::fromUnicode(txtMinionMsg->Text()));
    UpdateNPC(n);
}

void frmMapProperties::cmdNPCDelete_Click()
{
    const int n = selectedSlot();
    if (n < 0)
        return;
    // Only the working slot and its line are cleared; the quest and conversation data in
    // CurrentMapExtra stay as stored.
    lstNpcs->setList(n, QString::number(n + 1) + QStringLiteral(": "));
    const std::size_t i = std::size_t(n);
    SlotNpc[i] = 0;
    SlotTileType[i] = 0;
    SlotMinionOf[i] = 0;
    SlotMinionMsg[i].clear();
}

void frmMapProperties::cmdNPCCopy_Click()
{
    const int n = selectedSlot();
    // The last slot has no slot below it, and an empty slot is not copied.
    if (n < 0 || n >= kSlots - 1 || SlotNpc[std::size_t(n)] < 1)
        return;
    const QString line = lstNpcs->List(n);
    const int colon = line.indexOf(QLatin1Char(':'));
    lstNpcs->setList(n + 1, QString::number(n + 2) + QLatin1Char(':') + line.mid(colon + 1));
    const std::size_t from = std::size_t(n), to = std::size_t(n + 1);
    SlotNpc[to] = SlotNpc[from];
    SlotTileType[to] = SlotTileType[from];
    SlotMinionOf[to] = SlotMinionOf[from];
    SlotMinionMsg[to] = SlotMinionMsg[from];
    MapExtraRecord& extra = CurrentMapExtra;
    // The quest data uses 1-based slots, so n + 1 is the source and n + 2 the target. It changes
    // CurrentMapExtra at once, not on OK.
    extra.NpcQuestKillQuest[n + 2] = extra.NpcQuestKillQuest[n + 1];
    extra.NpcQuestKillLevel[n + 2] = extra.NpcQuestKillLevel[n + 1];
    extra.NpcQuestVisQuest[n + 2] = extra.NpcQuestVisQuest[n + 1];
    extra.NpcQuestVisLevel[n + 2] = extra.NpcQuestVisLevel[n + 1];
    lstNpcs->setListIndex(n + 1);
    // Selecting the copy and calling lstNpcs_Click moves the editing controls to the new slot.
    lstNpcs_Click();
}

void frmMapProperties::cmdNPCConv_Click()
{
    const int n = selectedSlot();
    if (n < 0)
        return;
    // The 1-based slot is kept in EditedNpcScript before the request is sent.
    EditedNpcScript.NpcSlot = std::int16_t(n + 1);
    SendEditNpcScript(n + 1);
}

void frmMapProperties::cmdNPCQuestKill_Click()
{
    const int n = selectedSlot();
    if (n >= 0)
        ShowMapNpcQuestPicker(QuestPickMapNpcKill, std::int16_t(n + 1), this);
}

void frmMapProperties::cmdNPCQuestVis_Click()
{
    const int n = selectedSlot();
    if (n >= 0)
        ShowMapNpcQuestPicker(QuestPickMapNpcVisible, std::int16_t(n + 1), this);
}

} // namespace velmora
