#include "platform/ui/Form.h"

#include "platform/sys/StateReset.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScreen>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace velmora::platform {

namespace {

std::unordered_map<std::type_index, QPointer<Form>>& registry()
{
    static std::unordered_map<std::type_index, QPointer<Form>> forms;
    return forms;
}

// Windows open several times, by type and key.
std::map<std::pair<std::type_index, QString>, QPointer<Form>>& instanceRegistry()
{
    static std::map<std::pair<std::type_index, QString>, QPointer<Form>> forms;
    return forms;
}

void removeFromRegistry(Form* form)
{
    auto& forms = registry();
    for (auto it = forms.begin(); it != forms.end(); ++it) {
        if (it->second == form) {
            forms.erase(it);
            return;
        }
    }
    auto& instances = instanceRegistry();
    for (auto it = instances.begin(); it != instances.end(); ++it) {
        if (it->second == form) {
            instances.erase(it);
            return;
        }
    }
}

// Both registries are emptied before any window goes, so a window's destruction finds none of them listed.
void destroyRegistered(auto& byType, auto& byTypeAndKey)
{
    std::vector<QPointer<Form>> all;
    for (auto& [type, form] : byType) {
        all.push_back(form);
    }
    byType.clear();
    for (auto& [typeAndKey, form] : byTypeAndKey) {
        all.push_back(form);
    }
    byTypeAndKey.clear();
    for (QPointer<Form>& form : all) {
        delete form.data();
    }
}

} // namespace

Form::Form(QWidget* parent) : MouseControl<QWidget>(parent)
{
    installKeyHandling();
    if (!parent) {
        setWindowFlag(Qt::Window);
    }
}

Form::~Form()
{
    // A window deleted outright while shown modal still ends its modal loop.
    if (modalLoop_) {
        modalLoop_->exit(0);
    }
    removeFromRegistry(this);
}

int Form::Left() const
{
    return toTwips(frameGeometry().x());
}

int Form::Top() const
{
    return toTwips(frameGeometry().y());
}

int Form::Width() const
{
    return toTwips(frameGeometry().width());
}

int Form::Height() const
{
    return toTwips(frameGeometry().height());
}

void Form::setLeft(int twips)
{
    move(tw(twips), frameGeometry().y());
}

void Form::setTop(int twips)
{
    move(frameGeometry().x(), tw(twips));
}

void Form::setWidth(int twips)
{
    // Width counts the frame, as the design gives it; the client area is what is left.
    const int frame = frameGeometry().width() - width();
    resize(std::max(0, tw(twips) - frame), height());
}

void Form::setHeight(int twips)
{
    const int frame = frameGeometry().height() - height();
    resize(width(), std::max(0, tw(twips) - frame));
}

void Form::setClientSizeTw(int widthTw, int heightTw)
{
    resize(tw(widthTw), tw(heightTw));
}

int Form::WindowState() const
{
    if (isMinimized()) {
        return WindowMinimized;
    }
    if (isMaximized()) {
        return WindowMaximized;
    }
    return WindowNormal;
}

int Form::MousePointer() const
{
    return platform::MousePointer(this);
}

void Form::setMousePointer(int pointer)
{
    platform::setMousePointer(this, pointer);
}

void Form::setBorderlessFixedSizeTw(int widthTw, int heightTw)
{
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFixedSize(tw(widthTw), tw(heightTw));
}

void Form::centreOver(const QWidget& other)
{
    QPoint place = other.geometry().center() - rect().center();
    if (const QScreen* screen = other.screen()) {
        const QRect room = screen->availableGeometry();
        place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        place.setY(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    }
    move(place);
}

void Form::setOwner(Form* owner)
{
    if (owner == parentWidget() || owner == this) {
        return;
    }
    // A window with a parent widget and the Window flag stays above its parent and is owned by it.
    const Qt::WindowFlags flags = windowFlags() | Qt::Window;
    setParent(owner, flags);
}

void Form::showModeless(Form* owner)
{
    if (owner) {
        setOwner(owner);
    }
    show();
}

void Form::showModal(Form* owner)
{
    if (modalLoop_) {
        return; // already showing modal; the caller's loop returns when it closes
    }
    if (owner) {
        setOwner(owner);
    }
    QPointer<Form> self(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    if (isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    if (self) {
        modalLoop_ = nullptr;
        setWindowModality(Qt::NonModal);
    }
}

void Form::closeEvent(QCloseEvent* e)
{
    // The close box unloads the window; its handlers may refuse.
    if (unloaded_ || unloadForm(this, UnloadByUser)) {
        e->accept();
    } else {
        e->ignore();
    }
}

void Form::hideEvent(QHideEvent* e)
{
    MouseControl<QWidget>::hideEvent(e);
    if (modalLoop_ && !isVisible()) {
        modalLoop_->exit(0);
    }
}

void Form::resizeEvent(QResizeEvent* e)
{
    MouseControl<QWidget>::resizeEvent(e);
    Form_Resize();
}

void Form::changeEvent(QEvent* e)
{
    MouseControl<QWidget>::changeEvent(e);
    // Minimising keeps Qt's size, so no resize event comes; the window's handlers still hear of it.
    if (e->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
    if (e->type() == QEvent::ActivationChange && !unloaded_) {
        if (isActiveWindow()) {
            Form_Activate();
        } else {
            Form_Deactivate();
        }
    }
}

bool unloadForm(Form* form, int unloadMode)
{
    if (!form || form->unloaded_) {
        return true;
    }
    if (form->unloading_) {
        return false; // an unload handler asked to unload its own window again
    }
    form->unloading_ = true;
    int cancel = 0;
    form->Form_QueryUnload(cancel, unloadMode);
    if (cancel == 0) {
        form->Form_Unload(cancel);
    }
    form->unloading_ = false;
    if (cancel != 0) {
        return false;
    }
    // Windows this one owns go with it.
    std::vector<QPointer<Form>> owned;
    for (QObject* child : form->children()) {
        if (auto* f = qobject_cast<Form*>(child); f && f->isWindow()) {
            owned.emplace_back(f);
        }
    }
    for (const QPointer<Form>& f : owned) {
        if (f && !unloadForm(f, unloadMode)) {
            f->setParent(nullptr, f->windowFlags()); // it refused: it stays, without its owner
        }
    }
    form->unloaded_ = true;
    removeFromRegistry(form);
    form->hide();
    form->deleteLater();
    return true;
}

namespace forms::detail {

namespace {
// The loaded window under `key`; an entry of a window unloaded or gone is dropped on the way.
template <class Registry, class Key> Form* findLoaded(Registry& forms, const Key& key)
{
    auto it = forms.find(key);
    if (it == forms.end()) {
        return nullptr;
    }
    if (!it->second || it->second->isUnloaded()) {
        forms.erase(it);
        return nullptr;
    }
    return it->second.data();
}
} // namespace

Form* find(std::type_index type)
{
    return findLoaded(registry(), type);
}

void add(std::type_index type, Form* form)
{
    registry()[type] = form;
}

Form* findInstance(std::type_index type, const QString& key)
{
    return findLoaded(instanceRegistry(), std::pair{type, key});
}

void addInstance(std::type_index type, const QString& key, Form* form)
{
    instanceRegistry()[{type, key}] = form;
}

std::vector<Form*> instances(std::type_index type)
{
    std::vector<Form*> found;
    for (const auto& [typeAndKey, form] : instanceRegistry()) {
        if (typeAndKey.first == type && form && !form->isUnloaded()) {
            found.push_back(form.data());
        }
    }
    return found;
}

} // namespace forms::detail

// Every window goes, and with it what was released for later deletion, before anything else is reset:
// their destruction may still read the state of the modules they show.
const StateReset formsStateReset{ResetStage::Windows, [] {
                                     destroyRegistered(registry(), instanceRegistry());
                                     QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                 }};

void forms::destroyAll()
{
    destroyRegistered(registry(), instanceRegistry());
}

} // namespace velmora::platform
