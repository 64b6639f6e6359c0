#include "client/ui/social/frmTrade2.h"

#include "client/net/modPlayRequests.h"
#include "client/net/modSocialRequests.h"
#include "client/records/ContentRecords.h"
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/social/SocialControls.h"
#include "client/ui/social/frmFixItem.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <QPainter>

namespace velmora {

namespace {

constexpr int kWidth = 624;
constexpr int kHeight = 368;
constexpr int kRowsLeft = 8;
constexpr int kRowsTop = 8;
constexpr int kDetailLeft = 268;
constexpr int kButtonTop = 336;

// A button's released or pressed picture from the art, or a plain plate with its caption.
QImage buttonPicture(const char* name, const QString& caption, bool down)
{
    QImage art = LoadWindowPicture("frmTrade2", name);
    if (!art.isNull())
        return art;
    QImage plain(80, 24, QImage::Format_RGB32);
    plain.fill(down ? QColor(70, 50, 30) : QColor(96, 70, 44));
    QPainter p(&plain);
    p.setPen(QColor(235, 225, 200));
    p.drawRect(0, 0, 79, 23);
    p.drawText(plain.rect(), Qt::AlignCenter, caption);
    return plain;
}

} // namespace

std::optional<std::string> ShopStatsLine(std::int32_t item, bool getSide)
{
    if (!Items.contains(item))
        return std::nullopt;
    const ItemRecord& d = Items[item];
    const std::string data1 = std::to_string(d.Data1);
    const std::string data2 = std::to_string(d.Data2);
    switch (d.Type) {
    case 1:
        return "Str: " + data2 + (getSide ? " Dur: " + data1 : "");
    case 2: case 3: case 4: case 20: case 22:
        return "Def: " + data2 + (getSide ? " Dur: " + data1 : "");
    case 26:
        return "Magi: " + data2 + (getSide ? " Chrg: " + data1 : "");
    case 13:
        if (!Spells.contains(d.Data1))
            return std::nullopt;
        return "Teaches spell: " + Spells[d.Data1].Name.trimmed();
    case 5: return "Effect: +" + data1 + " hp";
    case 6: return "Effect: +" + data1 + " mp";
    case 7: return "Effect: +" + data1 + " sp";
    case 8: return "Effect: -" + data1 + " hp";
    case 9: return "Effect: -" + data1 + " mp";
    case 10: return "Effect: -" + data1 + " sp";
    case 15: return std::string("Effect: cures poison");
    case 16: return std::string("Effect: ??");
    default:
        return std::nullopt;
    }
}

frmTrade2::frmTrade2()
{
    using namespace social;
    setObjectName(QStringLiteral("frmTrade2"));
    setCaption(QStringLiteral("Shop Trade"));
    setFixedSize(kWidth, kHeight);
    dressWindow(this);

    label(this, "lblGiveHeading", QStringLiteral("You give"), {kDetailLeft, 4, 120, 14});
    label(this, "lblGetHeading", QStringLiteral("You get"), {kDetailLeft, 160, 120, 14});
    for (int s = 1; s <= 3; ++s) {
        const int giveTop = 20 + 44 * (s - 1);
        const int getTop = 176 + 44 * (s - 1);
        picGive[s] = picture(this, nullptr, {kDetailLeft, giveTop, 40, 40});
        picGive[s]->setObjectName(QStringLiteral("picGive"));
        picGive[s]->setProperty("index", s);
        lblGiveName[s] = label(this, nullptr, QStringLiteral("Give Item Name"), {kDetailLeft + 46, giveTop + 2, 238, 16});
        lblGiveName[s]->setObjectName(QStringLiteral("lblGiveName"));
        lblGiveName[s]->setProperty("index", s);
        lblGiveStats[s] = label(this, nullptr, QStringLiteral("Str: 999"), {kDetailLeft + 46, giveTop + 20, 238, 16});
        lblGiveStats[s]->setObjectName(QStringLiteral("lblGiveStats"));
        lblGiveStats[s]->setProperty("index", s);
        picGet[s] = picture(this, nullptr, {kDetailLeft, getTop, 40, 40});
        picGet[s]->setObjectName(QStringLiteral("picGet"));
        picGet[s]->setProperty("index", s);
        lblGetName[s] = label(this, nullptr, QStringLiteral("Get Item Name"), {kDetailLeft + 46, getTop + 2, 238, 16});
        lblGetName[s]->setObjectName(QStringLiteral("lblGetName"));
        lblGetName[s]->setProperty("index", s);
        lblGetStats[s] = label(this, nullptr, QStringLiteral("Str: 999"), {kDetailLeft + 46, getTop + 20, 238, 16});
        lblGetStats[s]->setObjectName(QStringLiteral("lblGetStats"));
        lblGetStats[s]->setProperty("index", s);
    }
    picTrade = button("picTrade", "picGFX_Trade", QStringLiteral("Trade"), kDetailLeft);
    picRepair = button("picRepair", "picGFX_Repair", QStringLiteral("Repair"), kDetailLeft + 88);
    picRepairAll = button("picRepairAll", "picGFX_RepairAll", QStringLiteral("Repair all"), kDetailLeft + 176);
    picClose = button("picClose", "picGFX_Close", QStringLiteral("Close"), kDetailLeft + 264);
    picTrade->onClick = [this] { picTrade_Click(); };
    picRepair->onClick = [this] { picRepair_Click(); };
    picRepairAll->onClick = [this] { picRepairAll_Click(); };
    picClose->onClick = [this] { picClose_Click(); };

    // Row 0 is part of the design; the others are loaded as "0u" needs them.
    AddRow();
    tmrBltItems = new platform::Timer(this, 1, true);
    tmrBltItems->onTick = [this] { tmrBltItems_Timer(); };
}

platform::PictureBox* frmTrade2::button(const char* name, const char* picture, const QString& caption, int x)
{
    auto* b = social::picture(this, name, {x, kButtonTop, 80, 24});
    b->setCursor(Qt::PointingHandCursor);
    const QImage up = buttonPicture((std::string(picture) + "Up").c_str(), caption, false);
    const QImage down = buttonPicture((std::string(picture) + "Down").c_str(), caption, true);
    b->setPicture(up);
    b->onMouseDown = [b, down](int, int, float, float) { b->setPicture(down); };
    b->onMouseUp = [b, up](int, int, float, float) { b->setPicture(up); };
    return b;
}

ctrlShopTrade* frmTrade2::AddRow()
{
    if (loadedRows() >= kMaxRows)
        return nullptr;
    auto* r = new ctrlShopTrade(this);
    const int index = loadedRows();
    r->setObjectName(QStringLiteral("ctrlShopTrade"));
    r->setProperty("index", index);
    if (index == 0)
        r->move(kRowsLeft, kRowsTop);
    else
        r->move(ctrlShopTrade_.back()->x(), ctrlShopTrade_.back()->y() + ctrlShopTrade_.back()->height());
    platform::FocusEvents::of(r).onGotFocus = [this, index] { ctrlShopTrade_GotFocus(index); };
    ctrlShopTrade_.push_back(r);
    r->show();
    return r;
}

void frmTrade2::ResetRows()
{
    while (ctrlShopTrade_.size() > 1) {
        ctrlShopTrade_.back()->hide();
        ctrlShopTrade_.back()->deleteLater();
        ctrlShopTrade_.pop_back();
    }
    ctrlShopTrade* first = ctrlShopTrade_.front();
    for (int s = 1; s <= 3; ++s) {
        first->SetGiveValue(s, 0);
        first->SetGetValue(s, 0);
        first->SetGiveItem(s, 0);
        first->SetGetItem(s, 0);
    }
    first->SetSelected(false);
    ShopRowTrade.fill(0);
    tradeCount = 0;
    selectedIndex = 0;
}

ctrlShopTrade* frmTrade2::row(int index) const
{
    return index >= 0 && index < loadedRows() ? ctrlShopTrade_[std::size_t(index)] : nullptr;
}

void frmTrade2::ctrlShopTrade_GotFocus(int index)
{
    for (int r = 0; r < loadedRows(); ++r) {
        if (r == index)
            SelectTrade(r);
        else
            ctrlShopTrade_[std::size_t(r)]->SetSelected(false);
    }
}

void frmTrade2::SelectTrade(int index)
{
    if (tradeCount == 0 || row(index) == nullptr)
        return;
    ctrlShopTrade* selected = row(index);
    selected->SetSelected(true);
    selectedIndex = index;
    for (int s = 1; s <= 3; ++s) {
        for (bool getSide : {false, true}) {
            const std::int32_t n = getSide ? selected->GetGetItem(s) : selected->GetGiveItem(s);
            platform::PictureBox* pic = getSide ? picGet[s] : picGive[s];
            QLabel* name = getSide ? lblGetName[s] : lblGiveName[s];
            QLabel* stats = getSide ? lblGetStats[s] : lblGiveStats[s];
            if (n < 1 || !Items.contains(n)) {
                pic->hide();
                name->hide();
                stats->hide();
                continue;
            }
            pic->show();
            std::string text = Items[n].Name.trimmed();
            if (ItemCountsByAmount(n))
                text = std::to_string(getSide ? selected->GetGetValue(s) : selected->GetGiveValue(s)) + " " + text;
            name->setText(platform::toUnicode(text));
            name->show();
            const std::optional<std::string> line = ShopStatsLine(n, getSide);
            stats->setText(platform::toUnicode(line.value_or(std::string())));
            stats->setVisible(line.has_value());
        }
    }
}

void frmTrade2::tmrBltItems_Timer()
{
    const ctrlShopTrade* selected = row(selectedIndex);
    if (tradeCount == 0 || selected == nullptr)
        return;
    for (int s = 1; s <= 3; ++s) {
        if (selected->GetGiveItem(s) > 0)
            social::drawItem(*picGive[s], 4, 4, selected->GetGiveItem(s));
        if (selected->GetGetItem(s) > 0)
            social::drawItem(*picGet[s], 4, 4, selected->GetGetItem(s));
    }
}

void frmTrade2::picTrade_Click()
{
    const std::uint8_t offer = selectedIndex >= 0 && selectedIndex < kMaxRows ? ShopRowTrade[selectedIndex] : 0;
    platform::forms::get<frmMainVelmora>().picTrade->setEnabled(true);
    SendShopTrade(offer);
}

void frmTrade2::picRepair_Click()
{
    auto& fix = platform::forms::get<frmFixItem>();
    if (fix.LoadList()) {
        fix.showModal(this);
        return;
    }
    platform::unloadForm(&fix);
    platform::MsgBox(QStringLiteral("Nothing to repair!"), platform::MsgButtons::OkOnly,
                     platform::MsgIcon::Information, QStringLiteral("Velmora"));
}

void frmTrade2::picRepairAll_Click()
{
    SendRepairAll();
}

void frmTrade2::picClose_Click()
{
    platform::unloadForm(this);
}

bool ShopWindowShown()
{
    return platform::forms::isLoaded<frmTrade2>() && platform::forms::get<frmTrade2>().isVisible();
}

void CloseShopWindow()
{
    if (platform::forms::isLoaded<frmTrade2>())
        platform::forms::unload<frmTrade2>();
}

void frmTrade2::Form_Unload(int& /*cancel*/)
{
    // Every way out of the shop ends here, so `SendCloseShop` goes at most once per visit.
    if (TalkNpcNum > 0) {
        SendCloseShop();
        TalkNpcNum = 0;
    }
    if (platform::forms::isLoaded<frmMainVelmora>())
        platform::forms::get<frmMainVelmora>().picTrade->setEnabled(true);
}

} // namespace velmora
