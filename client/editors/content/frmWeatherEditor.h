#pragma once
// The weather group editor: "3w" fills the edit copy WeatherEdit and opens the editor for group n; Ok checks the
// change chance (1 to 32767), writes the controls into WeatherGroups(n) and sends `SendSaveWeather`, Cancel
// discards. Option i is weather kind i. The two percentages under "Rain" and "Snow" follow every change of the
// slider. A stored kind above 3 or snow share above 100 is shown at the nearest value and sent back unchanged
// unless its control was changed.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

#include <array>
#include <cstdint>
#include <optional>

class QLabel;

namespace velmora {

inline constexpr std::int16_t WeatherChanceMax = 32767;

// The change chance the box holds: the whole part of the number its text starts with ("12abc" and "12.9" give
// 12), or nothing when that number lies outside 1..32767.
std::optional<std::int16_t> WeatherChangeChance(const QString& text);

class frmWeatherEditor : public platform::Form {
    Q_OBJECT
public:
    frmWeatherEditor();

    std::int16_t GetEditorIndex() const { return editorIndex_; }
    void SetEditorIndex(std::int16_t index) { editorIndex_ = index; }

    void optType_Click(int index);
    void cmdOk_Click();
    int selectedKind() const;

    platform::TextBox* txtName = nullptr;
    std::array<platform::OptionButton*, 4> optType{};
    platform::TextBox* txtChance = nullptr;
    platform::Slider* sldChance = nullptr;
    QLabel* lblRainChance = nullptr;
    QLabel* lblSnowChance = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::ChangeMarks marks;

private:
    std::int16_t editorIndex_ = 0;
};

void OpenWeatherEditor(std::int16_t group);
void SaveWeatherFromEditor();
void CloseWeatherEditor();

} // namespace velmora
