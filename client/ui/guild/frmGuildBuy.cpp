/*
 * Builds the guild shop's buy window: a title with a black shadow copy, the list of offers, and
 * Buy and Cancel labels wired to their handlers. ShowGuildShop in modGuild fills the list and both
 * title labels. Buy sends the request and leaves the window open; Cancel unloads it.
 */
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
    platform::setInk(this, {.back = QColor(40, 34, 28)});

    // The title with its shadow copy one pixel down and right.
    const QColor gold(255, 215, 110);
    // The shadow label sits 15 units down and right of the gold one and gets the same text from
    // ShowGuildShop.
    lblGuildShopBG = build::clickLabel(this, "lblGuildShopBG", QStringLiteral("Guild Shop"), {135, 135, 5760, 420},
                                       guild_look::headingLook(this, platform::steady(Qt::black)));
    lblGuildShop = build::clickLabel(this, "lblGuildShop", QStringLiteral("Guild Shop"), {120, 120, 5760, 420},
                                     guild_look::headingLook(this, platform::steady(gold)));
    lstGuildTrade = build::listBox(this, "lstGuildTrade", {120, 660, 5760, 3840});
    const platform::build::TextLook button = guild_look::buttonLook(this, platform::steady(gold));
    lblBuy = build::clickLabel(this, "lblBuy", QStringLiteral("Buy"), {1200, 4650, 1455, 330}, button);
    lblCancel = build::clickLabel(this, "lblCancel", QStringLiteral("Cancel"), {3345, 4650, 1455, 330}, button);
    lblBuy->onClick = [this] { lblBuy_Click(); };
    lblCancel->onClick = [this] { lblCancel_Click(); };
}

void frmGuildBuy::lblBuy_Click()
{
    // ShowGuildShop writes one row per trade slot starting at slot 1, so the 0-based row plus one
    // is the shop slot: row 0 asks for slot 1. The number is narrowed to 16 bits.
    SendGuildBuyItem(static_cast<std::int16_t>(lstGuildTrade->ListIndex() + 1));
}

void frmGuildBuy::lblCancel_Click()
{
    platform::unloadForm(this);
}

void ShowGuildBuyWindow()
{
    // Shown without blocking, with the game window as owner, so the game stays usable while the
    // shop is open.
    platform::forms::get<frmGuildBuy>().showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
