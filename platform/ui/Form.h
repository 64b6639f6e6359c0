#pragma once
// Base of every window of the client. A form is created on first use through forms::get<T>(), which
// runs its Load handler; forms::unload releases it. Position and size are in twips like the design.
#include "platform/ui/MouseControl.h"

#include <QPointer>
#include <QWidget>
#include <typeindex>
#include <vector>

class QEventLoop;

namespace velmora::platform {

// Why a form is being unloaded, as Form_QueryUnload receives it.
enum UnloadMode { UnloadByUser = 0, UnloadByCode = 1 };

// WindowState values.
enum WindowStateValue { WindowNormal = 0, WindowMinimized = 1, WindowMaximized = 2 };

class Form : public MouseControl<QWidget> {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Handlers a window overrides. Setting `cancel` to non-zero keeps the window loaded.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode)
    {
        (void)cancel;
        (void)unloadMode;
    }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    // Raised when the size changes and when the window is minimised, maximised or restored.
    virtual void Form_Resize() {}
    // Raised when the window becomes the active window, and when it stops being it.
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}

    // Form-level key preview: with KeyPreview on, these see every key of the window before the control
    // that has the focus. keyCode 0 keeps the key from the control, keyAscii 0 keeps its character
    // (both: the control sees nothing); KeyPress may also change the character (a cp1252 code).
    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool keyPreview() const { return keyPreview_; }
    virtual void Form_KeyDown(int& keyCode, int shift)
    {
        (void)keyCode;
        (void)shift;
    }
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_KeyUp(int& keyCode, int shift)
    {
        (void)keyCode;
        (void)shift;
    }

    // Outer position and size in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    // Client area size in twips (the design's client area).
    void setClientSizeTw(int widthTw, int heightTw);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const;

    // The pointer shown over the window (MousePointer.h).
    int MousePointer() const;
    void setMousePointer(int pointer);

    // A window without border or title bar whose client area is fixed at this size.
    void setBorderlessFixedSizeTw(int widthTw, int heightTw);

    // Moves the window so that its middle lies over the middle of `other`, kept whole on `other`'s screen.
    void centreOver(const QWidget& other);

    // Shows the window modeless; with an owner it stays above the owner and goes with it.
    void showModeless(Form* owner = nullptr);
    // Shows the window modal and returns when it is hidden or unloaded.
    void showModal(Form* owner = nullptr);
    bool isModalShowing() const { return modalLoop_ != nullptr; }

    // True once the window was unloaded; it is deleted when control returns to the event loop.
    bool isUnloaded() const { return unloaded_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend bool unloadForm(Form* form, int unloadMode);
    void setOwner(Form* owner);

    bool keyPreview_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

// Runs the unload handlers (either may cancel), hides the window, unloads the windows it owns and
// releases it with deferred deletion, so handlers of the window still on the stack stay valid: the
// window is deleted once the event loop is back below the handler that unloaded it. (A test that runs
// no event loop hands the deletion over with sendPostedEvents(nullptr, QEvent::DeferredDelete).)
// Returns false when a handler cancelled. Safe on nullptr and on a window already unloaded.
bool unloadForm(Form* form, int unloadMode = UnloadByCode);

namespace forms {
namespace detail {
Form* find(std::type_index type);
void add(std::type_index type, Form* form);
} // namespace detail

// The single instance of T, created and loaded (Form_Load) on first use.
template <class T> T& get()
{
    if (Form* f = detail::find(typeid(T))) {
        return static_cast<T&>(*f);
    }
    T* form = new T();
    // Registered before Load runs, so a Load handler that reaches its own window finds it.
    detail::add(typeid(T), form);
    form->Form_Load();
    return *form;
}

// Whether T is loaded; never creates it.
template <class T> bool isLoaded()
{
    return detail::find(typeid(T)) != nullptr;
}

// Unloads T when it is loaded; false when a handler cancelled.
template <class T> bool unload()
{
    return unloadForm(detail::find(typeid(T)));
}

// Windows of which several are open at once (one per player, say), each under its own key. The key is
// the window's "instance" property, so the remote control reaches it as "<window>@<key>".
namespace detail {
Form* findInstance(std::type_index type, const QString& key);
void addInstance(std::type_index type, const QString& key, Form* form);
std::vector<Form*> instances(std::type_index type);
} // namespace detail

// The instance of T under `key`, created and loaded on first use.
template <class T> T& getInstance(const QString& key)
{
    if (Form* f = detail::findInstance(typeid(T), key)) {
        return static_cast<T&>(*f);
    }
    T* form = new T();
    form->setProperty("instance", key);
    detail::addInstance(typeid(T), key, form);
    form->Form_Load();
    return *form;
}

template <class T> T* findInstance(const QString& key)
{
    return static_cast<T*>(detail::findInstance(typeid(T), key));
}

// The loaded instances of T, in the order of their keys.
template <class T> std::vector<T*> instances()
{
    std::vector<T*> all;
    for (Form* f : detail::instances(typeid(T))) {
        all.push_back(static_cast<T*>(f));
    }
    return all;
}

// Deletes every loaded form at once, without running handlers: for the end of the program and between
// tests, never from a handler of one of them.
void destroyAll();

} // namespace forms

} // namespace velmora::platform
