#pragma once
// The pictures of the guild windows, drawn at start: the five panel backgrounds of the guild window, the
// online and offline marks of the member seats, the two boxes of the message-of-the-day right and the
// background of the capture area list and its rows.
#include <QImage>

namespace velmora {

enum class GuildPanel { Main, Bank, Shop, None, Members };

// 529 x 417 pixels (7935 x 6255 twips).
QImage GuildPanelPicture(GuildPanel panel);
// 12 x 14 pixels.
QImage GuildOnlineMarkPicture(bool online);
// 17 x 17 pixels: a ticked or an empty box.
QImage GuildRightBoxPicture(bool ticked);

} // namespace velmora
