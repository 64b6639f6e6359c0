#pragma once
// The controls of the staff windows, made and placed in one line each: every one named for the remote control
// and the layout check, placed by its design rectangle in twips.
#include "client/ui/TwipsRect.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextBox.h"

#include <QLabel>
#include <QString>
#include <QStringList>

namespace velmora::admin {

using twips::RectTw;

// The common set-up of a staff window: name, caption, the design font and a fixed client size.
void setUpWindow(QWidget* window, const char* name, const char* caption, int widthTw, int heightTw);

QLabel* label(QWidget* parent, const char* name, const char* text, RectTw at);
platform::TextBox* textBox(QWidget* parent, const char* name, RectTw at, const char* text = "");
platform::MultiLineTextBox* notesBox(QWidget* parent, const char* name, RectTw at);
platform::CommandButton* button(QWidget* parent, const char* name, const char* caption, RectTw at);
platform::ListBox* listBox(QWidget* parent, const char* name, RectTw at);
platform::ComboBox* dropDown(QWidget* parent, const char* name, RectTw at);
platform::CheckBox* checkBox(QWidget* parent, const char* name, const char* caption, RectTw at);
platform::Frame* frame(QWidget* parent, const char* name, const char* caption, RectTw at);
platform::ProgressBar* progressBar(QWidget* parent, const char* name, RectTw at);

// The lines of a list box, in order.
QStringList linesOf(const platform::ListBox* list);

// The text without blanks (spaces) at either end; tabs and other characters stay.
QString trimmedBlanks(const QString& text);

// Whether every character of a name lies in 32..126 (the names the server takes).
bool isPlainAsciiName(const QString& name);

} // namespace velmora::admin
