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

std::int32_t LenientInt32(const QString& text)
{
    const std::string bytes = platform::fromUnicode(text);
    if (const std::optional<std::int32_t> n = platform::textToInt32(bytes))
        return *n;
    // Beyond the range: its nearer end.
    return platform::numericValue(bytes) < 0 ? std::numeric_limits<std::int32_t>::min()
                                             : std::numeric_limits<std::int32_t>::max();
}

std::int32_t FindItemByName(const QString& term, std::int32_t from)
{
    for (std::int32_t i = std::max(from, 1); i <= ItemCount; ++i) {
        if (TileDialogItemName(i).contains(term, Qt::CaseInsensitive))
            return i;
    }
    return 0;
}

void ItemSearch::build(QWidget* parent, int x, int y, int width)
{
    using namespace tiledialog;
    lblSearch = label(parent, "lblSearch", QStringLiteral("Search:"), {x, y + 3, 46, 16});
    const int buttons = 60 + 4 + 30;
    txtSearch = textBox(parent, "txtSearch", {}, {x + 48, y, width - 48 - buttons - 8, 22});
    txtSearch->setToolTip(QStringLiteral("Search Term"));
    cmdSearch = button(parent, "cmdSearch", "Search", {x + width - buttons, y, 60, 22});
    cmdSearch->setToolTip(QStringLiteral("Search from beginning"));
    cmdSearchNext = button(parent, "cmdSearchNext", ">>", {x + width - 30, y, 30, 22});
    cmdSearchNext->setToolTip(QStringLiteral("Next"));
    cmdSearch->onClick = [this] { run(false); };
    cmdSearchNext->onClick = [this] { run(true); };
}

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

void ItemValueControls::showValueOnChange() const
{
    scrlValue->onChange = [bar = scrlValue, number = lblValue] { number->setText(QString::number(bar->value())); };
}

void ItemValueControls::applyItemRule(std::int32_t item) const
{
    if (!social::CountedOrCurrency(item)) {
        setVisible(false);
        return;
    }
    setVisible(true);
    scrlValue->setMaximum(Items[item].Type == 12 ? 32767 : 32);
}

void QuestProgressBlock::build(QWidget* parent, const QString& caption, const QRect& place, int index)
{
    using namespace tiledialog;
    frame = tiledialog::frame(parent, "frmQuest", caption, place);
    const int w = place.width();
    lblNum = label(frame, "lblQuestNumCaption", QStringLiteral("Num"), {8, 22, 30, 16});
    lblQuestProgNum = label(frame, "lblQuestProgNum", QStringLiteral("0"), {40, 22, 36, 16});
    lblQuestProgName = label(frame, "lblQuestProgName", QStringLiteral("Quest Name"), {80, 22, w - 88, 16});
    scrlQuestProg = bar(frame, "scrlQuestProg", 0, 1000, 0, 10, {8, 40, w - 16, 17});
    lblLevelCaption = label(frame, "lblQuestLevelCaption", QStringLiteral("If on progress level:"), {8, 63, 120, 16});
    lblQuestProgLevel = label(frame, "lblQuestProgLevel", QStringLiteral("0"), {130, 63, 30, 16});
    scrlQuestProgLevel = bar(frame, "scrlQuestProgLevel", 0, 99, 0, 10, {8, 81, w - 16 - 58, 17});
    cmdViewQuest = button(frame, "cmdViewQuest", "View", {w - 58, 78, 50, 22});
    if (index >= 0) {
        for (QWidget* c : {static_cast<QWidget*>(frame), static_cast<QWidget*>(lblNum),
                           static_cast<QWidget*>(lblQuestProgNum), static_cast<QWidget*>(lblQuestProgName),
                           static_cast<QWidget*>(scrlQuestProg), static_cast<QWidget*>(lblLevelCaption),
                           static_cast<QWidget*>(lblQuestProgLevel), static_cast<QWidget*>(scrlQuestProgLevel),
                           static_cast<QWidget*>(cmdViewQuest)})
            setIndex(c, index);
    }
    scrlQuestProg->onChange = [this] { scrlQuestProg_Change(); };
    scrlQuestProgLevel->onChange = [this] { scrlQuestProgLevel_Change(); };
    cmdViewQuest->onClick = [this] { cmdViewQuest_Click(); };
}

void QuestProgressBlock::scrlQuestProg_Change() const
{
    const int quest = scrlQuestProg->value();
    lblQuestProgNum->setText(QString::number(quest));
    lblQuestProgName->setText(quest != 0 ? TileDialogQuestName(quest) : QStringLiteral("none"));
    scrlQuestProgLevel->setEnabled(quest != 0);
}

void QuestProgressBlock::scrlQuestProgLevel_Change() const
{
    lblQuestProgLevel->setText(QString::number(scrlQuestProgLevel->value()));
}

void QuestProgressBlock::cmdViewQuest_Click() const
{
    if (scrlQuestProg->value() > 0) {
        SetQuestEditorRequester(dynamic_cast<platform::Form*>(frame->window()));
        SendEditQuest(scrlQuestProg->value());
    }
}

namespace tiledialog {

namespace {
template <class T> T* named(T* control, const char* name, const QRect& place)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}
} // namespace

QLabel* label(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    return named(new QLabel(caption, parent), name, place);
}

platform::ScrollBar* bar(QWidget* parent, const char* name, int min, int max, int value, int largeStep,
                         const QRect& place)
{
    auto* b = named(new platform::ScrollBar(Qt::Horizontal, parent), name, place);
    b->setRange(min, max);
    b->setValue(value);
    b->setPageStep(largeStep);
    return b;
}

platform::CommandButton* button(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    return named(new platform::CommandButton(QString::fromLatin1(caption), parent), name, place);
}

platform::TextBox* textBox(QWidget* parent, const char* name, const QString& text, const QRect& place, int maxLength)
{
    auto* t = named(new platform::TextBox(parent), name, place);
    if (maxLength > 0)
        t->setMaxLength(maxLength);
    t->setText(text);
    return t;
}

platform::CheckBox* check(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    return named(new platform::CheckBox(QString::fromLatin1(caption), parent), name, place);
}

platform::OptionButton* option(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    return named(new platform::OptionButton(QString::fromLatin1(caption), parent), name, place);
}

platform::Frame* frame(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    return named(new platform::Frame(caption, parent), name, place);
}

void setIndex(QWidget* control, int index)
{
    control->setProperty("index", index);
}

void setUpDialog(platform::Form* form, const char* name, const char* caption, int width, int height)
{
    form->setObjectName(QString::fromLatin1(name));
    form->setCaption(QString::fromLatin1(caption));
    form->setFixedSize(width, height);
}

void showOwnedBesideEditor(platform::Form* form)
{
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
    platform::Form* editor =
        platform::forms::isLoaded<frmMapEditor>() ? &platform::forms::get<frmMapEditor>() : nullptr;
    if (editor != nullptr)
        form->move(editor->x() + 40, editor->y() + 60);
    form->showModal(editor);
}

bool loadableTile(int x, int y, std::uint8_t kind)
{
    return MapEditorWindowShown() && TileGrid<TileRecord>::contains(x, y) && CurrentMap.Tile(x, y).Type == kind;
}

void finishAttributeLoad(platform::Form* dialog, EditorAttribute kind)
{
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
