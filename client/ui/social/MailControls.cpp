/*
 * Builds the mailer's controls, placing each one through twRect so that every size is given in
 * twips. The labels, boxes, buttons and picture buttons are all created with the given parent and
 * named after the name argument. Palette helpers colour the windows and boxes. The file also holds
 * the list-line helpers and a printable-ASCII check.
 */
#include "client/ui/social/MailControls.h"

#include "client/render/GameArt.h"
#include "client/ui/social/SocialControls.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QPalette>

namespace velmora::mail {

QRect twRect(int l, int t, int w, int h)
{
    return QRect(platform::tw(l), platform::tw(t), platform::tw(w), platform::tw(h));
}

void dressMailWindow(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(28, 28, 28));
    w->setPalette(p);
    // Without autofill, the palette's Window colour is not painted behind the widget.
    w->setAutoFillBackground(true);
    social::setInk(w, social::kWindowInk);
    // Disabled captions (the chooser's "n/a") stay readable on the dark grey.
    QPalette dim = w->palette();
    // This replaces the disabled WindowText that setInk has just set to RGB 120, 112, 100.
    dim.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 152, 140));
    dim.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(160, 152, 140));
    w->setPalette(dim);
}

QLabel* mailLabel(QWidget* parent, const char* name, const char* text, int l, int t, int w, int h)
{
    // The name and text are read as Latin-1, and social::label supplies the caption font, the ink
    // and vertical centring.
    return social::label(parent, name, QString::fromLatin1(text), twRect(l, t, w, h));
}

void greenOnBlack(QWidget* w)
{
    QPalette p = w->palette();
    // Only the active and inactive groups change, so a disabled box keeps its style's own colours.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::Base, QPalette::Window}) {
            p.setColor(group, role, Qt::black);
        }
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, QColor(0, 255, 0));
        p.setColor(group, QPalette::WindowText, QColor(0, 255, 0));
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Every box is 300 twips high; a maxLength of zero or less leaves the box's own limit in place.
platform::TextBox* mailBox(QWidget* parent, const char* name, int l, int t, int w, int maxLength)
{
    auto* b = new platform::TextBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twRect(l, t, w, 300));
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    greenOnBlack(b);
    return b;
}

platform::CommandButton* mailButton(QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h)
{
    auto* b = new platform::CommandButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twRect(l, t, w, h));
    return b;
}

// The picture is set as the Window brush, with autofill so it is painted.
void paintBackground(QWidget* w, const char* window)
{
    const QImage picture = LoadWindowPicture(window);
    // When no picture loads, the window keeps its current palette.
    if (picture.isNull())
        return;
    QPalette p = w->palette();
    // A texture brush, which Qt tiles across the window when the picture is smaller than the
    // window.
    p.setBrush(QPalette::Window, QBrush(platform::opaqueImage(picture)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

platform::PictureBox* pictureButton(QWidget* parent, const char* window, const char* name, const char* tip,
                                    const QRect& place)
{
    auto* p = new platform::PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(place);
    // The picture is looked up by window name and control name; a null tip sets no tool tip.
    p->setPicture(platform::opaqueImage(LoadWindowPicture(window, name)));
    if (tip)
        p->setToolTip(QString::fromLatin1(tip));
    p->setCursor(Qt::PointingHandCursor);
    return p;
}

QFont titleFont()
{
    return platform::bitmapUiFont(platform::BitmapUiFont::Title);
}

void RemoveLineShifting(platform::ListBox& list, int index)
{
    if (index < 0 || index >= list.ListCount())
        return;
    int selected = list.ListIndex();
    // Lines below the removed one move up, so a selection under it follows that line.
    if (selected > index)
        --selected;
    list.RemoveItem(index);
    // When the removed line was the last and was selected, the new index is past the end and no
    // selection is set.
    if (selected >= 0 && selected < list.ListCount())
        list.setListIndex(selected);
}

void setLines(platform::ListBox& list, const std::vector<std::string>& texts)
{
    list.Clear();
    QStringList lines;
    for (const std::string& text : texts)
        lines.push_back(platform::toUnicode(text));
    list.AddItems(lines);
}

// Tabs, newlines and bytes from 127 up fail, while an empty text passes.
bool PlainPrintable(std::string_view text)
{
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b > 126)
            return false;
    }
    return true;
}

} // namespace velmora::mail
