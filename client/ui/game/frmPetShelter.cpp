/*
 * Lists the pets left at the shelter as rows on a canvas that scrolls inside a fixed frame, and
 * sends take, leave and retrieve requests. FillPetShelter rebuilds the rows from the server's
 * list, sizes the canvas and the scroll bar, sets the retrieval cost and shows the window modeless
 * over the main window. The canvas's top and height are kept in twips; the scroll bar, the arrow
 * labels and the fill all change them through setCanvasTopTw and setCanvasHeightTw. Focusing a row
 * records it in selected_ for Take.
 */
#include "client/ui/game/frmPetShelter.h"

#include "client/net/modPetRequests.h"
#include "client/records/ContentRecords.h"
#include "client/render/GameArt.h"
#include "client/ui/game/PanelLook.h"
#include "client/ui/game/PetWindowsLayout.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QPainter>
#include <algorithm>

namespace velmora {

namespace {

namespace sl = pet_windows_layout::shelter;
namespace build = platform::build;
using panel_look::dressCommandPlate;
using panel_look::plateLook;
using platform::tw;

} // namespace

frmPetShelter::frmPetShelter()
{
    build::window(this, "frmPetShelter", QStringLiteral("Velmora (Pet Shelter)"), sl::Client.width, sl::Client.height);
    background_ = LoadWindowPicture("frmPetShelter");

    const QColor well(30, 24, 14);
    picPetSelBorder = build::picture(this, "picPetSelBorder", sl::SelBorder, {.back = well});
    // The canvas the rows scroll on: as wide as its frame, its height and top follow the rows.
    picPetSelection =
        build::picture(picPetSelBorder, "picPetSelection", {0, 0, sl::SelBorder.width, kViewHeightTw}, {.back = well});
    setCanvasHeightTw(kViewHeightTw);
    setCanvasTopTw(0);

    // Row 0 is made once and never unloaded; other rows are loaded per fill. It starts hidden, so
    // an empty shelter shows no row.
    auto* first = new ctrlPet(picPetSelection);
    build::place(first, "ctrlPet", sl::FirstRow);
    ctrlPets.setWiring([this](ctrlPet& row, int index) {
        row.setProperty("index", index);
        platform::FocusEvents::of(&row).onGotFocus = [this, index] { ctrlPet_GotFocus(index); };
    });
    ctrlPets.add(0, first);
    first->setTopTw(sl::FirstRow.top);
    first->hide();

    // Qt's own range until the rows give it theirs.
    scrlPets =
        build::scrollBar(this, "scrlPets", sl::Scroll, {.max = 99, .largeStep = 10, .orientation = Qt::Vertical});
    scrlPets->setEnabled(false);
    scrlPets->onChange = [this] { scrlPets_Change(); };
    scrlPets->onScroll = [this] { scrlPets_Change(); };

    // The arrow images lie on the background; their labels only take the clicks.
    cmdScrollUp = build::clickLabel(this, "cmdScrollUp", {}, sl::ScrollUp);
    cmdScrollDown = build::clickLabel(this, "cmdScrollDown", {}, sl::ScrollDown);
    cmdCallOn =
        dressCommandPlate(build::clickLabel(this, "cmdCallOn", QStringLiteral("Take"), sl::CallOn, plateLook()));
    cmdCallOn->setToolTip(QStringLiteral("Call on currently selected pet..."));
    cmdLeave = dressCommandPlate(build::clickLabel(this, "cmdLeave", QStringLiteral("Leave"), sl::Leave, plateLook()));
    cmdLeave->setToolTip(QStringLiteral("Leave your active pet here..."));
    lblRetrievePet = dressCommandPlate(
        build::clickLabel(this, "lblRetrievePet", QStringLiteral("Retrieve Lost Pet"), sl::Retrieve, plateLook()));
    lblRetrievePet->hide();

    cmdScrollUp->onClick = [this] { cmdScrollUp_Click(); };
    cmdScrollDown->onClick = [this] { cmdScrollDown_Click(); };
    cmdCallOn->onClick = [this] { cmdCallOn_Click(); };
    cmdLeave->onClick = [this] { cmdLeave_Click(); };
    lblRetrievePet->onClick = [this] { lblRetrievePet_Click(); };
}

void frmPetShelter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(52, 40, 26));
    if (!background_.isNull())
        painter.drawImage(0, 0, background_);
}

void frmPetShelter::setCanvasTopTw(int twips)
{
    // Each setter takes the other dimension from its stored field, so top and height can be set in
    // either order. Negative tops show lower parts of the canvas.
    canvasTopTw_ = twips;
    picPetSelection->setGeometry(0, tw(twips), tw(sl::SelBorder.width), tw(canvasHeightTw_));
}

void frmPetShelter::setCanvasHeightTw(int twips)
{
    canvasHeightTw_ = twips;
    picPetSelection->setGeometry(0, tw(canvasTopTw_), tw(sl::SelBorder.width), tw(twips));
}

void frmPetShelter::setRetrievalCost(std::int32_t cost)
{
    cost_ = cost;
    // A cost of 0 or less hides the retrieve button, but the cost is still kept.
    if (cost > 0) {
        lblRetrievePet->setToolTip(QStringLiteral("Remotely retrieve lost pet for %1 gold...").arg(cost));
        lblRetrievePet->show();
    } else {
        lblRetrievePet->hide();
    }
}

void frmPetShelter::RefreshPetArray()
{
    for (const int index : ctrlPets.indexes())
        if (index != 0)
            ctrlPets.unload(index);
    selected_ = 0;
    // Row 0 stays: it must not look chosen, nor keep the focus a click would give it to choose it again.
    ctrlPets[0].SetSelected(false);
    ctrlPets[0].clearFocus();
}

void frmPetShelter::ctrlPet_GotFocus(int index)
{
    // selected_ holds the row index plus one, so 0 means nothing is chosen; focusing row 3 gives
    // 4.
    selected_ = static_cast<std::int16_t>(index + 1);
    for (const int i : ctrlPets.indexes())
        ctrlPets[i].SetSelected(i == index);
}

void frmPetShelter::cmdCallOn_Click()
{
    // When nothing is chosen, or find yields no row for the stored index, the player gets a chat
    // line and nothing is sent.
    const ctrlPet* row = selected_ > 0 ? ctrlPets.find(selected_ - 1) : nullptr;
    if (!row) {
        AddChatLine("You must choose a pet first.", 15, 7);
        return;
    }
    SendPetCommand(PetCommand::CallFromShelter, row->GetName());
}

void frmPetShelter::cmdLeave_Click()
{
    SendPetCommand(PetCommand::LeaveAtShelter);
}

void frmPetShelter::lblRetrievePet_Click()
{
    const std::string question = "Are you sure you'd like to have them retrieve your pet for you at a cost of " +
                                 std::to_string(cost_) + " " + Items[1].Name.trimmed() + "?";
    if (platform::MsgBox(platform::toUnicode(question), platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) == platform::MsgResult::Yes)
        SendPetCommand(PetCommand::RetrieveFromShelter);
}

void frmPetShelter::scrlPets_Change()
{
    // The bar's value runs from 0 to the canvas's overflow, so its negation is the canvas top; a
    // value of 500 lifts the canvas 500 twips.
    setCanvasTopTw(-scrlPets->value());
}

void frmPetShelter::cmdScrollUp_Click()
{
    const int t = canvasTopTw_ + kArrowStepTw;
    // The top never rises above 0: with a top of -100 and a larger step, t turns positive and the
    // canvas stops at 0.
    setCanvasTopTw(t < 1 ? t : 0);
}

void frmPetShelter::cmdScrollDown_Click()
{
    int t = canvasTopTw_ - kArrowStepTw;
    // The canvas's bottom is never lifted above the frame's bottom. For a canvas exactly as tall
    // as the view, t becomes 0 and the arrow does nothing.
    if (t + canvasHeightTw_ < kViewHeightTw)
        t = kViewHeightTw - canvasHeightTw_;
    setCanvasTopTw(t);
}

void FillPetShelter(const std::vector<ShelteredPet>& pets, std::int32_t retrievalCost)
{
    auto& w = platform::forms::get<frmPetShelter>();
    w.setCanvasTopTw(0);
    w.scrlPets->setValue(0); // the thumb goes with the canvas
    w.RefreshPetArray();
    ctrlPet& first = w.ctrlPets[0];
    if (!pets.empty()) {
        // Each row gets kRowGapTw above it, and the height counts one more gap below the last row.
        // For example, two rows of height h with gap g sit at g and 2g+h, and the canvas is 3g+2h
        // tall.
        int height = frmPetShelter::kRowGapTw;
        int offset = 0;
        first.resize(tw(ctrlPet::kWidthTw), first.height());
        for (std::size_t i = 0; i < pets.size(); ++i) {
            // Row 0 is reused for the first pet; each further pet loads a row at its own index.
            ctrlPet* row = i == 0 ? &first : w.ctrlPets.load(int(i));
            const ShelteredPet& pet = pets[i];
            row->SetName(pet.name);
            row->setLevel(pet.level);
            row->setSprite(pet.sprite);
            row->setBill(pet.bill);
            offset += frmPetShelter::kRowGapTw;
            row->setTopTw(offset);
            offset += row->GetHeight();
            row->show();
            height += row->GetHeight() + frmPetShelter::kRowGapTw;
        }
        w.setCanvasHeightTw(height);
    } else {
        first.hide();
        w.setCanvasHeightTw(frmPetShelter::kViewHeightTw);
    }
    if (w.CanvasHeightTw() < frmPetShelter::kViewHeightTw)
        w.setCanvasHeightTw(frmPetShelter::kViewHeightTw);
    // The bar is enabled only when the canvas overflows the view. Its range is exactly the
    // overflow, with 500-twip steps.
    if (w.CanvasHeightTw() > frmPetShelter::kViewHeightTw) {
        w.scrlPets->setMaximum(w.CanvasHeightTw() - frmPetShelter::kViewHeightTw);
        w.scrlPets->setSingleStep(500);
        w.scrlPets->setPageStep(500);
        w.scrlPets->setEnabled(true);
    } else {
        w.scrlPets->setEnabled(false);
    }
    w.setRetrievalCost(retrievalCost);
    w.showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
