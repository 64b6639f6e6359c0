#pragma once
// The release-notes window: the first block of versions.txt and a Close button.
#include "platform/ui/Form.h"

class QPlainTextEdit;
class QPushButton;

namespace velmora::updater {

class frmVersionInfo : public platform::Form {
    Q_OBJECT
public:
    frmVersionInfo();

    QPlainTextEdit* txtVersionInfo;
    QPushButton* cmdClose;

    // Closes and unloads the window, so the next opening starts from an empty text.
    void cmdClose_Click();
};

} // namespace velmora::updater
