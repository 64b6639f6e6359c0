/*
 * Builds the release-notes window at fixed twip positions: a read-only text box that wraps at its
 * width and always shows its vertical scroll bar, plus a Close button whose click unloads the
 * window.
 */
#include "updater/frmVersionInfo.h"

#include "platform/ui/Twips.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace velmora::updater {

using platform::placeTw;

frmVersionInfo::frmVersionInfo()
{
    setObjectName(QStringLiteral("frmVersionInfo"));
    setCaption(QStringLiteral("Velmora (Version Info)"));
    // The design gives the two controls; the window ends a margin past the text box and the button.
    setClientSizeTw(8535, 5655);
    // Locks the window at the size just set, so the fixed-position controls are never left out of
    // place by a resize.
    setFixedSize(size());

    txtVersionInfo = new QPlainTextEdit(this);
    txtVersionInfo->setObjectName(QStringLiteral("txtVersionInfo"));
    txtVersionInfo->setReadOnly(true);
    txtVersionInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtVersionInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    placeTw(txtVersionInfo, 120, 120, 8295, 4935);

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // The button ends at 5160+375=5535, leaving a 120-twip margin below it within 5655, the same
    // margin the text box leaves at its right (120+8295=8415 of 8535).
    placeTw(cmdClose, 6840, 5160, 1215, 375);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmVersionInfo::cmdClose_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora::updater
