#include "client/incoming/PlayerStats.h"

#include "client/incoming/PlayerFields.h"
#include "client/net/modClientTCP.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/Colors.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

QString number(double value)
{
    return platform::screenNumber(value);
}

// A status bar: the number, the filling's width as the share of the maximum, its colour by the percentage.
// A maximum of 0 or less leaves the number and shows an empty black filling.
void showBar(const platform::PictureBox* frame, platform::Shape* filling, QLabel* label, std::int32_t value,
             std::int32_t maximum, int (*colourOf)(std::int32_t))
{
    const int full = frame->width();
    int width = 0;
    int colour = 0;
    if (maximum > 0) {
        label->setText(QString::number(value));
        // Clamped first: a very negative value would overflow the width and the percentage.
        const double share = std::clamp(static_cast<double>(value) / maximum, 0.0, 1.0);
        width = static_cast<int>(platform::roundHalfEven(share * full));
        colour = colourOf(static_cast<std::int32_t>(std::floor(share * 100)));
    }
    filling->setGeometry(0, filling->y(), std::max(width, 0), filling->height());
    filling->setFillColor(platform::qbColor(colour));
}

// One of the two vitals: its maximum in the record, its accessors and its bar on the status panel.
struct Vital {
    std::int32_t PlayerRecord::*maximum;
    void (*set)(std::int32_t, std::int32_t);
    std::int32_t (*get)(std::int32_t);
    const platform::PictureBox* frame;
    platform::Shape* filling;
    QLabel* label;
    int (*colourOf)(std::int32_t);
};

// "a" and "b": the maximum first, then the value (never above it); the own player's bar follows.
void applyVital(const IncomingFields& f, const Vital& vital)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    const std::int32_t maximum = f.int32(2);
    const std::int32_t value = f.int32(3);
    Players[n].*vital.maximum = maximum;
    vital.set(n, value);
    if (n == MyIndex)
        showBar(vital.frame, vital.filling, vital.label, vital.get(n), maximum, vital.colourOf);
}

struct LevelFields {
    std::int16_t level;
    std::int32_t exp, next, points;
};

// Level, experience and free points stored and shown (the last steps of "d", all of "e").
void applyLevel(const LevelFields& v)
{
    SetPlayerLevel(MyIndex, v.level);
    game().lblLevel->setText(QString::number(v.level));
    SetPlayerExp(MyIndex, v.exp);
    SetPlayerNextLevelExp(MyIndex, v.next);
    SetPlayerPoints(MyIndex, v.points);
    game().lblPoints->setText(QString::number(v.points));
    game().lblExp->setText(QString::number(v.exp));
    game().lblTNL->setText(QString::number(GetPlayerExpToLevel(MyIndex)));
    UpdateExperienceBar();
    UpdateStatPointButtons(MyIndex);
}

} // namespace

void HandlePlayerHp(const IncomingFields& f)
{
    applyVital(
        f, {&PlayerRecord::MaxHP, SetPlayerHP, GetPlayerHP, game().picHP, game().shpHP, game().lblHP, GetHpBarColour});
}

void HandlePlayerMp(const IncomingFields& f)
{
    applyVital(
        f, {&PlayerRecord::MaxMP, SetPlayerMP, GetPlayerMP, game().picMP, game().shpMP, game().lblMP, GetMpBarColour});
}

void HandleOwnStats(const IncomingFields& f)
{
    const double shown[4] = {f.number(1), f.number(2), f.number(3), f.number(4)};
    const std::int32_t str = f.int32(1), def = f.int32(2), speed = f.int32(3), magi = f.int32(4);
    const std::int32_t classNum = f.index(5, Classes.first(), Classes.last());
    const LevelFields level{f.int16(6), f.int32(7), f.int32(8), f.int32(9)};

    SetPlayerStr(MyIndex, str);
    SetPlayerDef(MyIndex, def);
    SetPlayerSpeed(MyIndex, speed);
    SetPlayerMagi(MyIndex, magi);
    game().lblSTR->setText(number(shown[0]));
    game().lblDEF->setText(number(shown[1]));
    game().lblSpeed->setText(number(shown[2]));
    game().lblMagi->setText(number(shown[3]));
    SetPlayerClass(MyIndex, classNum);
    game().lblClass->setText(platform::toUnicode(Classes[classNum].Name.padded()));
    applyLevel(level);
}

void HandleOwnLevel(const IncomingFields& f)
{
    applyLevel({f.int16(1), f.int32(2), f.int32(3), f.int32(4)});
}

void HandlePlayerSprite(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    SetPlayerSprite(n, f.int16(2));
}

void HandlePlayerNameMark(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    SetPlayerNameMark(n, f.byte(2));
}

void HandlePlayerNameHighlight(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    SetPlayerNameHighlight(n, f.byte(2));
}

void HandlePlayerInvisible(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    SetPlayerInvisible(n, f.byte(2));
    RefreshInvisibleIndicator();
}

void HandlePlayerPoisoned(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    const std::uint8_t poisoned = f.byte(2);
    SetPlayerPoisoned(n, poisoned);
    if (n == MyIndex)
        game().imgPoisoned->setVisible(poisoned == 1);
}

void HandleShutdownCountdown(const IncomingFields& f)
{
    ServerShutdownCountdown = f.int16(1);
}

} // namespace velmora
