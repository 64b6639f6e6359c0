/*
 * Builds the options dialog and moves values between the global settings and its controls.
 * LoadOptionsIntoDialog fills the controls from the globals and shows the dialog modal. Ok asks
 * about a restart when MustRelog is set, then ApplyOptionsFromDialog reads every control back,
 * saves and the dialog unloads; Cancel and the close box only undo a volume heard on trial. Values
 * a check box or option pair cannot show are held in kept_ per control and returned on reading,
 * until the player clicks that control. The render bar snaps its knob to one of eight steps that
 * set DialogFPSDelay, and the volume bar sets DialogMusicVolume from the width of its fill and
 * plays it at once.
 */
#include "client/ui/game/frmOptions.h"

#include "client/core/modMusic.h"
#include "client/records/LoginRecords.h"
#include "client/records/modFileUtils.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMusicPlayer.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace velmora {

namespace {

namespace build = platform::build;
using platform::RectTw;

// Window and page layout, in pixels.
constexpr int kWidth = 420;
constexpr int kHeight = 396;
constexpr int kPageLeft = 12;
// The tabs stand in the 22 pixels above the page, from y 52 to 74.
constexpr int kPageTop = 74;
constexpr int kPageWidth = 396;
constexpr int kPageHeight = 252;
// Tabs are 90 wide with a 2 pixel gap, so tab i starts at 12 + 92 i. The fourth tab spans 288 to
// 378, inside the page's right edge at 408.
constexpr int kTabWidth = 90;
constexpr int kTabHeight = 22;
// The row pitch for check boxes: eight boxes starting at y 8 put the last one at 155.
constexpr int kRow = 21;

// The render bar, in twips of its container: the bar from 0, the knob 225 wide.
constexpr int kRenderBarWidthTw = 2400;
constexpr int kRenderBarHeightTw = 300;
constexpr int kKnobWidthTw = 225;
// Where the window places the knob before a delay is shown: the 4 ms step.
constexpr int kDesignKnobLeftTw = 1000;
// Pointer x on the bar (twips) up to which each step is taken; beyond the last, the last step.
constexpr std::array<int, 7> kStepEnds{250, 550, 850, 1150, 1440, 1730, 2027};

// The chosen tab shares the page's colour, and lblOptions_Click recognises the chosen tab by this
// colour.
const QColor kSelectedTab(0x80, 0x80, 0x80); // &H808080
const QColor kOtherTab(0x40, 0x40, 0x40);    // &H404040
const QColor kWindowBack(0x30, 0x30, 0x30);
const QColor kLightInk(235, 235, 235);

QFont captionFont()
{
    return platform::bitmapUiFont(platform::BitmapUiFont::Caption);
}

// Two passes: the first sets ink and back on the widget itself, the second repeats the ink for its
// box and button parts.
void setColours(QWidget* w, const QColor& back, const QColor& ink)
{
    platform::setInk(w, {.fore = ink, .back = back, .steady = true});
    platform::setInk(w, {.fore = ink, .steady = true, .parts = platform::BoxInk | platform::ButtonInk});
}

// A page's text in the caption font, black unless told.
platform::build::TextLook textLook(const platform::build::TextLook& look = {})
{
    return platform::build::fillLook(look, {.font = captionFont(), .ink = platform::steady(Qt::black)});
}

// A titled frame around a choice, its title in the caption font.
QGroupBox* dressFrame(QWidget* frame)
{
    // The cast checks nothing, so callers must pass a QGroupBox.
    auto* box = static_cast<QGroupBox*>(frame);
    box->setFont(captionFont());
    return box;
}

// The bar: a groove with a mark under every step of the knob.
QImage renderBarPicture()
{
    QImage image(platform::tw(kRenderBarWidthTw), platform::tw(kRenderBarHeightTw), QImage::Format_RGB32);
    image.fill(kSelectedTab);
    QPainter painter(&image);
    const int middle = image.height() / 2;
    painter.fillRect(2, middle - 2, image.width() - 4, 4, QColor(40, 40, 40));
    painter.setPen(QColor(200, 200, 200));
    painter.drawLine(2, middle + 2, image.width() - 3, middle + 2);
    painter.setPen(QColor(30, 30, 30));
    // One mark per knob step, under the knob's middle: a step at 1000 twips gets its marks at
    // tw(1112), four pixels deep at the top and bottom.
    for (int left : frmOptions::kKnobLeftTw) {
        const int x = platform::tw(left + kKnobWidthTw / 2);
        painter.drawLine(x, 0, x, 3);
        painter.drawLine(x, image.height() - 4, x, image.height() - 1);
    }
    return image;
}

// The knob: a raised plate.
QImage knobPicture()
{
    QImage image(platform::tw(kKnobWidthTw), platform::tw(kRenderBarHeightTw), QImage::Format_RGB32);
    image.fill(QColor(210, 200, 170));
    QPainter painter(&image);
    // Light top and left edges against dark bottom and right ones; the middle line marks the
    // knob's centre.
    painter.setPen(QColor(250, 245, 230));
    painter.drawLine(0, 0, image.width() - 1, 0);
    painter.drawLine(0, 0, 0, image.height() - 1);
    painter.setPen(QColor(60, 50, 30));
    painter.drawLine(0, image.height() - 1, image.width() - 1, image.height() - 1);
    painter.drawLine(image.width() - 1, 0, image.width() - 1, image.height() - 1);
    painter.drawLine(image.width() / 2, 4, image.width() / 2, image.height() - 5);
    return image;
}

bool fadeRunning()
{
    // Reaching the music player window loads it hidden if needed, so the fade test has a timer to
    // read even when the player was never opened.
    return MusicPlayerWindow().tmrMusicFade->Enabled();
}

} // namespace

frmOptions::frmOptions()
{
    setObjectName(QStringLiteral("frmOptions"));
    setCaption(QStringLiteral("Velmora (Options)"));
    // A title bar and close box only, with no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    setColours(this, kWindowBack, kLightInk);

    const platform::Ink light = platform::steady(kLightInk);
    build::label(this, "", QStringLiteral("Game Options"), RectTw::fromPixels(12, 8, 200, 16),
                 textLook({.font = platform::bitmapUiFont(platform::BitmapUiFont::Title), .ink = light}));
    build::label(this, "", QStringLiteral("Changing these settings will only affect your current character."),
                 RectTw::fromPixels(12, 30, 396, 16), textLook({.ink = light}));

    const char* tabs[kPages] = {"General", "Graphics", "Sounds", "Chat"};
    for (int i = 0; i < kPages; ++i) {
        auto* tab = build::clickLabel(
            this, {"lblOptions", i}, QString::fromLatin1(tabs[i]),
            RectTw::fromPixels(kPageLeft + i * (kTabWidth + 2), kPageTop - kTabHeight, kTabWidth, kTabHeight),
            {.align = Qt::AlignCenter, .font = captionFont()});
        tab->onClick = [this, i] { lblOptions_Click(i); };
        lblOptions[std::size_t(i)] = tab;

        // All four pages share one rectangle. Form_Load's lblOptions_Click(0) leaves only the
        // first one visible.
        auto* page =
            build::picture(this, {"picOptions", i}, RectTw::fromPixels(kPageLeft, kPageTop, kPageWidth, kPageHeight),
                           {.back = kSelectedTab});
        setColours(page, kSelectedTab, Qt::black);
        picOptions[std::size_t(i)] = page;
    }
    buildGeneralPage(picOptions[0]);
    buildGraphicsPage(picOptions[1]);
    buildSoundsPage(picOptions[2]);
    buildChatPage(picOptions[3]);

    // Places are in pixels and become twips through fromPixels.
    const std::tuple<platform::CommandButton**, const char*, const char*, QRect> commands[] = {
        {&cmdResetWindows, "cmdResetWindows", "Reset Windows", {12, 334, 120, 26}},
        {&cmdClearChat, "cmdClearChat", "Clear Chat Window", {138, 334, 130, 26}},
        {&cmdWebsite, "cmdWebsite", "Website", {274, 334, 90, 26}},
        {&cmdOptionsCancel, "cmdOptionsCancel", "Cancel", {232, 364, 84, 26}},
        {&cmdOptionsOk, "cmdOptionsOk", "Ok", {324, 364, 84, 26}},
    };
    for (const auto& [target, name, caption, place] : commands) {
        auto* button = build::button(this, name, QString::fromLatin1(caption), RectTw::fromPixels(place));
        button->setFont(captionFont());
        platform::setInk(
            button, {.fore = Qt::black, .back = QColor(220, 220, 220), .steady = true, .parts = platform::ButtonInk});
        *target = button;
    }
    cmdResetWindows->onClick = [this] { cmdResetWindows_Click(); };
    cmdClearChat->onClick = [this] { cmdClearChat_Click(); };
    cmdWebsite->onClick = [this] { cmdWebsite_Click(); };
    cmdOptionsCancel->onClick = [this] { cmdOptionsCancel_Click(); };
    cmdOptionsOk->onClick = [this] { cmdOptionsOk_Click(); };
}

platform::CheckBox* frmOptions::dressCheck(platform::CheckBox* box)
{
    box->setFont(captionFont());
    // The player's own choice replaces a stored value the box could not show.
    box->onClick = [this, box] { kept_.erase(box); };
    return box;
}

std::array<platform::OptionButton*, 2> frmOptions::optionPair(QWidget* container, const char* name, const char* first,
                                                              const char* second, bool sideBySide)
{
    std::array<platform::OptionButton*, 2> group{};
    const char* captions[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        // Side by side, the buttons stand 60 pixels apart along the top of the container. Stacked,
        // they stand 18 pixels apart below a frame title, 12 pixels narrower than the frame.
        const RectTw at = sideBySide ? RectTw::fromPixels(i * 60, 0, 56, 18)
                                     : RectTw::fromPixels(8, 18 + i * 18, container->width() - 12, 18);
        group[std::size_t(i)] = build::option(container, {name, i}, QString::fromLatin1(captions[i]), at);
        group[std::size_t(i)]->setFont(captionFont());
    }
    // Both buttons clear the same kept_ entry, keyed by the first button, which is where
    // fillOption stores a value neither button can show.
    for (platform::OptionButton* option : group)
        option->onClick = [this, key = group[0]] { kept_.erase(key); };
    return group;
}

void frmOptions::buildGeneralPage(QWidget* page)
{
    const struct {
        platform::CheckBox** box;
        const char* name;
        const char* caption;
    } boxes[] = {
        {&chkShowNames, "chkShowNames", "Mouse-over Names"},
        {&chkGuildHPMPbars, "chkGuildHPMPbars", "Hide Guild HP/MP bars"},
        {&chkHideDamage, "chkHideDamage", "Hide Damage Indicators"},
        {&chkSwearFilter, "chkSwearFilter", "Swear Filter"},
        {&chkHideDeadBodies, "chkHideDeadBodies", "Hide dead bodies"},
        {&chkNoFootprints, "chkNoFootprints", "Hide Footprints"},
        {&chkHideMapOwnerTags, "chkHideMapOwnerTags", "Hide Map Owner Tags"},
        {&chkFullScreen, "chkFullScreen", "Smaller Chat Width"},
    };
    // Eight boxes from y 8 in steps of 21; the last, at 155, stays clear of the broadcast row at
    // 212.
    int y = 8;
    for (const auto& b : boxes) {
        *b.box = dressCheck(
            build::checkBox(page, b.name, QString::fromLatin1(b.caption), RectTw::fromPixels(8, y, 180, 18)));
        y += kRow;
    }
    build::label(page, "", QStringLiteral("Show Broadcast"), RectTw::fromPixels(8, 212, 96, 18), textLook());
    auto* broadcast = build::place(new QWidget(page), "", RectTw::fromPixels(104, 212, 120, 18));
    optShowBroadcast = optionPair(broadcast, "optShowBroadcast", "Yes", "No", true);

    // Three framed pairs stacked in the right column, 66 pixels apart.
    const std::tuple<std::array<platform::OptionButton*, 2>*, const char*, QRect, const char*, const char*, const char*>
        choices[] = {
            {&optMessage, "Typed Message", {204, 6, 184, 60}, "optMessage", "Follow off screen", "Wrap"},
            {&optInvStyle, "Inventory Style", {204, 72, 184, 60}, "optInvStyle", "Graphical", "Text"},
            {&optEquipDur, "Equipment Dur", {204, 138, 184, 60}, "optEquipDur", "Specific", "Percentage"},
        };
    for (const auto& [group, title, place, name, first, second] : choices) {
        QGroupBox* frame =
            dressFrame(build::place(new QGroupBox(QString::fromLatin1(title), page), "", RectTw::fromPixels(place)));
        *group = optionPair(frame, name, first, second, false);
    }
}

void frmOptions::buildGraphicsPage(QWidget* page)
{
    chkFPS = dressCheck(build::checkBox(page, "chkFPS", QStringLiteral("Show FPS"), RectTw::fromPixels(8, 8, 180, 18)));
    chkScrollMaps = dressCheck(build::checkBox(page, "chkScrollMaps", QStringLiteral("Scrolling Maps (beta)"),
                                               RectTw::fromPixels(8, 8 + kRow, 180, 18)));
    // This replaces the handler dressCheck set, so it repeats the kept_ erase before marking that
    // a restart is needed.
    chkScrollMaps->onClick = [this] {
        kept_.erase(chkScrollMaps);
        chkScrollMaps_Click();
    };
    QGroupBox* loop = dressFrame(
        build::place(new QGroupBox(QStringLiteral("Graphical Loop"), page), "", RectTw::fromPixels(204, 6, 184, 60)));
    optGFXType = optionPair(loop, "optGFXType", "Type 1 (More Resources)", "Type 2 (Less Resources)", false);

    QLabel* about = build::label(page, "",
                                 QStringLiteral("This bar sets your FPS rate, higher means smoother gameplay "
                                                "but requires more computer resources."),
                                 RectTw::fromPixels(8, 80, 380, 30), textLook());
    about->setWordWrap(true);
    build::label(page, "", QStringLiteral("Lower"), RectTw::fromPixels(8, 124, 44, 18), textLook());
    // The container is placed in twips, so the bar and knob inside it use the step positions in
    // twips directly.
    auto* container =
        build::place(new QWidget(page), "picRender",
                     {platform::toTwips(60), platform::toTwips(123), kRenderBarWidthTw, kRenderBarHeightTw});
    build::label(page, "", QStringLiteral("Higher"), RectTw::fromPixels(228, 124, 44, 18), textLook());

    imgRenderBar = build::picture(container, "imgRenderBar", {0, 0, kRenderBarWidthTw, kRenderBarHeightTw},
                                  {.pointer = build::Pointer::Hand});
    imgRenderBar->setPicture(renderBarPicture());
    // Bar mouse positions arrive in twips, the unit kStepEnds uses.
    imgRenderBar->setMouseInTwips(true);
    imgRenderBar->onMouseDown = [this](int b, int s, float x, float y) { imgRenderBar_MouseDown(b, s, x, y); };
    imgRenderBar->onMouseMove = [this](int b, int s, float x, float y) { imgRenderBar_MouseMove(b, s, x, y); };
    imgRenderValue =
        build::picture(container, "imgRenderValue", {kDesignKnobLeftTw, 0, kKnobWidthTw, kRenderBarHeightTw});
    imgRenderValue->setPicture(knobPicture());
    // The knob lies on the bar; the bar takes every press and drag, on the knob too.
    imgRenderValue->setAttribute(Qt::WA_TransparentForMouseEvents);

    QFont underlined = captionFont();
    underlined.setUnderline(true);
    lblResetDefault =
        build::clickLabel(page, "lblResetDefault", QStringLiteral("reset default"), RectTw::fromPixels(60, 150, 84, 16),
                          {.font = underlined, .ink = platform::steady(QColor(0, 0, 128))});
    lblResetDefault->onClick = [this] { lblResetDefault_Click(); };
}

void frmOptions::buildSoundsPage(QWidget* page)
{
    for (auto [group, caption, top, name] :
         {std::tuple{&optSFX, "Play SFX", 10, "optSFX"}, std::tuple{&optMusic, "Play Music", 36, "optMusic"}}) {
        build::label(page, "", QString::fromLatin1(caption), RectTw::fromPixels(8, top, 90, 18), textLook());
        auto* yesNo = build::place(new QWidget(page), "", RectTw::fromPixels(104, top, 120, 18));
        *group = optionPair(yesNo, name, "Yes", "No", true);
    }

    build::label(page, "", QStringLiteral("Music Volume"), RectTw::fromPixels(8, 66, 90, 18), textLook());
    picMusicVolumeBorder = build::picture(page, "picMusicVolumeBorder", RectTw::fromPixels(104, 66, 200, 18),
                                          {.back = QColor(40, 40, 40), .pointer = build::Pointer::Hand});
    picMusicVolumeBorder->onMouseDown = [this](int b, int s, float x, float y) {
        picMusicVolumeBorder_MouseDown(b, s, x, y);
    };
    picMusicVolumeBorder->onMouseMove = [this](int b, int s, float x, float y) {
        picMusicVolumeBorder_MouseMove(b, s, x, y);
    };
    // The filling grows from nothing with the volume.
    lblMusicVolumeSel =
        build::clickLabel(picMusicVolumeBorder, "lblMusicVolumeSel", {}, RectTw::fromPixels(0, 0, 0, 18));
    setColours(lblMusicVolumeSel, QColor(90, 170, 90), Qt::black);
    lblMusicVolumeSel->onMouseDown = [this](int b, int s, float x, float y) {
        lblMusicVolumeSel_MouseDown(b, s, x, y);
    };
    lblMusicVolumeSel->onMouseMove = [this](int b, int s, float x, float y) {
        lblMusicVolumeSel_MouseMove(b, s, x, y);
    };
}

void frmOptions::buildChatPage(QWidget* page)
{
    QLabel* about = build::label(
        page, "", QStringLiteral("Display the following chat types when the \"All\" chat tab is selected:"),
        RectTw::fromPixels(8, 8, 380, 30), textLook());
    about->setWordWrap(true);
    const char* kinds[kChatTypes] = {"Broadcast", "Map",     "Private Messages",           "Guild", "Admin", "Action",
                                     "Logging",   "Trading", "Guild Area Capture Messages"};
    for (int i = 0; i < kChatTypes; ++i) {
        // The nine kinds fill two columns: the first five in column 0, the rest from row 0 of
        // column 1. Trading, index 7, goes to x 200, y 88.
        const int column = i < 5 ? 0 : 1;
        const int row = i < 5 ? i : i - 5;
        chkChatType[std::size_t(i)] =
            dressCheck(build::checkBox(page, {"chkChatType", i}, QString::fromLatin1(kinds[i]),
                                       RectTw::fromPixels(8 + column * 192, 46 + row * kRow, 188, 18)));
    }
}

void frmOptions::Form_Load()
{
    // Choosing the first page hides the three others, which all start visible.
    lblOptions_Click(0);
    // MustRelog starts clear; only a click on the scrolling box sets it.
    MustRelog = false;
}

// Only a close by the user restores the volume; other unload modes leave it as it is.
void frmOptions::Form_QueryUnload(int&, int unloadMode)
{
    // The close box discards like Cancel: a volume tried on the bar is undone.
    if (unloadMode == platform::UnloadByUser)
        restorePlayingVolume();
}

// ---- Filling and reading the controls --------------------------------------------------------------------

void frmOptions::fillCheck(platform::CheckBox* box, std::uint8_t value)
{
    // A stored 2 shows unticked and is kept, so reading gives 2 back unless the player clicks the
    // box; 0 and 1 show as they are.
    box->setValue(value == 1 ? 1 : 0);
    if (value > 1)
        kept_[box] = value;
}

void frmOptions::fillOption(const std::array<platform::OptionButton*, 2>& group, std::uint8_t value)
{
    // 0 selects the first button and 1 the second. A higher value changes neither button and is
    // kept under the first one.
    if (value < group.size())
        group[value]->setValue(true);
    else
        kept_[group[0]] = value;
}

std::uint8_t frmOptions::readCheck(const platform::CheckBox* box) const
{
    const auto found = kept_.find(box);
    // A kept value wins over what the box shows.
    return found != kept_.end() ? found->second : static_cast<std::uint8_t>(box->Value());
}

std::uint8_t frmOptions::readOption(const std::array<platform::OptionButton*, 2>& group) const
{
    const auto found = kept_.find(group[0]);
    if (found != kept_.end())
        return found->second;
    // Without a kept value, a chosen first button reads 0 and anything else reads 1, including
    // neither button chosen.
    return group[0]->Value() ? 0 : 1;
}

// ---- Pages -----------------------------------------------------------------------------------------------

void frmOptions::lblOptions_Click(int index)
{
    if (index < 0 || index >= kPages)
        return;
    // The tab's background tells whether it is already chosen, so clicking the chosen tab again
    // does nothing.
    if (lblOptions[std::size_t(index)]->palette().color(QPalette::Window) == kSelectedTab)
        return;
    for (int i = 0; i < kPages; ++i) {
        const bool chosen = i == index;
        // The chosen tab takes the page colour and the others the darker one; only the chosen page
        // shows.
        setColours(lblOptions[std::size_t(i)], chosen ? kSelectedTab : kOtherTab,
                   chosen ? platform::qbColor(0) : platform::qbColor(8));
        picOptions[std::size_t(i)]->setVisible(chosen);
    }
}

// ---- Render bar ------------------------------------------------------------------------------------------

void frmOptions::SnapRenderTab(float xTw)
{
    // Steps run from 0 to 7, and the step is the first end the pointer does not pass. x 1000
    // passes 250, 550 and 850 but not 1150, giving step 3; exactly 250 stays at step 0; anything
    // past 2027 gives step 7, so kKnobLeftTw and kDelays are read up to index 7.
    std::size_t step = 0;
    while (step < kStepEnds.size() && xTw > float(kStepEnds[step]))
        ++step;
    platform::moveTw(imgRenderValue, kKnobLeftTw[step], 0);
    setFPSDelay(kDelays[step]);
}

void frmOptions::setFPSDelay(std::int32_t delay)
{
    DialogFPSDelay = delay;
    // The knob follows the stored delay.
    SetRenderTabPosition(delay);
}

void frmOptions::SetRenderTabPosition(std::int32_t delay)
{
    // A delay that matches no step leaves the knob where it was, at first the design's 1000 twips.
    // A delay listed twice ends at the later step.
    for (std::size_t step = 0; step < kDelays.size(); ++step)
        if (kDelays[step] == delay)
            platform::moveTw(imgRenderValue, kKnobLeftTw[step], 0);
}

void frmOptions::imgRenderBar_MouseDown(int, int, float x, float)
{
    SnapRenderTab(x);
}

void frmOptions::imgRenderBar_MouseMove(int button, int, float x, float)
{
    // Bit 1 is the left button, so a drag snaps only while it is held.
    if (button & 1)
        SnapRenderTab(x);
}

void frmOptions::lblResetDefault_Click()
{
    // 1000 twips falls in step 3, the design's knob place.
    SnapRenderTab(1000);
}

// ---- Volume bar ------------------------------------------------------------------------------------------

void frmOptions::setMusicVolume(std::uint8_t volume)
{
    DialogMusicVolume = volume;
    // A volume of 50 on a ScaleWidth of 200 gives a fill 100 wide. The clamp turns any volume
    // above 100 into the full bar.
    const int width = int(platform::roundHalfEven(volume / 100.0 * picMusicVolumeBorder->ScaleWidth()));
    lblMusicVolumeSel->resize(std::clamp(width, 0, picMusicVolumeBorder->ScaleWidth()), lblMusicVolumeSel->height());
}

void frmOptions::setFillWidth(float x)
{
    // A fill cannot be narrower than nothing or wider than its bar; a drag past either end is the end.
    const int width = int(platform::roundHalfEven(x));
    lblMusicVolumeSel->resize(std::clamp(width, 0, picMusicVolumeBorder->ScaleWidth()), lblMusicVolumeSel->height());
}

void frmOptions::volumeUpdate()
{
    // The volume is the fill's share of the bar: 101 of 200 gives 50.5, rounded half to even to
    // 50. The clamp keeps the result within 0 to 100.
    const double share = double(lblMusicVolumeSel->width()) / double(picMusicVolumeBorder->ScaleWidth()) * 100.0;
    DialogMusicVolume = static_cast<std::int16_t>(std::clamp(platform::roundHalfEven(share), 0.0, 100.0));
    // Heard at once while a track plays; a fading track keeps its fade.
    if (MusicPlaying && !fadeRunning())
        SetMusicVolume(DialogMusicVolume);
}

void frmOptions::picMusicVolumeBorder_MouseMove(int button, int, float x, float)
{
    // Every move over the bar records its x, button or not. The fill covers the bar's left part
    // and takes presses there itself, and its handlers use this x instead of their own.
    LastVolumeX = static_cast<std::int32_t>(platform::roundHalfEven(x));
    if (button & 1) {
        setFillWidth(x);
        volumeUpdate();
    }
}

void frmOptions::picMusicVolumeBorder_MouseDown(int, int, float x, float)
{
    setFillWidth(x);
    volumeUpdate();
}

void frmOptions::lblMusicVolumeSel_MouseDown(int, int, float, float)
{
    // Pressing the fill sets the width from the last x the bar saw, not from the point pressed on
    // the fill.
    setFillWidth(float(LastVolumeX));
    volumeUpdate();
}

void frmOptions::lblMusicVolumeSel_MouseMove(int button, int, float, float)
{
    if (button & 1) {
        setFillWidth(float(LastVolumeX));
        volumeUpdate();
    }
}

void frmOptions::restorePlayingVolume()
{
    // Puts back the stored MusicVolume, undoing any trial on the volume bar; a fading track is
    // left to its fade.
    if (MusicPlaying && !fadeRunning())
        SetMusicVolume(MusicVolume);
}

// ---- Commands --------------------------------------------------------------------------------------------

void frmOptions::chkScrollMaps_Click()
{
    // Turning scrolling maps on or off makes Ok ask about a restart.
    MustRelog = true;
}

void frmOptions::cmdResetWindows_Click()
{
    platform::forms::get<frmMainVelmora>().ResetWindows();
}

void frmOptions::cmdClearChat_Click()
{
    // Every chat box of the game window is emptied.
    for (platform::RichTextBox* chat : platform::forms::get<frmMainVelmora>().txtChat)
        chat->clearText();
}

void frmOptions::cmdWebsite_Click()
{
    OpenWebPage(WebSiteAddress);
}

void frmOptions::cmdOptionsCancel_Click()
{
    // Nothing is applied: the globals keep their values, and only the heard volume goes back.
    restorePlayingVolume();
    platform::unloadForm(this);
}

void frmOptions::cmdOptionsOk_Click()
{
    if (MustRelog) {
        const auto answer = platform::MsgBox(
            QStringLiteral("Some changes may require that you restart the game client to take effect."),
            platform::MsgButtons::OkCancel, platform::MsgIcon::None, QStringLiteral("Velmora"));
        // Cancel in the question leaves the dialog open with nothing applied.
        if (answer == platform::MsgResult::Cancel)
            return;
    }
    // Applying comes before unloading because it reads the dialog's controls.
    ApplyOptionsFromDialog();
    platform::unloadForm(this);
}

// ---- Module procedures -----------------------------------------------------------------------------------

void LoadOptionsIntoDialog()
{
    // Every control is filled from the globals before the modal show.
    auto& f = platform::forms::get<frmOptions>();
    f.fillCheck(f.chkShowNames, Names);
    f.fillCheck(f.chkFPS, ShowFPS);
    f.fillCheck(f.chkGuildHPMPbars, hideGuildBars);
    f.fillCheck(f.chkHideDamage, HideDamage);
    f.fillOption(f.optMessage, MsgDisplay);
    f.fillOption(f.optInvStyle, InvStyle);
    f.fillCheck(f.chkFullScreen, ChatWindow);
    f.fillOption(f.optSFX, PlaySFX);
    f.fillOption(f.optMusic, PlayMusicOption);
    // This also sets DialogMusicVolume, so Ok without touching the bar keeps the volume. The fade
    // level starts from the same value.
    f.setMusicVolume(MusicVolume);
    MusicFadeLevel = MusicVolume;
    f.fillOption(f.optShowBroadcast, ShowBroadcast);
    f.fillOption(f.optGFXType, GraphicsType);
    // DialogFPSDelay starts from FPSDelay, so Ok without touching the bar keeps the delay.
    f.setFPSDelay(FPSDelay);
    f.fillCheck(f.chkSwearFilter, SwearFilter);
    f.fillCheck(f.chkHideDeadBodies, DBodies);
    f.fillCheck(f.chkNoFootprints, NoFootprints);
    f.fillCheck(f.chkHideMapOwnerTags, HideMapOwnerTags);
    f.fillCheck(f.chkScrollMaps, ScrlMaps);
    f.fillOption(f.optEquipDur, EquipDur);
    for (int i = 0; i < frmOptions::kChatTypes; ++i)
        f.fillCheck(f.chkChatType[std::size_t(i)], ChatFilter[std::size_t(i)]);
    // Filling the scrolling box with a tick raised its Click: that is no change of the player's.
    f.setMustRelog(false);
    f.showModal();
}

void ApplyOptionsFromDialog()
{
    const auto& f = platform::forms::get<frmOptions>();
    // The old value is kept for comparison after saving: the music is switched only when this
    // option changed.
    const std::uint8_t musicBefore = PlayMusicOption;

    Names = f.readCheck(f.chkShowNames);
    ShowFPS = f.readCheck(f.chkFPS);
    hideGuildBars = f.readCheck(f.chkGuildHPMPbars);
    ChatWindow = f.readCheck(f.chkFullScreen);
    PlaySFX = f.readOption(f.optSFX);
    PlayMusicOption = f.readOption(f.optMusic);
    // The fade level follows the new volume, so the next fade starts from it.
    MusicVolume = f.getMusicVolume();
    MusicFadeLevel = MusicVolume;
    HideDamage = f.readCheck(f.chkHideDamage);
    SwearFilter = f.readCheck(f.chkSwearFilter);
    DBodies = f.readCheck(f.chkHideDeadBodies);
    NoFootprints = f.readCheck(f.chkNoFootprints);
    HideMapOwnerTags = f.readCheck(f.chkHideMapOwnerTags);
    // This writes ScrlMapsNext and leaves ScrlMaps as it was.
    ScrlMapsNext = f.readCheck(f.chkScrollMaps);
    EquipDur = f.readOption(f.optEquipDur);
    // The chat boxes take their width from the game window's own layout.
    LayoutGameWindow();
    MsgDisplay = f.readOption(f.optMessage);

    auto& game = platform::forms::get<frmMainVelmora>();
    // A stored inventory style the pair cannot show leaves InvStyle unchanged and closes no panel.
    if (!f.keepsStoredValue(f.optInvStyle[0])) {
        InvStyle = f.readOption(f.optInvStyle);
        // One inventory panel at a time: the one of the other style closes.
        platform::PictureBox* other = InvStyle == 0 ? game.picInvText : game.picInv;
        if (!other->isHidden())
            other->hide();
    }
    ShowBroadcast = f.readOption(f.optShowBroadcast);
    // GraphicsType is written as 0, whatever optGFXType shows.
    GraphicsType = 0;
    // DialogFPSDelay is narrowed to FPSDelay's byte type.
    FPSDelay = static_cast<std::uint8_t>(f.getFPSDelay());
    for (int j = 0; j < frmOptions::kChatTypes; ++j)
        ChatFilter[std::size_t(j)] = f.readCheck(f.chkChatType[std::size_t(j)]);
    // Saving happens after every value is read and before the music is switched.
    SaveOptions();

    // "No" fades the map's music out; "Yes" brings it back.
    if (PlayMusicOption != musicBefore)
        PlayMapMusic();
}

} // namespace velmora
