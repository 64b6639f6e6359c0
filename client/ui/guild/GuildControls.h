#pragma once
// Small builders the guild dialogs share: plain labels and command buttons placed by their design rectangle
// in twips.
#include "platform/ui/Buttons.h"
#include "platform/ui/ClickArea.h"

namespace velmora {

platform::ClickLabel* guildLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                                 int h);
platform::CommandButton* guildButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                                     int w, int h);
// A label used as a button: underlined, with the hand pointer.
platform::ClickLabel* guildLabelButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                                       int w, int h);

} // namespace velmora
