/*
 * Builds the weather group editor and moves one group between the edit copy WeatherEdit, the
 * controls and WeatherGroups. The four options pick the kind, and only the Random kind enables the
 * chance box, the slider and its two percentages. cmdOk_Click refuses a change chance outside 1 to
 * WeatherChanceMax before SaveWeatherFromEditor writes the group, sends it and unloads the form.
 * Cancel only unloads the form. Values the user did not touch are taken from WeatherEdit, not from
 * the group itself.
 */
#include "client/editors/content/frmWeatherEditor.h"

#include "client/editors/content/frmIndex.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace build = platform::build;
using platform::keptUnlessChanged;

namespace {

// The captions are in option order, so option i is kind i and the last one is Random.
constexpr std::array<const char*, 4> kKindCaptions{"None", "Always Raining", "Always Snowing", "Random"};
constexpr int kRandomKind = 3;

frmWeatherEditor& editor()
{
    return platform::forms::get<frmWeatherEditor>();
}

} // namespace

std::optional<std::int16_t> WeatherChangeChance(const QString& text)
{
    // The number is cut to its whole part, so "0.9" gives 0 and is refused, while "32767.5" gives
    // 32767 and passes.
    const double value = std::trunc(platform::numericValue(platform::fromUnicode(text)));
    // Written as a negated range test, so a value that is not a number also fails.
    if (!(value >= 1 && value <= WeatherChanceMax))
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

frmWeatherEditor::frmWeatherEditor()
{
    build::window(this, "frmWeatherEditor", QStringLiteral("Weather Editor"), 5940, 3600,
                  platform::designFont("Arial", 11));
    build::label(this, "lblName", QStringLiteral("Name"), {120, 135, 660, 255});
    txtName = build::textBox(this, "txtName", {840, 90, 4980, 285});
    for (int i = 0; i < 4; ++i) {
        optType[std::size_t(i)] = build::option(
            this, {"optType", i}, QString::fromLatin1(kKindCaptions[std::size_t(i)]), {120, 510 + 300 * i, 2760, 285});
        // Each handler captures its own index, which optType_Click compares with kRandomKind.
        optType[std::size_t(i)]->onClick = [this, i] { optType_Click(i); };
    }
    build::label(this, "lblChanceCaption", QStringLiteral("Chance of weather changing: 1 /"), {120, 1800, 2820, 255});
    txtChance = build::textBox(this, "txtChance", {3000, 1755, 900, 285});
    // The box starts at 1, the lowest chance cmdOk_Click accepts.
    txtChance->setText(QStringLiteral("1"));
    build::label(this, "lblChanceEvery", QStringLiteral("(every 300 seconds)"), {3960, 1800, 1860, 255});
    build::label(this, "lblRain", QStringLiteral("Rain"), {120, 2265, 600, 255});
    sldChance =
        build::slider(this, "sldChance", {720, 2220, 4380, 345}, {.min = 0, .max = 100, .value = 0, .largeStep = 10});
    build::label(this, "lblSnow", QStringLiteral("Snow"), {5220, 2265, 600, 255});
    lblRainChance = build::label(this, "lblRainChance", QStringLiteral("100%"), {120, 2610, 600, 255});
    lblSnowChance = build::label(this, "lblSnowChance", QStringLiteral("0%"), {5220, 2610, 600, 255});
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {1200, 3060, 1440, 405});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {3240, 3060, 1440, 405});
    // The slider gives the chance of snow; rain has the rest.
    build::showValueIn(lblRainChance, sldChance, [](int snow) { return build::percentText(100 - snow); });
    // With the slider at 30, the labels read 70% under Rain and 30% under Snow.
    build::showValueIn(lblSnowChance, sldChance, build::percentText);
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [] { CloseWeatherEditor(); };
    // Kind None is chosen and its click is run, so the chance controls start disabled.
    optType[0]->setValue(true);
    optType_Click(0);
    marks.watch(this);
}

int frmWeatherEditor::selectedKind() const
{
    // Returns the first checked option, or 0 (None) when no option is checked.
    for (int i = 0; i < 4; ++i)
        if (optType[std::size_t(i)]->Value())
            return i;
    return 0;
}

void frmWeatherEditor::optType_Click(int index)
{
    const bool random = index == kRandomKind;
    // All four Random controls switch together, so choosing any other kind greys out both the
    // chance and the share.
    for (QWidget* w : std::initializer_list<QWidget*>{txtChance, sldChance, lblRainChance, lblSnowChance})
        w->setEnabled(random);
}

void frmWeatherEditor::cmdOk_Click()
{
    // The box is checked here, so when SaveWeatherFromEditor is reached from Ok, the chance is
    // already in range.
    if (!WeatherChangeChance(txtChance->Text())) {
        platform::MsgBox(QStringLiteral("Change chance must be 1 - %1!").arg(WeatherChanceMax),
                         platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    SaveWeatherFromEditor();
}

void OpenWeatherEditor(std::int16_t group)
{
    frmWeatherEditor& e = editor();
    e.SetEditorIndex(group);
    // The controls are filled from WeatherEdit, which the caller fills beforehand; WeatherGroups
    // is not read here.
    const WeatherRecord& r = WeatherEdit;
    e.txtName->setText(platform::toUnicode(trimBlanks(r.Name)));
    // A stored kind above 3 shows as Random; for example, 5 selects option 3.
    const int kind = std::min<int>(r.WeatherKind, kRandomKind);
    e.optType[std::size_t(kind)]->setValue(true);
    e.optType_Click(kind);
    e.txtChance->setText(QString::number(r.ChangeChance));
    // A snow share above 100 shows as 100 on the slider.
    e.sldChance->setValue(std::min<int>(r.Intensity, 100));
    e.marks.clear();
    e.showModeless(&platform::forms::get<frmMainVelmora>());
}

void SaveWeatherFromEditor()
{
    frmWeatherEditor& e = editor();
    const std::int16_t n = e.GetEditorIndex();
    const platform::ChangeMarks& m = e.marks;
    WeatherRecord& r = WeatherGroups[n];
    const WeatherRecord& shown = WeatherEdit;
    r.Name = platform::fromUnicode(e.txtName->Text());
    bool kindChanged = false;
    // A mark on any option counts as a change of kind, even if the same option ends up chosen.
    for (const platform::OptionButton* o : e.optType)
        kindChanged = kindChanged || m.changed(o);
    // An untouched kind comes from WeatherEdit, so a stored 5 goes back as 5.
    r.WeatherKind = kindChanged ? static_cast<std::uint8_t>(e.selectedKind()) : shown.WeatherKind;
    // cmdOk_Click has already checked the box, so the fallback of 1 applies only when this runs
    // without that check.
    r.ChangeChance = WeatherChangeChance(e.txtChance->Text()).value_or(1);
    // Like the kind, an untouched share comes from WeatherEdit, so a stored 150 stays 150 instead
    // of the slider's 100.
    r.Intensity = keptUnlessChanged<std::uint8_t>(m, e.sldChance, shown.Intensity, e.sldChance->value());
    SendSaveWeather(n);
    WeatherEditMode = false;
    platform::unloadForm(&e);
}

void CloseWeatherEditor()
{
    WeatherEditMode = false;
    // Checked first, so closing an editor that is not loaded only clears the mode.
    if (platform::forms::isLoaded<frmWeatherEditor>())
        platform::unloadForm(&editor());
}

} // namespace velmora
