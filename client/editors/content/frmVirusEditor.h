#pragma once
// The virus editor: one virus of Viruses(1..25), read and written in the table itself. "7y" stores the record and
// opens the editor; Ok writes the controls back and sends `SendSaveVirus`, Cancel discards. A stored value the
// controls cannot show (a sprite above SpriteCount, a chance below 1) is shown at the nearest value and sent back
// unchanged unless its control was changed.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>

class QLabel;

namespace velmora {

class frmVirusEditor : public platform::Form {
    Q_OBJECT
public:
    frmVirusEditor();

    std::int16_t GetEditorIndex() const { return editorIndex_; }
    void SetEditorIndex(std::int16_t index) { editorIndex_ = index; }

    void Form_Load() override;
    void chkChangesSprite_Click();
    void tmrSprite_Timer();

    platform::TextBox* txtName = nullptr;
    platform::CheckBox* chkChangesSprite = nullptr;
    platform::Frame* frmChangeSprite = nullptr;
    platform::ScrollBar* scrlSprite = nullptr;
    QLabel* lblSprite = nullptr;
    platform::PictureBox* picSprite = nullptr;
    platform::Timer* tmrSprite = nullptr;
    platform::CheckBox* chkOnlyOne = nullptr;
    platform::ScrollBar* scrlDeathChance = nullptr;
    QLabel* lblDeathChance = nullptr;
    platform::ScrollBar* scrlHitChance = nullptr;
    QLabel* lblHitChance = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::ChangeMarks marks;

private:
    std::int16_t editorIndex_ = 0;
};

void OpenVirusEditor(std::int16_t virus);
void SaveVirusFromEditor();
void CloseVirusEditor();

} // namespace velmora
