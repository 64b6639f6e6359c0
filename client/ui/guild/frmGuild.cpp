/*
 * Builds and drives the guild window. Five full-size panels share the form, and showPanel shows
 * one of main, members, bank or shop at a time. Tab captions are control arrays; element i of each
 * array sits on the i-th panel that links to that tab. A click on a member seat checks the
 * player's rank, highlights the seat with SelColor, fills the member info frame and records the
 * seat in GuildSeatSelection. Promote, demote, remove and the MOTD right then read that selection.
 * Bank and shop actions call the shared send and fill functions.
 */
#include "client/ui/guild/frmGuild.h"

#include "client/net/modSocialRequests.h"
#include "client/records/GuildRanks.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/guild/GuildLooks.h"
#include "client/ui/guild/frmGCAList.h"
#include "client/ui/guild/frmGuildDeposit.h"
#include "client/ui/guild/frmGuildNewFounder.h"
#include "client/ui/guild/frmGuildNewMOTD.h"
#include "client/ui/guild/frmGuildSellItem.h"
#include "client/ui/guild/modGuild.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <QPainter>
#include <QSignalBlocker>
#include <cmath>

namespace velmora {

namespace {

using platform::ClickLabel;
using platform::PictureBox;
using platform::placeTw;

// Seats start in the system window colours. A seat counts as selected exactly when its BackColor
// equals SelColor, and as unselected when it equals kUnselectedBack.
constexpr std::uint32_t kUnselectedBack = platform::kSystemWindow;
constexpr std::uint32_t kUnselectedFore = platform::kSystemWindowText;
// Member rows stand this many twips less than their height apart, so neighbouring rows overlap.
constexpr int kRowOverlapTw = 20;
// The online marks are pictures of 12 x 14 pixels, two pixels below the top of their row.
constexpr platform::RectTw kMark = platform::RectTw::fromPixels(0, 2, 12, 14);

// Light text on the panels' dark backgrounds; label buttons look clickable.
const QColor kText(230, 220, 190);
const QColor kLink(255, 215, 110);
const QColor kDim(200, 196, 184); // the current panel's own tab and the tabs without a guild: plain, not underlined

// A caption that only shows text, in its ink in every state.
platform::build::TextLook caption(const QColor& colour = kText)
{
    return guild_look::captionLook({.ink = platform::steady(colour)});
}

// A label that works as a button: link ink, underlined (the builder gives it the hand pointer).
platform::build::TextLook link(const QWidget* parent, const QColor& colour = kLink)
{
    // The link starts from the parent's font, so its size matches the panel's text; only the
    // underline is added.
    QFont f = parent->font();
    f.setUnderline(true);
    return {.font = f, .ink = platform::steady(colour)};
}

// The seat tax label at its place (x, y) in twips: grey on the seats' window colour, so the strip of name and tax
// reads as one row.
ClickLabel* seatTaxLabel(QWidget* parent, const char* name, int x, int y)
{
    // The tax label keeps the unselected back colour, so it does not change when its seat is
    // selected.
    platform::build::TextLook look = caption(QColor(0x60, 0x60, 0x60));
    look.ink.back = platform::colorFromOle(kUnselectedBack);
    return platform::build::clickLabel(parent, name, QStringLiteral("100%"), {x, y, 495, 255}, look);
}

// The box shows the window's picture of its own name.
PictureBox* withOwnPicture(PictureBox* p)
{
    // The picture is looked up by the box's object name, read as Latin-1.
    p->setPicture(LoadWindowPicture("frmGuild", p->objectName().toLatin1().constData()));
    return p;
}

// The no-drop pointer, or the hand of a label that works as a button.
void setPointer(QWidget* w, int pointer)
{
    platform::setMousePointer(w, pointer);
    // Every pointer other than no-drop is replaced by the hand cursor, so passing 0 gives the
    // hand.
    if (pointer != platform::PointerNoDrop)
        w->setCursor(Qt::PointingHandCursor);
}

// The tab captions of one panel: element `index` of each named label array, at its tab's place.
struct TabPlace {
    platform::ControlArray<ClickLabel>* array;
    const char* name;
    const char* caption;
    int x;
    int y;
};

// Applies a control state of the selection table: -1 leaves the control as it was.
void applyShown(QWidget* w, int shown)
{
    // Example: 0 hides the control, 1 shows it, and -1 leaves its visibility unchanged.
    if (shown >= 0)
        w->setVisible(shown != 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Seat labels and right marks

SeatLabel::SeatLabel(QWidget* parent) : ClickLabel(parent)
{
    // Plain text format, so names show exactly as they are and are never read as markup.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    // Every seat starts unselected, in the colours that seat_Click compares against.
    setColors(kUnselectedBack, kUnselectedFore);
}

void SeatLabel::setColors(std::uint32_t back, std::uint32_t fore)
{
    // BackColor keeps the OLE colour value for those comparisons, while the ink receives the
    // converted QColor.
    BackColor = back;
    platform::setInk(this,
                     {.fore = platform::colorFromOle(fore), .back = platform::colorFromOle(back), .steady = true});
}

RightMark::RightMark(QWidget* parent)
    : ClickLabel(parent), ticked_(platform::opaqueImage(LoadWindowPicture("frmGuild", "picRightTicked"))),
      empty_(platform::opaqueImage(LoadWindowPicture("frmGuild", "picRightEmpty")))
{
    // The caption is expected to be a single character, and the paint below reads it.
    setFont(QFont(QStringLiteral("WingDings")));
}

void RightMark::paintEvent(QPaintEvent*)
{
    const QString caption = text();
    // Only a one-character caption whose code is CP-1252 254 or 168 is painted, as the ticked or
    // the empty picture. Any other caption draws nothing, not even its text.
    if (caption.size() != 1)
        return;
    const char16_t code = caption.at(0).unicode();
    const bool ticked = code == platform::cp1252ToUnicode(254);
    if (!ticked && code != platform::cp1252ToUnicode(168))
        return;
    QPainter painter(this);
    // The image is drawn at its own size from the label's top-left corner.
    painter.drawImage(0, 0, ticked ? ticked_ : empty_);
}

// ---------------------------------------------------------------------------------------------------
// Layout

frmGuild::frmGuild()
{
    namespace build = platform::build;
    build::window(this, "frmGuild", QStringLiteral("Velmora (Guild Menu)"), 7920, 6210,
                  platform::designFont("Arial", 12));

    // Every panel covers the whole form, so hiding the others and showing one switches tabs.
    constexpr platform::RectTw kPanel{0, 0, 7935, 6255};
    picMain = withOwnPicture(build::picture(this, "picMain", kPanel, {.visible = false}));
    picBank = withOwnPicture(build::picture(this, "picBank", kPanel, {.visible = false}));
    picShop = withOwnPicture(build::picture(this, "picShop", kPanel, {.visible = false}));
    picGuildNone = withOwnPicture(build::picture(this, "picGuildNone", kPanel, {.visible = false}));
    picMembers = withOwnPicture(build::picture(this, "picMembers", kPanel, {.visible = false}));

    // Tab rows: element i of an array sits on the i-th panel that shows it.
    const TabPlace tabs[] = {
        {&lblMain, "lblMain", "Main", 120, 120},
        {&lblMembers, "lblMembers", "Members", 2040, 120},
        {&lblBank, "lblBank", "Bank", 4080, 120},
        {&lblShop, "lblShop", "Shop", 6000, 120},
    };
    // Example: on picBank, Main is lblMain element 1, Members is lblMembers element 1, Bank is the
    // panel's own plain caption, and Shop is lblShop element 2.
    const std::pair<PictureBox*, std::vector<int>> owners[] = {
        // panel, then for Main, Members, Bank, Shop the element it holds (-1: the panel's own plain caption)
        {picMain, {-1, 0, 1, 1}},
        {picMembers, {0, -1, 0, 0}},
        {picBank, {1, 1, -1, 2}},
        {picShop, {2, 2, 2, -1}},
    };
    for (const auto& [owner, elements] : owners) {
        for (std::size_t t = 0; t < 4; ++t) {
            const TabPlace& tab = tabs[t];
            if (elements[t] < 0) {
                // The current panel's own tab is a dim plain caption that belongs to no array and
                // reacts to nothing.
                build::clickLabel(owner, "lblTabHere", QString::fromLatin1(tab.caption), {tab.x, tab.y, 1335, 375},
                                  caption(kDim));
                continue;
            }
            ClickLabel* l = build::clickLabel(owner, tab.name, QString::fromLatin1(tab.caption),
                                              {tab.x, tab.y, 1335, 375}, link(owner));
            tab.array->add(elements[t], l);
        }
    }
    // Every lblMain element, on whichever panel, sets its index property and calls lblMain_Click.
    lblMain.setWiring([this](ClickLabel& l, int i) {
        l.setProperty("index", i);
        l.onClick = [this] { lblMain_Click(); };
    });
    lblMembers.setWiring([this](ClickLabel& l, int i) {
        l.setProperty("index", i);
        l.onClick = [this] { lblMembers_Click(); };
    });
    lblBank.setWiring([this](ClickLabel& l, int i) {
        l.setProperty("index", i);
        l.onClick = [this] { lblBank_Click(); };
    });
    lblShop.setWiring([this](ClickLabel& l, int i) {
        l.setProperty("index", i);
        l.onClick = [this] { lblShop_Click(); };
    });
    const PictureBox* closeOwners[] = {picMain, picBank, picMembers, picShop, picGuildNone};
    // lblClose element i sits on closeOwners[i], and each one unloads the form.
    for (int i = 0; i < 5; ++i)
        lblClose.add(i, build::clickLabel(const_cast<PictureBox*>(closeOwners[i]), "lblClose", QStringLiteral("Close"),
                                          {6480, 5880, 1335, 255}, link(const_cast<PictureBox*>(closeOwners[i]))));
    lblClose.setWiring([this](ClickLabel& l, int i) {
        l.setProperty("index", i);
        l.onClick = [this] { lblClose_Click(); };
    });

    // The panel without a guild.
    build::clickLabel(picGuildNone, "lblNoGuild", QStringLiteral("You are not in a guild!"), {1440, 2400, 5040, 375},
                      caption());
    // The tabs on the no-guild panel are disabled copies with the no-drop pointer and belong to no
    // array.
    for (const TabPlace& tab : tabs) {
        ClickLabel* l = build::clickLabel(picGuildNone, "lblTabNone", QString::fromLatin1(tab.caption),
                                          {tab.x, tab.y, 1335, 375}, caption(kDim));
        l->setEnabled(false);
        setPointer(l, platform::PointerNoDrop);
    }

    // Main panel.
    lblGuildName =
        build::clickLabel(picMain, "lblGuildName", QStringLiteral("Guild Name"), {360, 600, 7215, 375}, caption());
    // The guild name uses a bold 18-pixel copy of its label's font.
    QFont big = lblGuildName->font();
    big.setBold(true);
    big.setPixelSize(18);
    lblGuildName->setFont(big);
    lblGuildHyph =
        build::clickLabel(picMain, "lblGuildHyph", QStringLiteral("Hyph"), {360, 1080, 3000, 255}, caption());
    build::clickLabel(picMain, "Label18", QStringLiteral("Level:"), {360, 1440, 720, 255}, caption());
    lblGuildLevel =
        build::clickLabel(picMain, "lblGuildLevel", QStringLiteral("1"), {1080, 1440, 2000, 255}, caption());
    build::clickLabel(picMain, "Label19", QStringLiteral("Exp:"), {360, 1740, 720, 255}, caption());
    lblGuildExp = build::clickLabel(picMain, "lblGuildExp", QStringLiteral("0"), {1080, 1740, 6495, 255}, caption());
    picExpOut = build::picture(picMain, "picExpOut", {360, 2040, 6615, 135}, {.back = QColor(255, 255, 255)});
    picExpIn = build::picture(picExpOut, "picExpIn", {0, 0, 0, 135}, {.back = QColor(0, 0, 192)});
    build::clickLabel(picMain, "Label20", QStringLiteral("MOTD:"), {360, 2340, 1200, 255}, caption());
    txtGuildMOTD = build::textArea(picMain, "txtGuildMOTD", {360, 2640, 7215, 1335}, {.verticalScrollBar = false});
    // The box is locked because the message is only shown here; Change opens frmGuildNewMOTD to
    // edit it.
    txtGuildMOTD->setLocked(true);
    txtGuildMOTD->setText(QStringLiteral("Guild message of the day."));
    lblSetGuildMOTD =
        build::clickLabel(picMain, "lblSetGuildMOTD", QStringLiteral("Change"), {5040, 3960, 1095, 255}, link(picMain));
    lblrefreshMOTD =
        build::clickLabel(picMain, "lblrefreshMOTD", QStringLiteral("Refresh"), {6360, 3960, 1095, 255}, link(picMain));
    lblInvite =
        build::clickLabel(picMain, "lblInvite", QStringLiteral("Invite Player:"), {600, 4560, 1620, 285}, caption());
    txtNewPlayer = build::textBox(picMain, "txtNewPlayer", {2280, 4560, 4095, 315}, {.maxLength = 20});
    lblInvitePlayer =
        build::clickLabel(picMain, "lblInvitePlayer", QStringLiteral("Ok"), {6360, 4560, 735, 285}, link(picMain));
    lblQuitGuild =
        build::clickLabel(picMain, "lblQuitGuild", QStringLiteral("Quit Guild"), {120, 5760, 1695, 285}, link(picMain));
    cmdViewGCAList = build::clickLabel(picMain, "cmdViewGCAList", QStringLiteral("View Capture Areas"),
                                       {2400, 5760, 2535, 285}, link(picMain));
    build::clickLabel(picMain, "lblNew", QStringLiteral("*NEW*"), {4980, 5760, 840, 285}, caption(QColor(255, 96, 96)));

    lblSetGuildMOTD->onClick = [this] { lblSetGuildMOTD_Click(); };
    lblrefreshMOTD->onClick = [this] { lblrefreshMOTD_Click(); };
    lblInvitePlayer->onClick = [this] { lblInvitePlayer_Click(); };
    // Return, Enter or key code 13 in the name box sends the invite, as Ok does.
    txtNewPlayer->onKeyUp = [this](int& keyCode, int) { txtNewPlayer_KeyUp(keyCode); };
    lblQuitGuild->onClick = [this] { lblQuitGuild_Click(); };
    cmdViewGCAList->onClick = [this] { cmdViewGCAList_Click(); };

    // Member panel.
    // Each heading ends where the first row of its rank begins.
    const std::pair<const char*, std::array<int, 3>> headings[] = {
        {"Leader", {120, 600, 240}},     {"ExpTax", {2760, 600, 240}}, {"General", {120, 1095, 225}},
        {"Commander", {120, 1680, 240}}, {"Member", {120, 2520, 240}}, {"Trainee", {4320, 4080, 240}},
    };
    // Each entry gives a caption, then x, y and height in twips; the width is 1455 for all of
    // them.
    for (const auto& [heading, at] : headings)
        build::clickLabel(picMembers, "lblHeading", QString::fromLatin1(heading), {at[0], at[1], 1455, at[2]},
                          caption());

    // Hidden pattern pictures for the online and offline marks, sized from kMark.
    picOnline =
        withOwnPicture(build::picture(picMembers, "picOnline", {0, 0, kMark.width, kMark.height}, {.visible = false}));
    picOffline =
        withOwnPicture(build::picture(picMembers, "picOffline", {0, 0, kMark.width, kMark.height}, {.visible = false}));

    const auto taxLabel = [](QWidget* parent, const char* name, int x, int y) {
        return seatTaxLabel(parent, name, x, y);
    };
    const auto seat = [](QWidget* parent, const char* name, int x, int y, int w) {
        auto* l = new SeatLabel(parent);
        l->setText(QStringLiteral("Name"));
        build::place(l, name, {x, y, w, 255});
        return l;
    };
    const auto mark = [](QWidget* parent, const char* name, int x, int y) {
        // Each mark sits kMark.top below its row's y, at kMark's size, and starts hidden.
        return build::picture(parent, name, {x, y + kMark.top, kMark.width, kMark.height}, {.visible = false});
    };
    lblGuildFounder = seat(picMembers, "lblGuildFounder", 720, 840, 2175);
    lblGuildFounderTax = taxLabel(picMembers, "lblGuildFounderTax", 2880, 840);
    imgFounderOnline = mark(picMembers, "imgFounderOnline", 480, 840);
    // There is one general seat, two commander seats and five trainee seats, each 240 twips below
    // the one before. Member rows start as a single element and LoadIt loads the rest.
    lblGuildGeneral.add(0, seat(picMembers, "lblGuildGeneral", 720, 1320, 2175));
    lblGuildGeneralTax.add(0, taxLabel(picMembers, "lblGuildGeneralTax", 2880, 1320));
    imgGeneralOnline.add(0, mark(picMembers, "imgGeneralOnline", 480, 1320));
    for (int i = 0; i < 2; ++i) {
        lblGuildCommander.add(i, seat(picMembers, "lblGuildCommander", 720, 1920 + 240 * i, 2175));
        lblGuildCommanderTax.add(i, taxLabel(picMembers, "lblGuildCommanderTax", 2880, 1920 + 240 * i));
        imgCommanderOnline.add(i, mark(picMembers, "imgCommanderOnline", 480, 1920 + 240 * i));
    }
    for (int i = 0; i < 5; ++i) {
        lblGuildTrainee.add(i, seat(picMembers, "lblGuildTrainee", 4680, 4320 + 240 * i, 2175));
        lblGuildTraineeTax.add(i, taxLabel(picMembers, "lblGuildTraineeTax", 6840, 4320 + 240 * i));
        imgTraineeOnline.add(i, mark(picMembers, "imgTraineeOnline", 4440, 4320 + 240 * i));
    }

    // Member rows scroll inside picMembersBox, which moves within this border frame; scrlMembers
    // moves it.
    picMembersBoxBorder = build::picture(picMembers, "picMembersBoxBorder", {360, 2760, 3375, 3135},
                                         {.back = platform::colorFromOle(kUnselectedBack)});
    picMembersBox = build::picture(picMembersBoxBorder, "picMembersBox", {0, 0, 3375, 3135},
                                   {.back = platform::colorFromOle(kUnselectedBack)});
    lblGuildMember.add(0, seat(picMembersBox, "lblGuildMember", 330, 0, 2175));
    lblGuildMemberTax.add(0, seatTaxLabel(picMembersBox, "lblGuildMemberTax", 2490, 0));
    auto* motd0 = new RightMark(picMembersBox);
    build::place(motd0, "lblGuildMemberMOTD", {3000, 0, 255, 255});
    lblGuildMemberMOTD.add(0, motd0);
    imgMemberOnline.add(0, mark(picMembersBox, "imgMemberOnline", 90, 0));
    // Factories for member elements loaded later make each name, tax label and MOTD mark the same
    // kind of control as element 0.
    lblGuildMember.setFactory([](QWidget* parent) { return new SeatLabel(parent); });
    lblGuildMemberTax.setFactory([](QWidget* parent) { return seatTaxLabel(parent, "lblGuildMemberTax", 0, 0); });
    lblGuildMemberMOTD.setFactory([](QWidget* parent) { return new RightMark(parent); });
    // The range set here is replaced by SizeMemberList before the panel is used.
    scrlMembers = build::scrollBar(picMembers, "scrlMembers", {3720, 2760, 255, 3135},
                                   {.max = 150, .largeStep = 2, .orientation = Qt::Vertical});
    scrlMembers->onChange = [this] { scrlMembers_Change(); };

    // The tax labels start where the name labels end: they stay in front, so no tax is covered.
    for (const auto* taxes : {&lblGuildGeneralTax, &lblGuildCommanderTax, &lblGuildMemberTax, &lblGuildTraineeTax})
        for (int i : taxes->indexes())
            (*taxes)[i].QWidget::raise();
    // The founder's tax label is a single control and is raised on its own.
    lblGuildFounderTax->QWidget::raise();

    // Elements made at run time carry their array's name and Index like the design's.
    const auto named = [](auto& array, const char* name) {
        array.setWiring([name](auto& c, int i) {
            c.setObjectName(QString::fromLatin1(name));
            c.setProperty("index", i);
        });
    };
    // Marks, tax labels and MOTD marks only get their name and index. The seat arrays get theirs
    // below, together with a click handler.
    named(imgMemberOnline, "imgMemberOnline");
    named(imgGeneralOnline, "imgGeneralOnline");
    named(imgCommanderOnline, "imgCommanderOnline");
    named(imgTraineeOnline, "imgTraineeOnline");
    named(lblGuildGeneralTax, "lblGuildGeneralTax");
    named(lblGuildCommanderTax, "lblGuildCommanderTax");
    named(lblGuildTraineeTax, "lblGuildTraineeTax");
    named(lblGuildMemberTax, "lblGuildMemberTax");
    named(lblGuildMemberMOTD, "lblGuildMemberMOTD");

    // Seat clicks pass the element index and a rank number: trainee 0, member 1, commander 2,
    // general 3, and GuildRankFounder for the founder. seatLabel switches on the same numbers.
    lblGuildFounder->onClick = [this] { seat_Click(0, GuildRankFounder); };
    lblGuildGeneral.setWiring([this](SeatLabel& l, int i) {
        l.setObjectName(QStringLiteral("lblGuildGeneral"));
        l.setProperty("index", i);
        l.onClick = [this, i] { seat_Click(i, 3); };
    });
    lblGuildCommander.setWiring([this](SeatLabel& l, int i) {
        l.setObjectName(QStringLiteral("lblGuildCommander"));
        l.setProperty("index", i);
        l.onClick = [this, i] { seat_Click(i, 2); };
    });
    lblGuildMember.setWiring([this](SeatLabel& l, int i) {
        l.setObjectName(QStringLiteral("lblGuildMember"));
        l.setProperty("index", i);
        l.onClick = [this, i] { seat_Click(i, 1); };
    });
    lblGuildTrainee.setWiring([this](SeatLabel& l, int i) {
        l.setObjectName(QStringLiteral("lblGuildTrainee"));
        l.setProperty("index", i);
        l.onClick = [this, i] { seat_Click(i, 0); };
    });

    frmMemberInfo = build::frame(picMembers, "frmMemberInfo", QStringLiteral("Member Info"), {4680, 840, 2535, 3015});
    frmMemberInfo->setAutoFillBackground(true);
    // The info frame stays hidden until a seat is selected.
    frmMemberInfo->hide();
    build::clickLabel(frmMemberInfo, "Label5", QStringLiteral("Name:"), {120, 480, 600, 255}, caption(Qt::black));
    lblMemberName =
        build::clickLabel(frmMemberInfo, "lblMemberName", QString(), {720, 480, 1695, 255}, caption(Qt::black));
    picSetExp = build::picture(frmMemberInfo, "picSetExp", {120, 840, 2295, 855},
                               {.back = platform::colorFromOle(platform::kSystemButtonFace)});
    build::clickLabel(picSetExp, "Label6", QStringLiteral("Exp Tax:"), {0, 0, 1000, 255}, caption(Qt::black));
    lblTax = build::clickLabel(picSetExp, "lblTax", QString(), {1080, 0, 1200, 255}, caption(Qt::black));
    // The range 0..1000 is in tenths of a per cent: 125 shows as 12.5 %, and cmdUpdateMember_Click
    // sends it as 125 / 10.0.
    scrlTax = build::scrollBar(picSetExp, "scrlTax", {0, 270, 2295, 255}, {.max = 1000, .largeStep = 10});
    cmdUpdateMember = build::button(picSetExp, "cmdUpdateMember", QStringLiteral("Update"), {600, 555, 1095, 300});
    chkMemberMOTD =
        build::checkBox(frmMemberInfo, "chkMemberMOTD", QStringLiteral("Can change MOTD"), {240, 1800, 2175, 375});
    // The member window is light: its links are dark blue.
    const platform::build::TextLook memberLink = link(frmMemberInfo, QColor(0, 0, 160));
    lblGuildPromote = build::clickLabel(frmMemberInfo, "lblGuildPromote", QStringLiteral("Promote"),
                                        {240, 2280, 1005, 255}, memberLink);
    lblGuildRemove = build::clickLabel(frmMemberInfo, "lblGuildRemove", QStringLiteral("Remove"),
                                       {1320, 2280, 1005, 255}, memberLink);
    lblGuildDemote = build::clickLabel(frmMemberInfo, "lblGuildDemote", QStringLiteral("Demote"),
                                       {240, 2640, 1005, 255}, memberLink);
    // The bar holds the tax in tenths of a per cent.
    build::showValueIn(lblTax, scrlTax, [](int tenths) { return platform::toUnicode(GuildTaxText(tenths / 10.0)); });
    cmdUpdateMember->onClick = [this] { cmdUpdateMember_Click(); };
    // The person's click (the box's state is already the new one): the value set from code is silenced.
    chkMemberMOTD->onClick = [this] { chkMemberMOTD_MouseUp(); };
    lblGuildPromote->onClick = [this] { lblGuildPromote_Click(); };
    lblGuildRemove->onClick = [this] { lblGuildRemove_Click(); };
    lblGuildDemote->onClick = [this] { lblGuildDemote_Click(); };
    // A 500 ms timer enables the MOTD box again after a click; see tmrMemberMOTD_Timer.
    tmrMemberMOTD = new platform::Timer(this, 500, false);
    tmrMemberMOTD->onTick = [this] { tmrMemberMOTD_Timer(); };

    // Bank panel.
    build::clickLabel(picBank, "Label10", QStringLiteral("Guild Item Storage"), {360, 600, 3000, 255}, caption());
    lstBank = build::listBox(picBank, "lstBank", {360, 870, 5760, 2250});
    build::clickLabel(picBank, "Label11", QStringLiteral("Your Inventory"), {360, 3240, 3000, 255}, caption());
    lstInv = build::listBox(picBank, "lstInv", {360, 3510, 5760, 2250});
    lblBankStore = build::clickLabel(picBank, "lblBankStore", QStringLiteral("Store Item"), {6360, 1200, 1455, 255},
                                     link(picBank));
    lblBankTake =
        build::clickLabel(picBank, "lblBankTake", QStringLiteral("Take Item"), {6360, 1560, 1455, 255}, link(picBank));
    lblBankRefresh =
        build::clickLabel(picBank, "lblBankRefresh", QStringLiteral("Refresh"), {6360, 1920, 1455, 255}, link(picBank));
    lblBankStore->onClick = [this] { lblBankStore_Click(); };
    lblBankTake->onClick = [this] { lblBankTake_Click(); };
    lblBankRefresh->onClick = [this] { lblBankRefresh_Click(); };

    // Shop panel.
    build::clickLabel(picShop, "Label12", QStringLiteral("Guild Shop"), {360, 600, 3000, 255}, caption());
    lstGuildTrade = build::listBox(picShop, "lstGuildTrade", {360, 870, 5760, 4800});
    lblShopSell =
        build::clickLabel(picShop, "lblShopSell", QStringLiteral("Sell Item"), {6360, 1200, 1455, 255}, link(picShop));
    lblShopRemove =
        build::clickLabel(picShop, "lblShopRemove", QStringLiteral("Remove"), {6360, 1560, 1455, 255}, link(picShop));
    lblShopRefresh =
        build::clickLabel(picShop, "lblShopRefresh", QStringLiteral("Refresh"), {6360, 1920, 1455, 255}, link(picShop));
    lblShopSell->onClick = [this] { lblShopSell_Click(); };
    lblShopRemove->onClick = [this] { lblShopRemove_Click(); };
    lblShopRefresh->onClick = [this] { lblShopRefresh_Click(); };
}

void frmGuild::Form_Load()
{
    // The highlight colour of a selected seat; seat_Click and SelectSpecific compare BackColor
    // with it.
    SelColor = platform::kSystemDesktop;
}

// ---------------------------------------------------------------------------------------------------
// Preparation and tabs

void frmGuild::LoadIt()
{
    // The own rank decides which tabs and links this player gets. Member rows are built only on
    // the first call, while element 0 is the only one.
    const int own = GetGuildRankOfName(MyIndex);
    if (lblGuildMember.Count() <= 1) {
        // Rows 1..19 under row 0, each 20 twips over the one before (255-twip labels, 235 twips apart).
        const int rowTw = platform::geometryTw(&lblGuildMember[0]).height();
        const auto place = [rowTw](QWidget* now, QWidget* first, int i) {
            const QRect at = platform::geometryTw(first);
            placeTw(now, at.x(), at.y() + i * (rowTw - kRowOverlapTw), at.width(), at.height());
            now->show();
        };
        // All four member arrays load element i together, so index i always refers to the name,
        // mark, tax and MOTD mark of one row.
        for (int i = 1; i < GuildMemberSeats; ++i) {
            place(lblGuildMember.load(i), &lblGuildMember[0], i);
            lblGuildMember[i].setCursor(Qt::PointingHandCursor);
            place(imgMemberOnline.load(i), &imgMemberOnline[0], i);
            // A new online mark starts hidden, like the design's.
            imgMemberOnline[i].hide();
            place(lblGuildMemberTax.load(i), &lblGuildMemberTax[0], i);
            // The tax label is raised so it stays in front of the name label it overlaps.
            lblGuildMemberTax[i].QWidget::raise();
            place(lblGuildMemberMOTD.load(i), &lblGuildMemberMOTD[0], i);
        }
    }
    // The box height and scroll range follow the member capacity on every load.
    SizeMemberList();

    // Elements 0..2 cover the Bank and Shop tabs on every panel that has them. Commanders get them
    // disabled with the no-drop pointer; every other rank gets them enabled with the hand.
    for (int i = 0; i <= 2; ++i) {
        for (auto* tabs : {&lblBank, &lblShop}) {
            ClickLabel* l = tabs->find(i);
            if (!l)
                continue;
            l->setEnabled(own != GuildRankCommander);
            setPointer(l, own == GuildRankCommander ? platform::PointerNoDrop : 0);
        }
    }
    // Only the founder and generals see the invite controls.
    const bool inviter = own == GuildRankFounder || own == GuildRankGeneral;
    lblInvite->setVisible(inviter);
    txtNewPlayer->setVisible(inviter);
    lblInvitePlayer->setVisible(inviter);
    // The Change link shows for a player who holds the MOTD right or whose rank is commander or
    // higher.
    lblSetGuildMOTD->setVisible(CanChangeGuildMotd(MyIndex) || own >= GuildRankCommander);
    // The MOTD lock counter is reset, so the next click starts a fresh lock.
    MotdLockTicks = 0;
}

void frmGuild::SizeMemberList()
{
    // The box holds exactly the open member rows. Recomputed at every fill of the lists, so a level reached
    // while the window stays loaded shows every seat.
    const int capacity = GetGuildRankCapacity(GuildRankMember);
    const double rowTw = platform::geometryTw(&lblGuildMemberMOTD[0]).height();
    // Height in pixels = capacity * (row height - overlap) / TwipsPerPixel + 2. Example: 20 rows
    // of 255 twips at 15 twips per pixel give 20 * 235 / 15 + 2 = 315.33, which rounds half to
    // even to 315.
    const double boxHeight =
        capacity * rowTw / platform::TwipsPerPixel - double(capacity * kRowOverlapTw) / platform::TwipsPerPixel + 2;
    const int height = static_cast<int>(platform::roundHalfEven(boxHeight));
    picMembersBox->resize(picMembersBox->width(), height);
    const int inner = picMembersBoxBorder->height();
    // Scrolling is needed only when the box is taller than its border. The range is the overhang
    // in pixels and each step a tenth of it. Example: 315 in a 209-pixel border gives a maximum of
    // 106 and steps of round(10.6) = 11.
    if (height > inner) {
        const int max = height - inner;
        scrlMembers->setMaximum(max);
        const int change = static_cast<int>(platform::roundHalfEven(max / 10.0));
        scrlMembers->setSingleStep(change);
        scrlMembers->setPageStep(change);
        scrlMembers->show();
    } else {
        // The value is set to 0 before hiding, so the box is not left shifted up.
        scrlMembers->setValue(0);
        scrlMembers->hide();
    }
    // The current scroll value is applied to the box's position right away.
    scrlMembers_Change();
}

void frmGuild::showPanel(PictureBox* shown)
{
    // picGuildNone is not in this list, so this call never hides or shows it.
    for (PictureBox* p : {picMain, picShop, picMembers, picBank}) {
        if (p != shown)
            p->hide();
    }
    shown->show();
}

void frmGuild::lblMain_Click()
{
    showPanel(picMain);
}

void frmGuild::lblMembers_Click()
{
    // The rank lists are refilled before the panel appears.
    FillGuildRankLists();
    showPanel(picMembers);
}

void frmGuild::lblBank_Click()
{
    // Bank and shop need the player in their own guild room; otherwise a message shows and the
    // visible panel stays.
    if (!InOwnGuildRoom()) {
        platform::MsgBox(QStringLiteral("You must be in a guild room to use that feature!"),
                         platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    showPanel(picBank);
}

void frmGuild::lblShop_Click()
{
    if (!InOwnGuildRoom()) {
        platform::MsgBox(QStringLiteral("You must be in a guild room to use that feature!"),
                         platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    showPanel(picShop);
}

void frmGuild::lblClose_Click()
{
    platform::unloadForm(this);
}

void frmGuild::lblInvitePlayer_Click()
{
    // An empty name box sends nothing.
    if (!txtNewPlayer->Text().isEmpty())
        SendGuildInvite(platform::fromUnicode(txtNewPlayer->Text()));
}

void frmGuild::txtNewPlayer_KeyUp(int keyCode)
{
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter || keyCode == 13)
        lblInvitePlayer_Click();
}

void frmGuild::lblQuitGuild_Click()
{
    // Anyone but the founder quits after confirming, and the window unloads. For the founder this
    // opens the dialog for choosing a new founder instead. The names are compared as strings.
    if (GetGuildFounderName() != GetPlayerName(MyIndex)) {
        if (platform::MsgBox(QStringLiteral("Are you sure you wish to quit this guild?"),
                             platform::MsgButtons::OkCancel, platform::MsgIcon::None,
                             QStringLiteral("Velmora")) == platform::MsgResult::Ok) {
            SendQuitGuild("none", 0);
            platform::unloadForm(this);
        }
        return;
    }
    ShowGuildNewFounder();
}

void frmGuild::cmdViewGCAList_Click()
{
    OpenCaptureAreaList();
}

// ---------------------------------------------------------------------------------------------------
// Seats

SeatLabel* frmGuild::seatLabel(int index, int rank) const
{
    // The rank numbers are 0 trainee, 1 member, 2 commander, 3 general and 4 founder. find gives
    // nullptr for an index that has no element, and an unknown rank also gives nullptr.
    switch (rank) {
    case 0:
        return lblGuildTrainee.find(index);
    case 1:
        return lblGuildMember.find(index);
    case 2:
        return lblGuildCommander.find(index);
    case 3:
        return lblGuildGeneral.find(index);
    case 4:
        return lblGuildFounder;
    default:
        return nullptr;
    }
}

// Uses the same rank mapping as seatLabel.
ClickLabel* frmGuild::seatTax(int index, int rank) const
{
    switch (rank) {
    case 0:
        return lblGuildTraineeTax.find(index);
    case 1:
        return lblGuildMemberTax.find(index);
    case 2:
        return lblGuildCommanderTax.find(index);
    case 3:
        return lblGuildGeneralTax.find(index);
    case 4:
        return lblGuildFounderTax;
    default:
        return nullptr;
    }
}

// Uses the same rank mapping as seatLabel.
PictureBox* frmGuild::seatOnline(int index, int rank) const
{
    switch (rank) {
    case 0:
        return imgTraineeOnline.find(index);
    case 1:
        return imgMemberOnline.find(index);
    case 2:
        return imgCommanderOnline.find(index);
    case 3:
        return imgGeneralOnline.find(index);
    case 4:
        return imgFounderOnline;
    default:
        return nullptr;
    }
}

void frmGuild::seat_Click(int index, int rank)
{
    SeatLabel* l = seatLabel(index, rank);
    if (!l)
        return;
    const std::string caption = platform::fromUnicode(l->Caption());
    // A blank seat ignores clicks.
    if (platform::trimBlanks(caption).empty())
        return;
    const std::string me = GetPlayerName(MyIndex);
    const bool self = std::string(platform::trimBlanks(caption)) == me;
    const int own = GetGuildRankOfName(MyIndex);
    const bool founder = IsGuildFounder(MyIndex);
    bool may = false;
    // Who may select a seat: the founder seat only the founder; a general the general or the
    // founder; a commander that commander, a general or the founder; a member that member,
    // commanders, generals or the founder; a trainee any rank of 2 or higher. Example: a commander
    // clicking another commander's seat gets may = false.
    switch (rank) {
    case 4:
        may = founder;
        break;
    case 3:
        may = self || founder;
        break;
    case 2:
        may = self || own == 3 || founder;
        break;
    case 1:
        may = self || own == 3 || own == 2 || founder;
        break;
    default:
        may = own >= 2;
        break;
    }
    if (!may)
        return;
    // A second click on the selected seat unselects it and hides the info. A click on an
    // unselected seat first clears every selection and then selects this one. A seat in neither
    // colour is left alone.
    if (l->BackColor == SelColor) {
        l->setColors(kUnselectedBack, kUnselectedFore);
        frmMemberInfo->hide();
    } else if (l->BackColor == kUnselectedBack) {
        DeSelectMember();
        SelectSpecific(index, rank);
    }
}

void frmGuild::DeSelectSpecific(int index, int rank)
{
    // Unlike DeSelectMember, this leaves GuildSeatSelection unchanged.
    if (SeatLabel* l = seatLabel(index, rank))
        l->setColors(kUnselectedBack, kUnselectedFore);
    frmMemberInfo->hide();
}

void frmGuild::DeSelectMember()
{
    lblGuildFounder->setColors(kUnselectedBack, kUnselectedFore);
    // Ranks 0..3 are walked up to their capacity, and indexes without a loaded label are skipped.
    for (int rank = 0; rank <= 3; ++rank) {
        for (int i = 0; i < GetGuildRankCapacity(rank); ++i) {
            if (SeatLabel* l = seatLabel(i, rank))
                l->setColors(kUnselectedBack, kUnselectedFore);
        }
    }
    // The recorded seat goes back to its default values.
    GuildSeatSelection = {};
    frmMemberInfo->hide();
}

// The arguments are, in order: the MOTD check box, Promote, Remove, Demote, and the exp tax panel.
void frmGuild::setRequestControls(bool chk, bool promote, bool remove, bool demote, bool setExp)
{
    chkMemberMOTD->setVisible(chk);
    lblGuildPromote->setVisible(promote);
    lblGuildRemove->setVisible(remove);
    lblGuildDemote->setVisible(demote);
    picSetExp->setVisible(setExp);
}

void frmGuild::SelectSpecific(int index, int rank)
{
    SeatLabel* l = seatLabel(index, rank);
    if (l && !platform::trimBlanks(platform::fromUnicode(l->Caption())).empty()) {
        // A selected seat shows SelColor as its background with the window colour as its text.
        l->setColors(SelColor, platform::kSystemWindow);
        if (rank == GuildRankFounder)
            LoadFounderInfo();
        else
            LoadMemberInfo(index, rank);

        const int own = GetGuildRankOfName(MyIndex);
        const bool founder = IsGuildFounder(MyIndex);
        const bool self =
            std::string(platform::trimBlanks(platform::fromUnicode(l->Caption()))) == GetPlayerName(MyIndex);
        bool recorded = true;
        // The controls depend on the seat's rank and the player's own rank. A case the player may
        // not act on leaves the controls as they were and records nothing. Example: a general (3)
        // selecting another member gets all five controls, while a commander (2) gets the MOTD box
        // and Demote.
        switch (rank) {
        case 0:
            if (own == 2)
                setRequestControls(false, true, false, false, false);
            else if (own >= 3)
                setRequestControls(false, true, true, false, true);
            else
                recorded = false;
            break;
        case 1:
            if (self)
                setRequestControls(false, false, false, false, true);
            else if (own == 2)
                setRequestControls(true, false, false, true, false);
            else if (own >= 3)
                setRequestControls(true, true, true, true, true);
            else
                recorded = false;
            break;
        case 2:
            if (self)
                setRequestControls(false, false, false, false, true);
            else if (own >= 3)
                setRequestControls(false, true, true, true, true);
            else
                recorded = false;
            break;
        case 3:
            if (self || founder) {
                setRequestControls(false, false, true, true, true);
            } else {
                // Only the tax panel is hidden; the other request controls keep their last state.
                applyShown(picSetExp, 0);
                recorded = false;
            }
            break;
        default:
            if (founder) {
                setRequestControls(false, false, false, false, true);
            } else {
                applyShown(picSetExp, 0);
                recorded = false;
            }
            break;
        }
        // Only a recorded selection becomes the seat rank and index that promote, demote, remove
        // and the MOTD right read.
        if (recorded) {
            GuildSeatSelection.SelectedSeatRank = static_cast<std::uint8_t>(rank);
            GuildSeatSelection.SelectedSeatIndex = static_cast<std::uint8_t>(index);
        }
    }
    // The info frame is shown even when the seat was blank.
    frmMemberInfo->show();
}

void frmGuild::LoadMemberInfo(int index, int rank)
{
    // MyGuild seats count from 1 and the label arrays from 0, so label 0 is seat 1.
    const int seat = index + 1;
    double tax = 0;
    std::string name;
    switch (rank) {
    case 0:
        // A seat without a record returns early and leaves the name and tax of the previous
        // selection on screen.
        if (!MyGuild.Trainee.contains(seat))
            return;
        name = MyGuild.Trainee[seat].Name.trimmed();
        tax = MyGuild.Trainee[seat].Tax;
        break;
    case 1:
        if (!MyGuild.Member.contains(seat))
            return;
        name = MyGuild.Member[seat].Name.trimmed();
        tax = MyGuild.Member[seat].Tax;
        {
            // Showing the stored right is no change by the person: nothing is sent.
            const QSignalBlocker quiet(chkMemberMOTD);
            chkMemberMOTD->setValue(MyGuild.Member[seat].MotdPermission);
        }
        break;
    case 2:
        if (!MyGuild.Commander.contains(seat))
            return;
        name = MyGuild.Commander[seat].Name.trimmed();
        tax = MyGuild.Commander[seat].Tax;
        break;
    case 3:
        if (!MyGuild.General.contains(seat))
            return;
        name = MyGuild.General[seat].Name.trimmed();
        tax = MyGuild.General[seat].Tax;
        break;
    default:
        return;
    }
    lblMemberName->setText(platform::toUnicode(name));
    // A stored tax outside 0..100 % shows at the scroll bar's nearer end.
    scrlTax->setValue(static_cast<int>(std::clamp(platform::roundHalfEven(tax * 10), 0.0, 1000.0)));
    frmMemberInfo->show();
}

void frmGuild::LoadFounderInfo()
{
    lblMemberName->setText(platform::toUnicode(MyGuild.Founder.Name.trimmed()));
    // The founder's tax is converted the same way; the founder has no MOTD right to show.
    scrlTax->setValue(static_cast<int>(std::clamp(platform::roundHalfEven(MyGuild.Founder.Tax * 10), 0.0, 1000.0)));
    frmMemberInfo->show();
}

void frmGuild::SetTempName()
{
    // TempName receives the selected seat's caption untrimmed. Nothing changes when the selection
    // has no label.
    if (SeatLabel* l = seatLabel(GuildSeatSelection.SelectedSeatIndex, GuildSeatSelection.SelectedSeatRank))
        TempName = platform::fromUnicode(l->Caption());
}

void frmGuild::scrlMembers_Change()
{
    // The box moves up by the scroll value in pixels; a value of 0 puts it at the border's top.
    picMembersBox->move(picMembersBox->x(), -scrlMembers->value());
}

void frmGuild::cmdUpdateMember_Click()
{
    // Sends the displayed name and the tax in per cent; a bar value of 125 becomes 12.5.
    SendGuildMemberTax(platform::fromUnicode(lblMemberName->text()), scrlTax->value() / 10.0);
}

void frmGuild::chkMemberMOTD_MouseUp()
{
    // A disabled box ignores clicks while the lock is on.
    if (!chkMemberMOTD->isEnabled())
        return;
    // Only a member seat sends the right, as seat number index + 1 together with the box's new
    // value. The lock starts in either case.
    if (GuildSeatSelection.SelectedSeatRank == GuildRankMember)
        SendMemberChangeMotd(static_cast<std::uint8_t>(GuildSeatSelection.SelectedSeatIndex + 1),
                             static_cast<std::uint8_t>(chkMemberMOTD->Value()));
    MotdLockTicks = 0;
    chkMemberMOTD->setEnabled(false);
    tmrMemberMOTD->setEnabled(true);
}

void frmGuild::tmrMemberMOTD_Timer()
{
    // At 500 ms per tick the box is enabled again on the second tick after the click: the first
    // tick raises the count from 0 to 1, and the second sees 1, enables the box and stops the
    // timer.
    if (MotdLockTicks == 1) {
        MotdLockTicks = 0;
        chkMemberMOTD->setEnabled(true);
        tmrMemberMOTD->setEnabled(false);
    }
    ++MotdLockTicks;
}

void frmGuild::lblGuildPromote_Click()
{
    SetTempName();
    // TempName is set before the request goes out, and the seat number sent is index + 1.
    GuildPromote(static_cast<std::uint8_t>(GuildSeatSelection.SelectedSeatIndex + 1),
                 GuildSeatSelection.SelectedSeatRank);
}

void frmGuild::lblGuildDemote_Click()
{
    SetTempName();
    GuildDemote(static_cast<std::uint8_t>(GuildSeatSelection.SelectedSeatIndex + 1),
                GuildSeatSelection.SelectedSeatRank);
}

void frmGuild::lblGuildRemove_Click()
{
    SetTempName();
    const int rank = GuildSeatSelection.SelectedSeatRank;
    // Only ranks up to general can be removed; the founder's rank returns without asking.
    if (rank > GuildRankGeneral)
        return;
    SeatLabel* l = seatLabel(GuildSeatSelection.SelectedSeatIndex, rank);
    const QString caption = l ? l->Caption() : QString();
    if (platform::MsgBox(QStringLiteral("Are you sure you wish to remove ") + caption +
                             QStringLiteral(" from the guild?"),
                         platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) == platform::MsgResult::Yes)
        SendRemoveGuildMember(static_cast<std::uint8_t>(GuildSeatSelection.SelectedSeatIndex + 1),
                              static_cast<std::int16_t>(rank));
}

// ---------------------------------------------------------------------------------------------------
// Message of the day, bank, shop

void frmGuild::lblrefreshMOTD_Click()
{
    // Copies the stored MyGuild.Motd into the box; nothing is requested from the server here.
    txtGuildMOTD->setText(platform::toUnicode(MyGuild.Motd));
}

void frmGuild::lblSetGuildMOTD_Click()
{
    platform::forms::get<frmGuildNewMOTD>().showModal();
}

void frmGuild::lblBankStore_Click()
{
    // A list index below 0 gives a slot below 1, and the click returns.
    const int slot = lstInv->ListIndex() + 1;
    if (slot < 1)
        return;
    const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
    if (item == 0)
        return;
    // The mode flag is set before either branch: true for deposits here, false for withdrawals in
    // lblBankTake_Click. Items counted by amount open the amount dialog; any other item moves as
    // one.
    GuildBankDepositMode = true;
    if (ItemCountsByAmount(item))
        ShowGuildDepositDialog(slot, QStringLiteral("Velmora (Guild Bank Deposit)"));
    else
        SendGuildStoreItem(slot, 1);
}

void frmGuild::lblBankTake_Click()
{
    const int slot = lstBank->ListIndex() + 1;
    if (slot < 1)
        return;
    const std::int32_t item = GetGuildBankItem(slot);
    if (item == 0)
        return;
    // Withdrawals follow the same path as deposits, reading the item from the guild bank slot.
    GuildBankDepositMode = false;
    if (ItemCountsByAmount(item))
        ShowGuildDepositDialog(slot, QStringLiteral("Velmora (Guild Bank Withdrawl)"));
    else
        SendGuildTakeItem(slot, 1);
}

void frmGuild::lblBankRefresh_Click()
{
    // The bank list and the inventory list are both refilled, as the panel shows the two side by
    // side.
    FillGuildBankList();
    FillGuildInventoryList();
}

void frmGuild::lblShopRefresh_Click()
{
    FillGuildTradeList();
}

void frmGuild::lblShopRemove_Click()
{
    // The 1-based shop line is sent as it stands.
    SendGuildShopRemoveItem(static_cast<std::int16_t>(lstGuildTrade->ListIndex() + 1));
}

void frmGuild::lblShopSell_Click()
{
    platform::forms::get<frmGuildSellItem>().showModal();
}

} // namespace velmora
