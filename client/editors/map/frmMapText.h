#pragma once
// Text shown on the map at a tile, in a colour mixed from three sliders, with a preview on black. Shown modal by
// the "Text" option; OK stores the trimmed text and the packed colour (red + 256 x green + 65536 x blue).
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

class QLabel;

namespace velmora {

class frmMapText : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kTextLength = 50;

    frmMapText();

    // The colour of the three sliders as the tile keeps it.
    std::int32_t PackedColour() const;
    void cmdOk_Click();
    void cmdCancel_Click();

    platform::TextBox* txtText = nullptr;
    platform::ScrollBar* scrlRed = nullptr;
    platform::ScrollBar* scrlGreen = nullptr;
    platform::ScrollBar* scrlBlue = nullptr;
    QLabel* lblRed = nullptr;
    QLabel* lblGreen = nullptr;
    QLabel* lblBlue = nullptr;
    platform::TextBox* txtShowText = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    void RefreshTextPreview();
};

void ShowMapTextDialog();
// Unloads the dialog when it is open (with the palette's frames).
void HideMapTextDialog();

} // namespace velmora
