#include "client/ui/guild/frmGuildBuy.h"

#include "client/net/modSocialRequests.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/guild/GuildLooks.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

frmGuildBuy::frmGuildBuy()
{
    namespace build = platform::build;
    build::window(this, "frmGuildBuy", QStringLiteral("Velmora (Buy From Guild)"), 6000, 5160,
                  platform::designFont("Arial", 12));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(40, 34, 28));
    setPalette(p);

    // The title with its shadow copy one pixel down and right.
    lblGuildShopBG = guild_look::asCaption(
        build::clickLabel(this, "lblGuildShopBG", QStringLiteral("Guild Shop"), {135, 135, 5760, 420}));
    lblGuildShop = guild_look::asCaption(
        build::clickLabel(this, "lblGuildShop", QStringLiteral("Guild Shop"), {120, 120, 5760, 420}));
    for (platform::ClickLabel* l : {lblGuildShopBG, lblGuildShop}) {
        guild_look::dressHeading(l);
        guild_look::setInkAllStates(l, l == lblGuildShop ? QColor(255, 215, 110) : QColor(0, 0, 0));
    }
    lstGuildTrade = build::listBox(this, "lstGuildTrade", {120, 660, 5760, 3840});
    lblBuy = build::clickLabel(this, "lblBuy", QStringLiteral("Buy"), {1200, 4650, 1455, 330});
    lblCancel = build::clickLabel(this, "lblCancel", QStringLiteral("Cancel"), {3345, 4650, 1455, 330});
    for (platform::ClickLabel* l : {lblBuy, lblCancel}) {
        guild_look::dressAsButton(l);
        guild_look::setInkAllStates(l, QColor(255, 215, 110));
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
