#pragma once
// The guild capture area editor: "7l" fills the edit copy CaptureAreaEdit and opens the editor for area n; Ok
// writes the name into CaptureAreas(n) and sends it (`SendSaveGuildCaptureArea`), Cancel discards.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

namespace velmora {

class frmGuildCaptureArea : public platform::Form {
    Q_OBJECT
public:
    frmGuildCaptureArea();

    std::int16_t GetEditorIndex() const { return editorIndex_; }
    void SetEditorIndex(std::int16_t index) { editorIndex_ = index; }

    platform::TextBox* txtName = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    std::int16_t editorIndex_ = 0;
};

void OpenCaptureAreaEditor(std::int16_t area);
void SaveCaptureAreaFromEditor();
void CloseCaptureAreaEditor();

} // namespace velmora
