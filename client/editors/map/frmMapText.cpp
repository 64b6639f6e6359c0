/*
 * Builds the map-text dialog: a text box, three colour sliders and a read-only preview, which
 * RefreshTextPreview redraws whenever the text or any slider changes. OK stores the trimmed text
 * in EditorTileText and the packed colour in EditorKeyItem; painting the MapText option writes
 * these to the tile's text and its Data4. Cancel stores nothing. EditorKeyItem is also what the
 * Key option writes as the key item, and EditorTileText is also the Password option's text, so
 * those options share these globals.
 */
#include "client/editors/map/frmMapText.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/TileDialogParts.h"
#include "platform/ui/Frame.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

frmMapText::frmMapText()
{
    build::window(this, "frmMapText", QStringLiteral("Map Text"), platform::toTwips(320), platform::toTwips(250));
    build::label(this, "lblTextCaption", QStringLiteral("Text:"), px(12, 15, 40, 16));
    txtText = build::textBox(this, "txtText", px(54, 12, 254, 22), {.maxLength = kTextLength});
    platform::Frame* colour = build::frame(this, "fraColour", QStringLiteral("Colour"), px(12, 42, 296, 100));
    // The table lets one loop build the red, green and blue rows; its pointers let the loop store
    // each bar and label into the right member.
    struct Row {
        platform::ScrollBar** bar;
        QLabel** value;
        const char *name, *valueName, *captionName, *caption;
    };
    const Row rows[] = {{&scrlRed, &lblRed, "scrlRed", "lblRed", "lblRedCaption", "Red:"},
                        {&scrlGreen, &lblGreen, "scrlGreen", "lblGreen", "lblGreenCaption", "Green:"},
                        {&scrlBlue, &lblBlue, "scrlBlue", "lblBlue", "lblBlueCaption", "Blue:"}};
    for (int i = 0; i < 3; ++i) {
        // The rows sit 24 pixels apart, at tops 24, 48 and 72 inside the frame.
        const int y = 24 + 24 * i;
        build::label(colour, rows[i].captionName, QString::fromLatin1(rows[i].caption), px(8, y, 44, 16));
        *rows[i].bar = build::scrollBar(colour, rows[i].name, px(54, y, 190, 17),
                                        {.min = 0, .max = 255, .value = 255, .largeStep = 16});
        *rows[i].value = build::label(colour, rows[i].valueName, QStringLiteral("255"), px(252, y, 36, 16));
        // Each value label follows its slider, starting at 255.
        build::showValueIn(*rows[i].value, *rows[i].bar);
        (*rows[i].bar)->onChange = [this] { RefreshTextPreview(); };
    }
    txtShowText = build::textBox(this, "txtShowText", px(12, 150, 296, 56));
    // The preview can only be looked at; it takes no input or focus.
    txtShowText->setReadOnly(true);
    txtShowText->setFocusPolicy(Qt::NoFocus);
    txtShowText->setAlignment(Qt::AlignCenter);
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 216, 142, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(166, 216, 142, 24));
    txtText->onChange = [this] { RefreshTextPreview(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    // The preview starts in the sliders' colour (white) on black, as after any change.
    RefreshTextPreview();
}

std::int32_t frmMapText::PackedColour() const
{
    // Red + 256 × green + 65536 × blue: for example, red 255, green 128, blue 0 gives 255 + 32768
    // + 0 = 33023, and white gives 16777215, well within int32.
    return scrlRed->value() + 256 * scrlGreen->value() + 65536 * scrlBlue->value();
}

void frmMapText::RefreshTextPreview()
{
    const QColor colour(scrlRed->value(), scrlGreen->value(), scrlBlue->value());
    // A black background with the text in the sliders' colour, written as #rrggbb by
    // QColor::name().
    txtShowText->setStyleSheet(
        QStringLiteral("QLineEdit { background-color: #000000; color: %1; }").arg(colour.name()));
    txtShowText->setText(txtText->Text());
}

void frmMapText::cmdOk_Click()
{
    EditorTileText = trimmedText(txtText->Text());
    EditorKeyItem = PackedColour();
    platform::unloadForm(this);
}

void frmMapText::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapTextDialog()
{
    showModalOverEditor(&platform::forms::get<frmMapText>());
}

void HideMapTextDialog()
{
    // The dialog is unloaded only when isLoaded reports it loaded.
    if (platform::forms::isLoaded<frmMapText>())
        platform::forms::unload<frmMapText>();
}

} // namespace velmora
