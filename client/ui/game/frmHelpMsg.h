#pragma once
// The information box the editors open from their "?" buttons: a title and a read-only text with a vertical
// scroll bar, closed by "Close". Callers set the title and the text and then show it modal; each opening
// starts from a fresh window, so nothing of an earlier call remains.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/MultiLineTextBox.h"

#include <string_view>

class QLabel;

namespace velmora {

class frmHelpMsg : public platform::Form {
    Q_OBJECT
public:
    frmHelpMsg();

    void SetTitle(std::string_view title);
    // Line breaks are CR LF, as the editors write them.
    void SetInfo(std::string_view info);
    void cmdClose_Click();

    QLabel* lblTitle = nullptr;
    platform::MultiLineTextBox* txtInfo = nullptr;
    platform::CommandButton* cmdClose = nullptr;
};

// Sets both texts and shows the box modal over `owner` (none: over no window); returns when it is closed.
void ShowHelpMessage(std::string_view title, std::string_view info, platform::Form* owner = nullptr);

} // namespace velmora
