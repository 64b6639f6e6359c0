#include "client/ui/guild/frmGuildBuy.h"

#include "client/net/modSocialRequests.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/guild/GuildControls.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

frmGuildBuy::frmGuildBuy()
{
    setObjectName(QStringLiteral("frmGuildBuy"));
    setCaption(QStringLiteral("Velmora (Buy From Guild)"));
    setFont(platform::designFont("Arial", 12));
    setClientSizeTw(6000, 5160);
    setFixedSize(size());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(40, 34, 28));
    setPalette(p);

    // The title with its shadow copy one pixel down and right.
    lblGuildShopBG = guildLabel(this, "lblGuildShopBG", QStringLiteral("Guild Shop"), 135, 135, 5760, 420);
    lblGuildShop = guildLabel(this, "lblGuildShop", QStringLiteral("Guild Shop"), 120, 120, 5760, 420);
    for (platform::ClickLabel* l : {lblGuildShopBG, lblGuildShop}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPixelSize(20);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, l == lblGuildShop ? QColor(255, 215, 110) : QColor(0, 0, 0));
        l->setPalette(lp);
    }
    lstGuildTrade = new platform::ListBox(this);
    lstGuildTrade->setObjectName(QStringLiteral("lstGuildTrade"));
    platform::placeTw(lstGuildTrade, 120, 660, 5760, 3840);
    lblBuy = guildLabelButton(this, "lblBuy", QStringLiteral("Buy"), 1200, 4650, 1455, 330);
    lblCancel = guildLabelButton(this, "lblCancel", QStringLiteral("Cancel"), 3345, 4650, 1455, 330);
    for (platform::ClickLabel* l : {lblBuy, lblCancel}) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, QColor(255, 215, 110));
        l->setPalette(lp);
    }
    lblBuy->onClick = [this] { lblBuy_Click(); };
    lblCancel->onClick = [this] { lblCancel_Click(); };
}

void frmGuildBuy::lblBuy_Click()
{
    SendGuildBuyItem(static_cast<std::int16_t>(lstGuildTrade->ListIndex() + 1));
}

void frmGuildBuy::lblCancel_Click()
{
    platform::unloadForm(this);
}

void ShowGuildBuyWindow()
{
    platform::forms::get<frmGuildBuy>().showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
