/*
 * Provides the pieces the map editor's tile attribute dialogs share: item and quest name lookups,
 * a warning box, lenient number parsing, an item search row, the item value controls and a quest
 * progress block. The search row drives the scroll bar returned by its target callback, moving it
 * to the next item whose name matches. The progress block's View button records its dialog as the
 * quest editor's requester and asks the server to edit that quest. The tiledialog helpers place
 * dialogs beside or over a loaded map editor. They also finish an attribute load by leaving the
 * pick tool, showing the dialog and checking that attribute's option.
 */
#include "client/editors/map/TileDialogParts.h"

#include "client/editors/content/frmQuestEditor.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/ui/social/SlotLines.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <cmath>
#include <limits>

namespace velmora {

// Numbers not in Items give an empty name, so any scroll value can be passed.
QString TileDialogItemName(std::int32_t item)
{
    if (!Items.contains(item))
        return {};
    return platform::toUnicode(Items[item].Name.trimmed());
}

QString TileDialogQuestName(std::int32_t quest)
{
    if (!Quests.contains(quest))
        return {};
    return platform::toUnicode(Quests[quest].Name.trimmed());
}

void TileDialogWarning(const QString& text)
{
    platform::MsgBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
}

// In-range text gives its value. A number beyond the range gives the nearer end, so "3000000000"
// gives the int32 maximum and "-3000000000" the minimum.
std::int32_t LenientInt32(const QString& text)
{
    const std::string bytes = platform::fromUnicode(text);
    if (const std::optional<std::int32_t> n = platform::textToInt32(bytes))
        return *n;
    // Beyond the range: its nearer end.
    return platform::numericValue(bytes) < 0 ? std::numeric_limits<std::int32_t>::min()
                                             : std::numeric_limits<std::int32_t>::max();
}

// Scans items from max(from, 1) to ItemCount inclusive, matching a case-insensitive substring of
// the trimmed name. A start beyond ItemCount returns 0 at once, without wrapping around.
std::int32_t FindItemByName(const QString& term, std::int32_t from)
{
    for (std::int32_t i = std::max(from, 1); i <= ItemCount; ++i) {
        if (TileDialogItemName(i).contains(term, Qt::CaseInsensitive))
            return i;
    }
    return 0;
}

void ItemSearch::build(QWidget* parent, platform::RectTw row)
{
    namespace build = platform::build;
    using tiledialog::px;
    const QRect at = row.pixels();
    const int x = at.x(), y = at.y(), width = at.width(), height = at.height();
    lblSearch = build::label(parent, "lblSearch", QStringLiteral("Search:"), px(x, y + 3, 46, 16));
    // The buttons take 94 pixels: Search is 60, the gap 4 and ">>" 30. With a width of 300, the
    // text box is 300 - 48 - 94 - 8 = 150 wide, Search sits at x + 206 and ">>" at x + 270.
    const int buttons = 60 + 4 + 30;
    txtSearch = build::textBox(parent, "txtSearch", px(x + 48, y, width - 48 - buttons - 8, height));
    txtSearch->setToolTip(QStringLiteral("Search Term"));
    cmdSearch = build::button(parent, "cmdSearch", QStringLiteral("Search"), px(x + width - buttons, y, 60, height));
    cmdSearch->setToolTip(QStringLiteral("Search from beginning"));
    cmdSearchNext = build::button(parent, "cmdSearchNext", QStringLiteral(">>"), px(x + width - 30, y, 30, height));
    cmdSearchNext->setToolTip(QStringLiteral("Next"));
    cmdSearch->onClick = [this] { run(false); };
    cmdSearchNext->onClick = [this] { run(true); };
}

// "Search" starts from item 1, while ">>" starts just past the bar's current value, so repeated
// clicks walk through the matches. Past the last match a warning appears and the bar stays where
// it was. An empty term or a missing target does nothing.
void ItemSearch::run(bool next)
{
    const QString term = platform::toUnicode(tiledialog::trimmedText(txtSearch->Text()));
    platform::ScrollBar* bar = target ? target() : nullptr;
    if (term.isEmpty() || bar == nullptr)
        return;
    const std::int32_t found = FindItemByName(term, next ? bar->value() + 1 : 1);
    if (found == 0) {
        TileDialogWarning(QStringLiteral("Item not found."));
        return;
    }
    bar->setValue(found);
}

void ItemValueControls::setVisible(bool visible) const
{
    lblTxtValue->setVisible(visible);
    scrlValue->setVisible(visible);
    lblValue->setVisible(visible);
}

void ItemValueControls::applyItemRule(std::int32_t item) const
{
    // Value controls are hidden for items that CountedOrCurrency rejects. Otherwise the maximum is
    // 32767 for Type 12 and 32 for any other type.
    if (!social::CountedOrCurrency(item)) {
        setVisible(false);
        return;
    }
    setVisible(true);
    scrlValue->setMaximum(Items[item].Type == 12 ? 32767 : 32);
}

void QuestProgressBlock::build(QWidget* parent, const QString& caption, platform::RectTw place, int index)
{
    namespace build = platform::build;
    using tiledialog::px;
    // Child places are relative to the frame. The index is put into every object name so several
    // blocks in one dialog stay distinct.
    frame = build::frame(parent, {"frmQuest", index}, caption, place);
    const int w = place.pixels().width();
    lblNum = build::label(frame, {"lblQuestNumCaption", index}, QStringLiteral("Num"), px(8, 22, 30, 16));
    lblQuestProgNum = build::label(frame, {"lblQuestProgNum", index}, QStringLiteral("0"), px(40, 22, 36, 16));
    lblQuestProgName =
        build::label(frame, {"lblQuestProgName", index}, QStringLiteral("Quest Name"), px(80, 22, w - 88, 16));
    scrlQuestProg = build::scrollBar(frame, {"scrlQuestProg", index}, px(8, 40, w - 16, 17),
                                     {.min = 0, .max = 1000, .value = 0, .largeStep = 10});
    lblLevelCaption = build::label(frame, {"lblQuestLevelCaption", index}, QStringLiteral("If on progress level:"),
                                   px(8, 63, 120, 16));
    lblQuestProgLevel = build::label(frame, {"lblQuestProgLevel", index}, QStringLiteral("0"), px(130, 63, 30, 16));
    scrlQuestProgLevel = build::scrollBar(frame, {"scrlQuestProgLevel", index}, px(8, 81, w - 16 - 58, 17),
                                          {.min = 0, .max = 99, .value = 0, .largeStep = 10});
    cmdViewQuest = build::button(frame, {"cmdViewQuest", index}, QStringLiteral("View"), px(w - 58, 78, 50, 22));
    build::showValueIn(lblQuestProgNum, scrlQuestProg);
    build::showValueIn(lblQuestProgLevel, scrlQuestProgLevel);
    scrlQuestProg->onChange = [this] { scrlQuestProg_Change(); };
    cmdViewQuest->onClick = [this] { cmdViewQuest_Click(); };
}

void QuestProgressBlock::scrlQuestProg_Change() const
{
    // Quest 0 shows "none" and disables the level bar, since no level applies.
    const int quest = scrlQuestProg->value();
    lblQuestProgName->setText(quest != 0 ? TileDialogQuestName(quest) : QStringLiteral("none"));
    scrlQuestProgLevel->setEnabled(quest != 0);
}

void QuestProgressBlock::cmdViewQuest_Click() const
{
    // The requester is set before the request, so OpenQuestEditor's owner lookup can open the
    // quest editor above this dialog. That lookup uses it only once.
    if (scrlQuestProg->value() > 0) {
        SetQuestEditorRequester(dynamic_cast<platform::Form*>(frame->window()));
        SendEditQuest(scrlQuestProg->value());
    }
}

namespace tiledialog {

void showOwnedBesideEditor(platform::Form* form)
{
    // An already visible dialog is left where the user put it. A newly shown one is moved, after
    // showing, to 8 pixels right of the editor with its top aligned.
    if (form->isVisible())
        return;
    if (platform::forms::isLoaded<frmMapEditor>()) {
        frmMapEditor& editor = platform::forms::get<frmMapEditor>();
        form->showModeless(&editor);
        form->move(editor.x() + editor.width() + 8, editor.y());
        return;
    }
    form->showModeless();
}

void showModalOverEditor(platform::Form* form)
{
    // With no map editor loaded, the dialog is shown modal without an owner and without being
    // moved.
    platform::Form* editor =
        platform::forms::isLoaded<frmMapEditor>() ? &platform::forms::get<frmMapEditor>() : nullptr;
    if (editor != nullptr)
        form->move(editor->x() + 40, editor->y() + 60);
    form->showModal(editor);
}

bool loadableTile(int x, int y, std::uint8_t kind)
{
    // The checks short-circuit in this order, so Tile(x, y) is only read for coordinates inside
    // the grid.
    return MapEditorWindowShown() && TileGrid<TileRecord>::contains(x, y) && CurrentMap.Tile(x, y).Type == kind;
}

void finishAttributeLoad(platform::Form* dialog, EditorAttribute kind)
{
    // The option is checked only when the editor window is shown, after the dialog is already up.
    frmMapEditor::LeavePickTool();
    showOwnedBesideEditor(dialog);
    if (MapEditorWindowShown())
        platform::forms::get<frmMapEditor>().attributeOption(kind)->setValue(true);
}

std::string trimmedText(const QString& text)
{
    return std::string(platform::trimBlanks(platform::fromUnicode(text)));
}

} // namespace tiledialog

} // namespace velmora
