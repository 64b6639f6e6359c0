#pragma once
// The music area editor: "7e" fills the edit copy MusicAreaEdit and opens the editor for area n; Ok writes the
// controls into MusicAreas(n) and sends `SendSaveMusic`, Cancel discards. "Play" starts the chosen track through
// PlayMusic; it keeps playing after the window closes.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

class QLabel;

namespace velmora {

class frmMusicEditor : public platform::Form {
    Q_OBJECT
public:
    frmMusicEditor();

    std::int16_t GetEditorIndex() const { return editorIndex_; }
    void SetEditorIndex(std::int16_t index) { editorIndex_ = index; }

    void scrlMusic_Change();
    void cmdMusicPlay_Click();

    platform::TextBox* txtName = nullptr;
    platform::ScrollBar* scrlMusic = nullptr;
    QLabel* lblMusic = nullptr;
    QLabel* lblSongName = nullptr;
    platform::CheckBox* chkLoop = nullptr;
    platform::CommandButton* cmdMusicPlay = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::ChangeMarks marks;

private:
    std::int16_t editorIndex_ = 0;
};

void OpenMusicEditor(std::int16_t area);
void SaveMusicFromEditor();
void CloseMusicEditor();

} // namespace velmora
