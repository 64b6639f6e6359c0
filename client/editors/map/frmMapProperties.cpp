#include "client/editors/map/frmMapProperties.h"

#include "client/core/modMusic.h"
#include "client/editors/content/frmQuestProgress.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmHelpMsg.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <limits>
#include <optional>

namespace velmora {


namespace {

constexpr int kNameLength = 20;
constexpr int kRow = 22;
const QString kTitle = QStringLiteral("Velmora Map Properties");

template <class T> T* named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel* label(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* l = named(new QLabel(QString::fromLatin1(caption), parent), name);
    l->setGeometry(place);
    return l;
}

platform::TextBox* textBox(QWidget* parent, const char* name, const QRect& place)
{
    auto* t = named(new platform::TextBox(parent), name);
    t->setGeometry(place);
    t->setText(QStringLiteral("0"));
    return t;
}

platform::ComboBox* combo(QWidget* parent, const char* name, const QRect& place)
{
    auto* c = named(new platform::ComboBox(parent), name);
    c->setGeometry(place);
    return c;
}

platform::CheckBox* check(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* c = named(new platform::CheckBox(QString::fromLatin1(caption), parent), name);
    c->setGeometry(place);
    return c;
}

platform::CommandButton* button(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* b = named(new platform::CommandButton(QString::fromLatin1(caption), parent), name);
    b->setGeometry(place);
    return b;
}

QString shown(std::string_view text)
{
    return platform::toUnicode(text);
}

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
    setObjectName(QStringLiteral("frmMapProperties"));
    setCaption(QStringLiteral("Map Properties"));
    setClientSizeTw(8460, 8520);
    setFixedSize(size());

    // Top area, left column.
    label(this, "lblName", "Name", {8, 10, 60, 18});
    txtName = named(new platform::TextBox(this), "txtName");
    txtName->setGeometry(74, 8, 190, kRow);
    txtName->setMaxLength(kNameLength);
    label(this, "lblMoral", "Moral", {8, 38, 60, 18});
    cmbMoral = combo(this, "cmbMoral", {74, 36, 190, kRow});
    for (const char* moral : {"None (red)", "Safe Zone (white)", "Arena (gray)", "Savage (yellow)", "Danger (orange)",
                              "Peril (black)"})
        cmbMoral->AddItem(QString::fromLatin1(moral));
    label(this, "lblShop", "Shop", {8, 66, 60, 18});
    cmbShop = combo(this, "cmbShop", {74, 64, 140, kRow});
    cmdEditShop = button(this, "cmdEditShop", "Edit", {218, 64, 46, kRow});
    label(this, "lblWeather", "Weather", {8, 94, 60, 18});
    cmbWeather = combo(this, "cmbWeather", {74, 92, 190, kRow});
    optOutside = named(new platform::OptionButton(QStringLiteral("Outside"), this), "optOutside");
    optOutside->setGeometry(74, 118, 90, 18);
    optInside = named(new platform::OptionButton(QStringLiteral("Inside"), this), "optInside");
    optInside->setGeometry(168, 118, 90, 18);
    label(this, "lblGuild", "Guild", {8, 144, 60, 18});
    cmbGuild = combo(this, "cmbGuild", {74, 142, 190, kRow});
    label(this, "lblPKLimitCaption", "PK Limit", {8, 172, 60, 18});
    scrlPKLimit = named(new platform::ScrollBar(Qt::Horizontal, this), "scrlPKLimit");
    scrlPKLimit->setGeometry(74, 172, 146, 18);
    lblPKLimit = label(this, "lblPKLimit", "0", {224, 172, 40, 18});
    label(this, "lblGCA", "Guild Capture Area", {8, 198, 120, 18});
    cmbGCA = combo(this, "cmbGCA", {130, 196, 134, kRow});
    chkIsCaptureMap = check(this, "chkIsCaptureMap", "Is Capture Map", {130, 222, 134, 18});

    // Tabs "Boot", "Options", "Music", "Tutorial".
    SSTab1 = named(new platform::TabControl(this), "SSTab1");
    SSTab1->setTabs(4);
    const char* tabs[] = {"Boot", "Options", "Music", "Tutorial"};
    for (int i = 0; i < 4; ++i)
        SSTab1->setTabCaption(i, QString::fromLatin1(tabs[i]));
    SSTab1->setGeometry(8, 248, 262, 184);
    QWidget* boot = SSTab1->page(0);
    label(boot, "lblBootMap", "Boot Map", {6, 8, 70, 18});
    txtBootMap = textBox(boot, "txtBootMap", {80, 6, 70, 20});
    label(boot, "lblBootX", "Boot X", {6, 32, 70, 18});
    txtBootX = textBox(boot, "txtBootX", {80, 30, 44, 20});
    label(boot, "lblBootY", "Boot Y", {134, 32, 50, 18});
    txtBootY = textBox(boot, "txtBootY", {188, 30, 44, 20});
    label(boot, "lblDeathMap", "Death Map", {6, 58, 70, 18});
    txtDeathMap = textBox(boot, "txtDeathMap", {80, 56, 70, 20});
    label(boot, "lblDeathX", "Death X", {6, 82, 70, 18});
    txtDeathX = textBox(boot, "txtDeathX", {80, 80, 44, 20});
    label(boot, "lblDeathY", "Death Y", {134, 82, 50, 18});
    txtDeathY = textBox(boot, "txtDeathY", {188, 80, 44, 20});
    label(boot, "lblSavageDrop", "Drop on death:", {6, 108, 90, 18});
    cmbSavageDrop = combo(boot, "cmbSavageDrop", {98, 106, 150, kRow});
    label(boot, "lblSavageMoral", "(for savage moral)", {98, 130, 150, 18});
    QWidget* options = SSTab1->page(1);
    chkNoDrops = check(options, "chkNoDrops", "Prevent Item Drops", {8, 8, 220, 18});
    chkNoDuels = check(options, "chkNoDuels", "Prevent Duelling", {8, 30, 220, 18});
    chkBlind = check(options, "chkBlind", "Force Blindness", {8, 52, 220, 18});
    chkPlayerClip = check(options, "chkPlayerClip", "Player Clipping", {8, 74, 220, 18});
    chkHidePets = check(options, "chkHidePets", "Hide Pets", {8, 96, 220, 18});
    QWidget* music = SSTab1->page(2);
    label(music, "lblMusicCaption", "Music", {8, 10, 44, 18});
    scrlMusic = named(new platform::ScrollBar(Qt::Horizontal, music), "scrlMusic");
    scrlMusic->setGeometry(56, 10, 150, 18);
    scrlMusic->setRange(0, 255);
    lblMusic = label(music, "lblMusic", "0", {212, 10, 40, 18});
    lblMusicName = label(music, "lblMusicName", "", {8, 36, 240, 18});
    cmdMusicPlay = button(music, "cmdMusicPlay", "Play", {8, 62, 70, 24});
    // The tutorial setting has no control a person uses: its bar and labels stay hidden and pass it through.
    QWidget* tutorial = SSTab1->page(3);
    lblTutorialCaption = label(tutorial, "lblTutorialCaption", "Tutorial", {8, 10, 60, 18});
    scrlTutorial = named(new platform::ScrollBar(Qt::Horizontal, tutorial), "scrlTutorial");
    scrlTutorial->setGeometry(70, 10, 130, 18);
    scrlTutorial->setRange(0, 255);
    lblTutorial = label(tutorial, "lblTutorial", "0", {206, 10, 40, 18});
    for (QWidget* w : {static_cast<QWidget*>(lblTutorialCaption), static_cast<QWidget*>(scrlTutorial),
                       static_cast<QWidget*>(lblTutorial)})
        w->hide();

    // Tab "Connections".
    SSTab2 = named(new platform::TabControl(this), "SSTab2");
    SSTab2->setTabs(1);
    SSTab2->setTabCaption(0, QStringLiteral("Connections"));
    SSTab2->setGeometry(8, 440, 262, 118);
    QWidget* links = SSTab2->page(0);
    const char* directions[] = {"Up", "Down", "Left", "Right"};
    const char* labelNames[] = {"lblUp", "lblDown", "lblLeft", "lblRight"};
    const char* boxNames[] = {"txtUp", "txtDown", "txtLeft", "txtRight"};
    platform::TextBox** boxes[] = {&txtUp, &txtDown, &txtLeft, &txtRight};
    for (int d = 0; d < 4; ++d) {
        const int x = 6 + 58 * d;
        label(links, labelNames[d], directions[d], {x, 6, 54, 18});
        *boxes[d] = textBox(links, boxNames[d], {x, 24, 52, 20});
        chkLink[std::size_t(d)] = check(links, "chkLink", "Link", {x, 50, 54, 18});
        chkLink[std::size_t(d)]->setProperty("index", d);
    }
    cmdConnectionsHelp = button(links, "cmdConnectionsHelp", "?", {236, 24, 20, 20});

    // The NPC slots, right column.
    label(this, "lblNpcs", "NPC's", {284, 10, 100, 18});
    lstNpcs = named(new platform::ListBox(this), "lstNpcs");
    lstNpcs->setGeometry(284, 28, 272, 250);
    cmbNpc = combo(this, "cmbNpc", {284, 284, 272, kRow});
    label(this, "lblTileType", "Tile Type:", {284, 314, 62, 18});
    cmbTileType = combo(this, "cmbTileType", {348, 312, 70, kRow});
    label(this, "lblMinionOf", "Minion of:", {426, 314, 62, 18});
    cmbMinionOf = combo(this, "cmbMinionOf", {490, 312, 66, kRow});
    label(this, "lblMinionMsg", "Boss msg:", {284, 342, 62, 18});
    txtMinionMsg = named(new platform::TextBox(this), "txtMinionMsg");
    txtMinionMsg->setGeometry(348, 340, 208, kRow);
    txtMinionMsg->setMaxLength(kMinionMessageLength);
    cmdNPCAdd = button(this, "cmdNPCAdd", "Add", {284, 370, 64, 24});
    cmdNPCAdd->setToolTip(QStringLiteral("Add the above npc to the selected map npc slot."));
    cmdNPCDelete = button(this, "cmdNPCDelete", "Delete", {352, 370, 64, 24});
    cmdNPCDelete->setToolTip(QStringLiteral("Delete selected map npc."));
    cmdNPCCopy = button(this, "cmdNPCCopy", "Copy Down", {420, 370, 88, 24});
    cmdNPCCopy->setToolTip(QStringLiteral("Copy selected map npc down into the next npc slot."));
    cmdNPCConv = button(this, "cmdNPCConv", "Conv", {284, 398, 56, 24});
    cmdNPCConv->setToolTip(QStringLiteral("Convo Editor (developers only)"));
    cmdNPCQuestKill = button(this, "cmdNPCQuestKill", "Quest (kill)", {344, 398, 100, 24});
    cmdNPCQuestKill->setToolTip(QStringLiteral("Assign quest progress on death (developers only)"));
    cmdNPCQuestVis = button(this, "cmdNPCQuestVis", "Quest (visible)", {448, 398, 108, 24});
    cmdNPCQuestVis->setToolTip(QStringLiteral("Assign quest NPC visibility (developers only)"));
    label(this, "lblQuestLegend", "<q> = has quest assigned", {284, 430, 272, 18});
    label(this, "lblConvLegend", "<c> = has conv assigned", {284, 448, 272, 18});
    chkMinionOnlyOne = check(this, "chkMinionOnlyOne", "Only 1 minion", {284, 472, 200, 18});
    chkMinionOnlyOne->setToolTip(QStringLiteral("Only allow 1 minion to spawn at a time (randomly chosen)"));

    cmdOk = button(this, "cmdOk", "Ok", {380, 530, 84, 26});
    cmdCancel = button(this, "cmdCancel", "Cancel", {472, 530, 84, 26});

    // The loading panel covers the window while the lists fill.
    picLoading = named(new platform::PictureBox(this), "picLoading");
    picLoading->setBackColor(palette().color(QPalette::Window));
    picLoading->setGeometry(0, 0, width() - platform::tw(120), height() - platform::tw(120));
    lblLoadInfo = label(picLoading, "lblLoadInfo", "", {40, 220, picLoading->width() - 80, 20});
    lblLoadInfo->setAlignment(Qt::AlignCenter);
    pgLoad = named(new platform::ProgressBar(picLoading), "pgLoad");
    pgLoad->setGeometry(40, 246, picLoading->width() - 80, 22);
    cmdCancelLoading = button(picLoading, "cmdCancelLoading", "Cancel", {picLoading->width() / 2 - 42, 280, 84, 26});
    picLoading->hide();
    tmrLoad = new platform::Timer(this, 1, false);

    tmrLoad->onTick = [this] {
        // The load pumps events and may see its window closed: it runs outside the timer's own handler.
        tmrLoad->setEnabled(false);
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
    scrlMusic->onChange = [this] { scrlMusic_Change(); };
    cmdMusicPlay->onClick = [this] { cmdMusicPlay_Click(); };
    scrlPKLimit->onChange = [this] { scrlPKLimit_Change(); };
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
    platform::moveTw(picLoading, 60, 60);
    picLoading->QWidget::raise();
    cmbMinionOf->AddItem(QStringLiteral("n/a"));
    for (int slot = 1; slot <= kSlots; ++slot)
        cmbMinionOf->AddItem(QString::number(slot));
}

void frmMapProperties::Form_Unload(int& /*cancel*/)
{
    // A running load stops at its next pump and does not touch the window again.
    stopRequested_ = true;
    tmrLoad->setEnabled(false);
}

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
    if (pgLoad->Value() < pgLoad->Max())
        pgLoad->setValue(pgLoad->Value() + 1);
}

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
    outOfRange = entry < 0 || entry >= list->ListCount();
    list->setListIndex(outOfRange ? -1 : int(entry));
}

void frmMapProperties::LoadStep()
{
    if (loading_)
        return; // the load never runs twice at once
    tmrLoad->setEnabled(false);
    loading_ = true;
    stopRequested_ = false;
    QPointer<frmMapProperties> self(this);
    // One progress step and a pump; false once the window is gone or the load was stopped.
    auto pump = [&self] {
        self->step();
        platform::DoEvents();
        return !self.isNull() && !self->stopRequested_;
    };
    auto stopped = [&self] {
        if (self.isNull())
            return;
        self->loading_ = false;
        platform::unloadForm(self.data());
    };

    const MapRecord& map = CurrentMap;
    MapExtraRecord& extra = CurrentMapExtra;
    cmbGuild->setEnabled(accessAtLeast(5));
    for (platform::CommandButton* b : {cmdNPCConv, cmdNPCQuestKill, cmdNPCQuestVis})
        b->setEnabled(accessAtLeast(3));

    txtName->setText(shown(rightTrimmed(map.Name.padded())));
    txtUp->setText(QString::number(map.Up));
    txtDown->setText(QString::number(map.Down));
    txtLeft->setText(QString::number(map.Left));
    txtRight->setText(QString::number(map.Right));
    selectEntry(cmbMoral, map.Moral, moralOutside_);
    cmbMoral_Click();
    scrlMusic->setValue(map.Music);
    scrlMusic_Change();
    txtBootMap->setText(QString::number(map.BootMap));
    txtBootX->setText(QString::number(map.BootX));
    txtBootY->setText(QString::number(map.BootY));
    txtDeathMap->setText(QString::number(extra.DeathMap));
    txtDeathX->setText(QString::number(extra.DeathX));
    txtDeathY->setText(QString::number(extra.DeathY));
    scrlPKLimit->setRange(0, 500);
    pkOutside_ = extra.PkLimit < 0 || extra.PkLimit > 500;
    scrlPKLimit->setValue(std::clamp<std::int32_t>(extra.PkLimit, 0, 500));
    scrlPKLimit_Change();
    chkNoDrops->setValue(extra.NoDrops);
    chkNoDuels->setValue(extra.NoDuels);
    chkBlind->setValue(extra.Blind);
    chkPlayerClip->setValue(extra.PlayerClip);
    chkHidePets->setValue(extra.HidePets);
    scrlTutorial->setValue(extra.Tutorial);
    lblTutorial->setText(QString::number(extra.Tutorial));
    chkMinionOnlyOne->setValue(extra.MinionOnlyOne);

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

    if (!fill("Loading shops...", cmbShop, "No Shop", ShopCount, true, [](int n) { return Shops[n].Name.trimmed(); }))
        return stopped();
    selectEntry(cmbShop, map.Shop, shopOutside_);
    cmdEditShop->setVisible(accessAtLeast(3));
    cmdEditShop->setEnabled(accessAtLeast(3) && cmbShop->ListIndex() > 0);

    if (!fill("Loading guilds...", cmbGuild, "No Guild", GuildCount, true,
              [](int n) { return trimBlanks(GuildList[n].Name); }))
        return stopped();
    selectEntry(cmbGuild, map.Guild, guildOutside_);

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
        lstNpcs->AddItem(QString::number(slot) + (SlotNpc[i] < 1 ? QStringLiteral(": ") : QStringLiteral(":")));
        if (SlotNpc[i] >= 1)
            UpdateNPC(slot - 1);
        if (!pump())
            return stopped();
    }

    cmbSavageDrop->Clear();
    cmbSavageDrop->AddItems(numberedEntries(ItemCount, [](int n) { return Items[n].Name.trimmed(); }));
    if (extra.SavageDropItem < 1)
        extra.SavageDropItem = 1;
    selectEntry(cmbSavageDrop, std::int64_t(extra.SavageDropItem) - 1, savageOutside_);

    tmrLoad->setEnabled(false);
    picLoading->hide();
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
    const bool savageKept = savageOutside_ && !marks_.changed(cmbSavageDrop);
    const std::int64_t savageItem = savageKept ? extra.SavageDropItem : std::int64_t(cmbSavageDrop->ListIndex()) + 1;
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
    std::array<Typed, 10> typed{{{txtUp, "Up", -32768, 32767},
                                 {txtDown, "Down", -32768, 32767},
                                 {txtLeft, "Left", -32768, 32767},
                                 {txtRight, "Right", -32768, 32767},
                                 {txtBootMap, "Boot Map", -32768, 32767},
                                 {txtBootX, "Boot X", 0, 255},
                                 {txtBootY, "Boot Y", 0, 255},
                                 {txtDeathMap, "Death Map", std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()},
                                 {txtDeathX, "Death X", 0, 255},
                                 {txtDeathY, "Death Y", 0, 255}}};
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
    extra.Weather = std::int16_t(entryOr(cmbWeather, weatherOutside_ && optInside->isChecked() == (map.Indoors == 1),
                                         extra.Weather));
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
    if (map.Moral == 3)
        extra.SavageDropItem = std::int16_t(savageItem);
    map.Indoors = optInside->isChecked() ? 1 : 0;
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
    if (accessAtLeast(3))
        cmdEditShop->setEnabled(cmbShop->ListIndex() > 0);
}

void frmMapProperties::cmdEditShop_Click()
{
    const int shop = cmbShop->ListIndex();
    if (shop > 0)
        SendEditShop(shop);
}

void frmMapProperties::optInside_Click()
{
    cmbWeather->setEnabled(false);
    cmbWeather->setListIndex(0);
}

void frmMapProperties::optOutside_Click()
{
    cmbWeather->setEnabled(true);
}

void frmMapProperties::scrlMusic_Change()
{
    const int value = scrlMusic->value();
    lblMusic->setText(QString::number(value));
    lblMusicName->setText(value >= 1 && value <= MusicAreaCount ? shown(trimBlanks(MusicAreas[value].Name)) : QString());
}

void frmMapProperties::cmdMusicPlay_Click()
{
    const int value = scrlMusic->value();
    if (value < 1 || value > MusicAreaCount)
        return;
    const std::int16_t music = MusicAreas[value].MusicNum;
    if (music > 0 && music <= 255)
        PlayMusic(std::uint8_t(music), true);
}

void frmMapProperties::scrlPKLimit_Change()
{
    lblPKLimit->setText(QString::number(scrlPKLimit->value()));
}

void frmMapProperties::cmdConnectionsHelp_Click()
{
    ShowHelpMessage("Map Connection Linking (mapping)",
                    "If you check the link box below a connection and save this map it will also finish the "
                    "connection on the other map for you.\r\nPlease be careful using this feature so that you don't "
                    "accidentally override existing map connections.",
                    this);
}

int frmMapProperties::selectedSlot() const
{
    const int line = lstNpcs->ListIndex();
    return line >= 0 && line < kSlots ? line : -1;
}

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

std::string frmMapProperties::MAPNPCTileType(std::int16_t slot) const
{
    if (slot < 1 || slot > kSlots || SlotTileType[std::size_t(slot - 1)] == 0)
        return {};
    return " [" + std::to_string(SlotTileType[std::size_t(slot - 1)]) + "]";
}

void frmMapProperties::UpdateNPC(int n)
{
    if (n < 0 || n >= kSlots || n >= lstNpcs->ListCount())
        return;
    const auto slot = std::int16_t(n + 1);
    const std::int32_t npc = SlotNpc[std::size_t(n)];
    // An NPC number outside the table shows no name rather than reading past it.
    const std::string name = npc >= 1 && npc <= NpcCount ? Npcs[npc].Name.trimmed() : std::string();
    std::string line = std::to_string(slot) + ":" + MAPNPCTileType(slot) + MAPNPCQuestStar(slot) +
                       MAPNPCConvStar(slot) + " " + name;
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
    if (SlotNpc[i] >= 1 && SlotNpc[i] <= NpcCount)
        cmbNpc->setListIndex(SlotNpc[i] - 1);
    cmbTileType->setListIndex(SlotTileType[i] < cmbTileType->ListCount() ? SlotTileType[i] : 0);
    cmbMinionOf->setListIndex(SlotMinionOf[i] < cmbMinionOf->ListCount() ? SlotMinionOf[i] : -1);
    txtMinionMsg->setText(shown(SlotMinionMsg[i]));
}

void frmMapProperties::cmbMinionOf_Click()
{
    const int n = selectedSlot();
    if (n >= 0 && cmbMinionOf->ListIndex() >= 0)
        SlotMinionOf[std::size_t(n)] = std::uint8_t(cmbMinionOf->ListIndex());
}

void frmMapProperties::cmdNPCAdd_Click()
{
    const int n = selectedSlot();
    if (n < 0)
        return;
    const std::size_t i = std::size_t(n);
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
    extra.NpcQuestKillQuest[n + 2] = extra.NpcQuestKillQuest[n + 1];
    extra.NpcQuestKillLevel[n + 2] = extra.NpcQuestKillLevel[n + 1];
    extra.NpcQuestVisQuest[n + 2] = extra.NpcQuestVisQuest[n + 1];
    extra.NpcQuestVisLevel[n + 2] = extra.NpcQuestVisLevel[n + 1];
    lstNpcs->setListIndex(n + 1);
    lstNpcs_Click();
}

void frmMapProperties::cmdNPCConv_Click()
{
    const int n = selectedSlot();
    if (n < 0)
        return;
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
