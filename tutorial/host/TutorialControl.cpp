/*
 * Loads the tutorial library through ComponentLibrary, takes its class table and asks it to make
 * one control. The library, table and handle are then kept together in one TutorialControl. Every
 * public call forwards to the table with the handle, and CloseMe comes back through raiseCloseMe
 * with this object as its context.
 */
#include "tutorial/host/TutorialControl.h"

#include "platform/sys/ComponentLibrary.h"
#include "platform/sys/Paths.h"

namespace velmora {

using platform::ComponentLibrary;

std::filesystem::path TutorialControl::bundledLibrary()
{
    return platform::programPath("dll/" VELMORA_TUTORIAL_LIBRARY);
}

std::unique_ptr<TutorialControl> TutorialControl::create(QWidget* parent, std::string* error)
{
    // Stores the reason only when the caller gave a string; the result is always null.
    const auto fail = [error](std::string why) -> std::unique_ptr<TutorialControl> {
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    if (!parent)
        return fail(VELMORA_TUTORIAL_CLASS ": no window to hold the control");
    ComponentLibrary::Opened opened = ComponentLibrary::open(VELMORA_TUTORIAL_CLASS, VELMORA_TUTORIAL_ABI_VERSION,
                                                             sizeof(VelmoraTutorialClass), bundledLibrary());
    if (!opened.library)
        return fail(std::move(opened.error));

    std::unique_ptr<TutorialControl> control(new TutorialControl);
    control->library_ = std::move(opened.library);
    control->class_ = reinterpret_cast<const VelmoraTutorialClass*>(opened.classObject);
    // The object's own address is the context that raiseCloseMe casts back. It stays the same when
    // the unique_ptr is returned.
    control->control_ = control->class_->create(parent, &TutorialControl::raiseCloseMe, control.get());
    // On failure the unique_ptr deletes the object. control_ is null, so the destructor calls no
    // destroy.
    if (!control->control_)
        return fail(VELMORA_TUTORIAL_CLASS ": " + control->library_->file().native() +
                    ": the control could not be made");
    return control;
}

TutorialControl::~TutorialControl()
{
    if (control_)
        class_->destroy(control_);
    // library_ goes last: the control's code lives in it.
}

void TutorialControl::raiseCloseMe(void* self)
{
    // A copy: the handler may destroy this object.
    const auto handler = static_cast<TutorialControl*>(self)->onCloseMe;
    if (handler)
        handler();
}

void TutorialControl::GoBack()
{
    class_->GoBack(control_);
}

void TutorialControl::GoNext()
{
    class_->GoNext(control_);
}

void TutorialControl::GoToIndex(std::int16_t Index)
{
    class_->GoToIndex(control_, Index);
}

std::int16_t TutorialControl::pageIndex() const
{
    return class_->pageIndex(control_);
}

const std::filesystem::path& TutorialControl::libraryFile() const
{
    return library_->file();
}

} // namespace velmora
