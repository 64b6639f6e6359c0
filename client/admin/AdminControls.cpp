/*
 * Makes and places the staff windows' controls. Each maker creates its control under the parent
 * and passes it through named, which sets the object name and places it by its twips rectangle, so
 * a caller gets a ready control from one call. setUpWindow does the same for the window itself,
 * fixing its size from twips. The remaining helpers read a list box's lines, trim spaces and check
 * names.
 */
#include "client/admin/AdminControls.h"

#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

namespace velmora::admin {

namespace {

// Returns the pointer it was given, so each maker can create, name and place its control in a
// single return expression.
template <class T> T* named(T* control, const char* name, RectTw at)
{
    control->setObjectName(QString::fromLatin1(name));
    platform::placeTw(control, at.left, at.top, at.width, at.height);
    return control;
}

} // namespace

void setUpWindow(QWidget* window, const char* name, const char* caption, int widthTw, int heightTw)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(QString::fromLatin1(caption));
    window->setFont(platform::designFont("Arial", 11));
    window->setFixedSize(platform::tw(widthTw), platform::tw(heightTw));
}

QLabel* label(QWidget* parent, const char* name, const char* text, RectTw at)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    // Plain text keeps a caption that looks like markup from being rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    return named(l, name, at);
}

platform::TextBox* textBox(QWidget* parent, const char* name, RectTw at, const char* text)
{
    auto* t = named(new platform::TextBox(parent), name, at);
    t->setText(QString::fromLatin1(text));
    return t;
}

platform::MultiLineTextBox* notesBox(QWidget* parent, const char* name, RectTw at)
{
    auto* t = named(new platform::MultiLineTextBox(parent), name, at);
    t->setScrollBars(platform::ScrollVertical);
    return t;
}

platform::CommandButton* button(QWidget* parent, const char* name, const char* caption, RectTw at)
{
    return named(new platform::CommandButton(QString::fromLatin1(caption), parent), name, at);
}

platform::ListBox* listBox(QWidget* parent, const char* name, RectTw at)
{
    return named(new platform::ListBox(parent), name, at);
}

platform::ComboBox* dropDown(QWidget* parent, const char* name, RectTw at)
{
    return named(new platform::ComboBox(parent), name, at);
}

platform::CheckBox* checkBox(QWidget* parent, const char* name, const char* caption, RectTw at)
{
    return named(new platform::CheckBox(QString::fromLatin1(caption), parent), name, at);
}

platform::Frame* frame(QWidget* parent, const char* name, const char* caption, RectTw at)
{
    return named(new platform::Frame(QString::fromLatin1(caption), parent), name, at);
}

platform::ProgressBar* progressBar(QWidget* parent, const char* name, RectTw at)
{
    return named(new platform::ProgressBar(parent), name, at);
}

QStringList linesOf(const platform::ListBox* list)
{
    QStringList lines;
    for (int i = 0; i < list->ListCount(); ++i)
        lines << list->List(i);
    return lines;
}

// Only the space character is trimmed: "\t ab  " gives "\t ab", since the tab stops the front
// scan. An all-space text gives an empty string, because the first loop runs into `to`.
QString trimmedBlanks(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

// For example, "Mira" passes, while a tab (9) or 'é' (233) fails. An empty name passes, because
// the loop never runs.
bool isPlainAsciiName(const QString& name)
{
    for (const QChar ch : name)
        if (ch.unicode() < 32 || ch.unicode() > 126)
            return false;
    return true;
}

} // namespace velmora::admin
