#include "client/admin/frmAdminSettings.h"

#include "client/admin/AdminControls.h"
#include "client/admin/modAdminSettings.h"
#include "client/codec/ProtocolBytes.h"
#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/records/LoginRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/Twips.h"

#include <QPointer>

namespace velmora {

AdminSettingsRecord AdminSettings;
VELMORA_STATE_RESET(frmAdminSettings, AdminSettings);

namespace {

constexpr int kRawSendLevel = 5;
constexpr int kColumns = 15; // tile columns 0..15
constexpr int kRows = 11;    // tile rows 0..11

double numberIn(const platform::TextBox* box)
{
    return platform::numericValue(platform::fromUnicode(box->Text()));
}

// A horizontal position bar with its value shown beside it.
platform::ScrollBar* positionBar(QWidget* parent, const char* name, const char* valueName, int highest, int top)
{
    auto* bar = new platform::ScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, highest);
    platform::placeTw(bar, 840, top, 1800, 255);
    QLabel* value = admin::label(parent, valueName, "0", {2700, top - 15, 420, 285});
    bar->onChange = [bar, value] { value->setText(QString::number(bar->value())); };
    return bar;
}

std::uint8_t barValue(const frmAdminSettings& window, const platform::ScrollBar* bar, std::uint8_t received)
{
    return window.marks.changed(bar) ? static_cast<std::uint8_t>(bar->value()) : received;
}

frmAdminSettings* LoadedSettingsWindow()
{
    return platform::forms::isLoaded<frmAdminSettings>() ? &platform::forms::get<frmAdminSettings>() : nullptr;
}

} // namespace

frmAdminSettings::frmAdminSettings()
{
    using namespace admin;
    setUpWindow(this, "frmAdminSettings", "Velmora (Admin Settings)", 6600, 6540);

    platform::Frame* messages = frame(this, "fraMessages", "Messages", {120, 120, 3000, 1740});
    chkSeeGuildMsg = checkBox(messages, "chkSeeGuildMsg", "See All Guild Messages", {120, 300, 2760, 300});
    chkSeePMs = checkBox(messages, "chkSeePMs", "See All PMs", {120, 660, 2760, 300});
    chkSeeMapMsg = checkBox(messages, "chkSeeMapMsg", "See All Map Messages", {120, 1020, 2760, 300});
    chkSeePartyMsg = checkBox(messages, "chkSeePartyMsg", "See All Party Messages", {120, 1380, 2760, 300});

    const auto mapFrame = [this](const char* name, const char* caption, RectTw at, const char* boxName) {
        platform::Frame* f = frame(this, name, caption, at);
        label(f, (std::string(boxName) + "Label").c_str(), "Map", {120, 345, 660, 285});
        return std::pair{f, textBox(f, boxName, {840, 300, 2280, 345}, "1")};
    };
    auto [jail, jailMap] = mapFrame("fraJail", "Jail Map", {3240, 120, 3240, 1740}, "txtMapJail");
    txtMapJail = jailMap;
    label(jail, "lblJailXCaption", "X", {120, 795, 660, 285});
    scrlJailX = positionBar(jail, "scrlJailX", "lblJailX", kColumns, 810);
    label(jail, "lblJailYCaption", "Y", {120, 1215, 660, 285});
    scrlJailY = positionBar(jail, "scrlJailY", "lblJailY", kRows, 1230);

    txtMapTimeout = mapFrame("fraTimeout", "Timeout Map", {120, 1980, 3000, 780}, "txtMapTimeout").second;
    txtMapTimeout->resize(platform::tw(2040), txtMapTimeout->height());

    auto [tutorial, tutorialMap] = mapFrame("fraTutorial", "Tutorial Map", {3240, 1980, 3240, 1740}, "txtMapTutorial");
    txtMapTutorial = tutorialMap;
    label(tutorial, "lblTutorialXCaption", "X", {120, 795, 660, 285});
    scrlTutorialX = positionBar(tutorial, "scrlTutorialX", "lblTutorialX", kColumns, 810);
    label(tutorial, "lblTutorialYCaption", "Y", {120, 1215, 660, 285});
    scrlTutorialY = positionBar(tutorial, "scrlTutorialY", "lblTutorialY", kRows, 1230);

    platform::Frame* loot = frame(this, "fraLoot", "Loot Collectible", {120, 2880, 3000, 840});
    label(loot, "lblLootCollect", "Item #", {120, 345, 720, 285});
    txtLootCollect = textBox(loot, "txtLootCollect", {840, 300, 2040, 345}, "1");

    platform::Frame* packet = frame(this, "fraPacket", "Send Packet (Test)", {120, 3840, 6360, 1980});
    txtPacket = notesBox(packet, "txtPacket", {120, 300, 6120, 1080});
    cmdPacketAddSep = button(packet, "cmdPacketAddSep", "Add Sep", {120, 1470, 1500, 375});
    cmdPacketSend = button(packet, "cmdPacketSend", "Send", {1740, 1470, 1500, 375});

    cmdOk = button(this, "cmdOk", "Ok", {3480, 6000, 1440, 405});
    cmdCancel = button(this, "cmdCancel", "Cancel", {5040, 6000, 1440, 405});

    for (platform::TextBox* box : {txtMapTimeout, txtMapJail, txtMapTutorial, txtLootCollect})
        box->onChange = [this, box] { numberBox_Change(box); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmdPacketAddSep->onClick = [this] { cmdPacketAddSep_Click(); };
    cmdPacketSend->onClick = [this] { cmdPacketSend_Click(); };
    for (platform::ScrollBar* bar : {scrlJailX, scrlJailY, scrlTutorialX, scrlTutorialY})
        marks.watch(bar);
}

void frmAdminSettings::numberBox_Change(platform::TextBox* box)
{
    const QString shown = platform::toUnicode(platform::formatNumber(numberIn(box)));
    if (box->Text() == shown)
        return;
    box->setText(shown);
    box->setCursorPosition(int(shown.size()));
}

void frmAdminSettings::cmdOk_Click()
{
    SendAdminSettings();
}

void frmAdminSettings::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void frmAdminSettings::cmdPacketAddSep_Click()
{
    txtPacket->appendUnchecked(QChar(char16_t(platform::cp1252ToUnicode(static_cast<unsigned char>(FieldSeparatorByte)))));
}

void frmAdminSettings::cmdPacketSend_Click()
{
    if (GetPlayerAccess(MyIndex) < kRawSendLevel)
        return;
    TransmitMessage(trimBlanks(platform::fromUnicode(txtPacket->Text())) + MessageTerminatorByte);
}

void LoadAdminSettingsIntoDialog()
{
    frmAdminSettings& window = platform::forms::get<frmAdminSettings>();
    window.chkSeeGuildMsg->setValue(Players[MyIndex].SeeGuildMsg);
    window.chkSeePMs->setValue(Players[MyIndex].SeePMs);
    window.chkSeeMapMsg->setValue(Players[MyIndex].SeeMapMsg);
    window.chkSeePartyMsg->setValue(Players[MyIndex].SeePartyMsg);
    window.txtMapTimeout->setText(QString::number(AdminSettings.TimeoutMap));
    window.txtMapJail->setText(QString::number(AdminSettings.JailMap));
    window.txtMapTutorial->setText(QString::number(AdminSettings.TutorialMap));
    window.txtLootCollect->setText(QString::number(AdminSettings.LootCollectItem));
    // A position beyond a bar shows at the bar's end and goes back as received unless the bar is moved.
    window.scrlJailX->setValue(AdminSettings.JailX);
    window.scrlJailY->setValue(AdminSettings.JailY);
    window.scrlTutorialX->setValue(AdminSettings.TutorialX);
    window.scrlTutorialY->setValue(AdminSettings.TutorialY);
    window.marks.clear();
    window.showModeless(&platform::forms::get<frmMainVelmora>());
}

void SendAdminSettings()
{
    frmAdminSettings* window = LoadedSettingsWindow();
    if (!window)
        return;
    PlayerRecord& me = Players[MyIndex];
    me.SeeGuildMsg = static_cast<std::uint8_t>(window->chkSeeGuildMsg->Value());
    me.SeePMs = static_cast<std::uint8_t>(window->chkSeePMs->Value());
    me.SeeMapMsg = static_cast<std::uint8_t>(window->chkSeeMapMsg->Value());
    me.SeePartyMsg = static_cast<std::uint8_t>(window->chkSeePartyMsg->Value());
    for (platform::TextBox* map : {window->txtMapTimeout, window->txtMapJail, window->txtMapTutorial}) {
        const double value = numberIn(map);
        if (value <= 0 || value > MapCount)
            map->setText(QStringLiteral("1"));
    }
    const double loot = numberIn(window->txtLootCollect);
    if (loot <= 0 || loot > LootCollectItemMax)
        window->txtLootCollect->setText(QStringLiteral("0"));
    // Every control is read before the send, which lets events run.
    const std::optional<std::string> message = PlainMessage(
        "ADMINSETTINGS",
        {me.SeeGuildMsg, me.SeePMs, me.SeeMapMsg, me.SeePartyMsg, numberIn(window->txtMapTimeout),
         numberIn(window->txtMapJail), barValue(*window, window->scrlJailX, AdminSettings.JailX),
         barValue(*window, window->scrlJailY, AdminSettings.JailY), numberIn(window->txtMapTutorial),
         barValue(*window, window->scrlTutorialX, AdminSettings.TutorialX),
         barValue(*window, window->scrlTutorialY, AdminSettings.TutorialY), numberIn(window->txtLootCollect)});
    const QPointer<frmAdminSettings> alive(window);
    TransmitFramed(message);
    if (alive)
        platform::unloadForm(alive);
}

} // namespace velmora
