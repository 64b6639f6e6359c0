// The tutorial library loaded in-process from its built file, the way the client's tutorial window (through
// TutorialControl) and the installer (through DllRegisterServer) use it.
#include "tutorial/host/TutorialControl.h"

#include "platform/sys/ComponentLibrary.h"
#include "platform/sys/Registry.h"
#include "tests/support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QLibrary>
#include <QTest>
#include <QWidget>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;
using namespace velmora;
using platform::componentRegistration;
using platform::registerComponentClass;
using test::TempProgramFolder;

namespace {

// The library as the build made it. The fixture copies it into each program folder, and the
// class-table test loads it where it lies.
const fs::path BuiltLibrary = VELMORA_TUTORIAL_BUILT_LIBRARY;
// A build of the library whose class table reports another ABI version. The host must refuse it
// even when it is registered for the right version.
const fs::path LaterAbiLibrary = VELMORA_TUTORIAL_LATER_ABI_LIBRARY;
// Folder of the golden pictures, one file page<N>.bmp for each page index.
const fs::path PagesFolder = VELMORA_TUTORIAL_PAGES_DIR;

// Whether the dynamic loader holds the file now.
bool isLoaded(const fs::path& file)
{
    // With RTLD_NOLOAD this only finds a library that is already loaded. It still takes a
    // reference, which is dropped at once so the check itself never keeps the file loaded.
    void* handle = ::dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

// The symbol cast to the entry point's type. It is null when the library has no such name, which
// callers catch with ASSERT_TRUE.
template <typename F> F entryPoint(QLibrary& library, const char* name)
{
    return reinterpret_cast<F>(library.resolve(name));
}

// The caller owns the returned QLibrary. A failed load is only an expectation, with the loader's
// error text, so the object still comes back and its resolves give null.
QLibrary* loaded(const fs::path& file)
{
    auto* library = new QLibrary(QString::fromStdString(file.native()));
    EXPECT_TRUE(library->load()) << library->errorString().toStdString();
    return library;
}

// Label centres of the pages, where a person clicks.
const QPoint MenuOption[3] = {{193, 53}, {193, 77}, {193, 101}};
// Centre of the cmdMenu rectangle {0, 376, 57, 25}: 0 + 28 and 376 + 12. Each MenuOption point is
// worked out the same way, for example 111 + 82 and 41 + 12 give 193, 53.
const QPoint MenuLabel{28, 388};
// Centre of the cmdClose rectangle {344, 376, 57, 25}: 344 + 28 = 372 and 376 + 12 = 388.
const QPoint CloseLabel{372, 388};

// A program folder with its own copy of the library in dll/. A copy, not a link: each test loads a file of
// its own, so what one test keeps loaded never shows in another.
class TutorialTest : public ::testing::Test {
protected:
    // The window is 400 by 400, the size of every golden page picture, so a grab of it can be
    // compared pixel for pixel.
    TutorialTest()
    {
        // copy_file does not create missing folders, so dll/ must exist before the copy.
        fs::create_directories(home.file("dll"));
        fs::copy_file(BuiltLibrary, bundled);
        window.resize(400, 400);
    }

    // On failure the control's error text goes into the test output and null comes back. Callers
    // then stop with ASSERT_TRUE.
    std::unique_ptr<TutorialControl> make()
    {
        std::string error;
        auto control = TutorialControl::create(&window, &error);
        EXPECT_TRUE(control) << error;
        return control;
    }

    // A click where a person would click: on whatever lies at that point of the window.
    void clickAt(QPoint point)
    {
        // childAt gives the topmost child under the point. mapFrom turns the window point into
        // that child's own coordinates, so the click lands on the same spot.
        QWidget* target = window.childAt(point);
        // Inside this void helper a failed ASSERT ends only clickAt. The test itself goes on.
        ASSERT_NE(target, nullptr) << "nothing at " << point.x() << ", " << point.y();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
    }

    // A copy of the library in a folder of its own, with the given modes.
    fs::path sharedCopy(fs::perms folderMode, fs::perms fileMode)
    {
        // The pre-increment gives each call a fresh folder (shared1, shared2, …), so the cases of
        // one test never share a copy.
        const fs::path folder = home.file("shared" + std::to_string(++copies_));
        fs::create_directories(folder);
        fs::copy_file(BuiltLibrary, folder / "libVelmoraTutorial.so");
        // The file and its mode come first and the folder's mode last, so the folder's mode never
        // stands in the way of writing the file into it.
        fs::permissions(folder / "libVelmoraTutorial.so", fileMode);
        fs::permissions(folder, folderMode);
        return folder / "libVelmoraTutorial.so";
    }
    // Counter behind the folder names made by sharedCopy.
    int copies_ = 0;

    TempProgramFolder home;
    // Initialised from home, which is why home must be declared before this member.
    fs::path bundled = home.file("dll/libVelmoraTutorial.so");
    QWidget window;
};

TEST_F(TutorialTest, RegistersForTheCurrentUserFromAWorkerThreadAndUnregisters)
{
    // The registration records the path of the library that registers, so the fixture's own copy
    // is loaded here and that path is expected below.
    std::unique_ptr<QLibrary> library(loaded(bundled));
    const auto registerServer = entryPoint<VelmoraDllRegisterServerFunction>(*library, "DllRegisterServer");
    const auto unregisterServer = entryPoint<VelmoraDllUnregisterServerFunction>(*library, "DllUnregisterServer");
    ASSERT_TRUE(registerServer && unregisterServer);

    VelmoraResult result = VELMORA_E_FAIL;
    // Joined at once. The point is only that DllRegisterServer runs on a thread other than the one
    // that loaded the library.
    std::thread([&] { result = registerServer(); }).join(); // as the installer runs it
    EXPECT_EQ(result, VELMORA_S_OK);
    // The registry is a file one level above the program folder. The class's section holds the
    // library path and ABI version 1, with each line ended by CR LF.
    EXPECT_EQ(home.read("../registry.ini"),
              "[HKEY_CURRENT_USER\\Software\\Classes\\VelmoraTutorial.ctrlVelmoraTutorial]\r\n"
              "Library=sz:" +
                  bundled.native() +
                  "\r\n"
                  "AbiVersion=dword:1\r\n");

    EXPECT_EQ(unregisterServer(), VELMORA_S_OK);
    EXPECT_FALSE(componentRegistration(VELMORA_TUTORIAL_CLASS));
    EXPECT_FALSE(platform::Registry::keyExists(platform::RegistryRoot::CurrentUser,
                                               "Software\\Classes\\VelmoraTutorial.ctrlVelmoraTutorial"));
    // A second unregister with nothing registered still reports success.
    EXPECT_EQ(unregisterServer(), VELMORA_S_OK); // nothing left to remove

    // A registry that cannot be written is a failure, not a success.
    home.write("not-a-folder", "");
    ::setenv("VELMORA_REGISTRY", home.file("not-a-folder/registry.ini").c_str(), 1);
    // VELMORA_REGISTRY now leads through a plain file, so the registry file cannot be written.
    // Registration must return the class error code.
    EXPECT_EQ(registerServer(), VELMORA_SELFREG_E_CLASS);
}

TEST(TutorialLibrary, HandsOutItsClassTableOnlyForItsClassAndVersion)
{
    std::unique_ptr<QLibrary> library(loaded(BuiltLibrary));
    const auto getClassObject = entryPoint<VelmoraDllGetClassObjectFunction>(*library, "DllGetClassObject");
    ASSERT_TRUE(getClassObject);

    const struct {
        const char* className;
        std::uint32_t version;
        VelmoraResult result;
    } cases[] = {
        {VELMORA_TUTORIAL_CLASS, VELMORA_TUTORIAL_ABI_VERSION, VELMORA_S_OK},
        {VELMORA_TUTORIAL_CLASS, VELMORA_TUTORIAL_ABI_VERSION + 1, VELMORA_E_NOINTERFACE},
        {"VelmoraTutorial.Other", VELMORA_TUTORIAL_ABI_VERSION, VELMORA_CLASS_E_CLASSNOTAVAILABLE},
        {nullptr, VELMORA_TUTORIAL_ABI_VERSION, VELMORA_CLASS_E_CLASSNOTAVAILABLE},
    };
    for (const auto& c : cases) {
        // Starts non-null (any address will do), so the next check proves that a failing call
        // writes null into the out pointer and does not leave it untouched.
        const VelmoraClassObjectHeader* object = reinterpret_cast<const VelmoraClassObjectHeader*>(&c);
        EXPECT_EQ(getClassObject(c.className, c.version, &object), c.result) << (c.className ? c.className : "null");
        EXPECT_EQ(object != nullptr, c.result == VELMORA_S_OK);
    }
    // No place to put the table gives VELMORA_E_POINTER, even for the right class and version.
    EXPECT_EQ(getClassObject(VELMORA_TUTORIAL_CLASS, VELMORA_TUTORIAL_ABI_VERSION, nullptr), VELMORA_E_POINTER);

    const VelmoraClassObjectHeader* object = nullptr;
    ASSERT_EQ(getClassObject(VELMORA_TUTORIAL_CLASS, VELMORA_TUTORIAL_ABI_VERSION, &object), VELMORA_S_OK);
    EXPECT_EQ(object->abiVersion, VELMORA_TUTORIAL_ABI_VERSION);
    // The table carries its own size and version. This lets a host check the layout before calling
    // through it.
    EXPECT_EQ(object->size, sizeof(VelmoraTutorialClass));
    // No window to live in: no control.
    EXPECT_EQ(reinterpret_cast<const VelmoraTutorialClass*>(object)->create(nullptr, nullptr, nullptr), nullptr);
}

// The steps run in order on one control, so each expected page follows from the steps before.
// Indices outside 0..3, including the int16 extremes, leave the page where it is, and so do GoBack
// on page 0 and GoNext on page 3.
TEST_F(TutorialTest, TheMethodsKeepThePageWithinItsFourPages)
{
    auto control = make();
    ASSERT_TRUE(control);
    const struct {
        const char* step;
        std::function<void(TutorialControl&)> run;
        std::int16_t page;
    } steps[] = {
        {"a new control", [](TutorialControl&) {}, 0},
        {"GoToIndex(-1)", [](TutorialControl& c) { c.GoToIndex(-1); }, 0},
        {"GoBack on the menu", [](TutorialControl& c) { c.GoBack(); }, 0},
        {"GoToIndex(3)", [](TutorialControl& c) { c.GoToIndex(3); }, 3},
        {"GoToIndex(4)", [](TutorialControl& c) { c.GoToIndex(4); }, 3},
        {"GoNext on the last page", [](TutorialControl& c) { c.GoNext(); }, 3},
        {"GoToIndex(-32768)", [](TutorialControl& c) { c.GoToIndex(-32768); }, 3},
        {"GoToIndex(32767)", [](TutorialControl& c) { c.GoToIndex(32767); }, 3},
        {"GoBack", [](TutorialControl& c) { c.GoBack(); }, 2},
        {"GoBack again", [](TutorialControl& c) { c.GoBack(); }, 1},
        {"GoNext", [](TutorialControl& c) { c.GoNext(); }, 2},
        {"GoToIndex(0)", [](TutorialControl& c) { c.GoToIndex(0); }, 0},
    };
    // Runs every step even after a failure. The step's name is printed with any page that differs.
    for (const auto& s : steps) {
        s.run(*control);
        EXPECT_EQ(control->pageIndex(), s.page) << s.step;
    }
}

TEST_F(TutorialTest, EachPageShowsItsPictureFromTheArtGenerator)
{
    auto control = make();
    ASSERT_TRUE(control);
    for (std::int16_t page = 0; page <= VELMORA_TUTORIAL_LAST_INDEX; ++page) {
        control->GoToIndex(page);
        // Both pictures are converted to RGB32 so that pixel values compare the same whatever
        // format each was loaded or grabbed in.
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const fs::path file = PagesFolder / ("page" + std::to_string(page) + ".bmp");
        const QImage expected = QImage(QString::fromStdString(file.native())).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(expected.size(), QSize(400, 400)) << file;
        ASSERT_EQ(shown.size(), expected.size());
        // The control covers the whole window, and its resting buttons add nothing to the picture.
        int differing = 0;
        // Counts every differing pixel over the whole 400 by 400 grid rather than stopping at the
        // first one.
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                differing += shown.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << "page " << page;
    }
}

TEST_F(TutorialTest, TheButtonsLieOverTheirLabelsAndWorkFromEveryPage)
{
    auto control = make();
    ASSERT_TRUE(control);
    const struct {
        const char* name;
        int index;
        QRect rect;
    } buttons[] = {
        {"cmdMenuOption", 0, {111, 41, 165, 24}}, {"cmdMenuOption", 1, {111, 65, 165, 24}},
        {"cmdMenuOption", 2, {111, 89, 165, 24}}, {"cmdMenu", -1, {0, 376, 57, 25}},
        {"cmdClose", -1, {344, 376, 57, 25}},
    };
    for (const auto& b : buttons) {
        QAbstractButton* found = nullptr;
        // The three option buttons share one object name and differ by their "index" property. For
        // cmdMenu and cmdClose (index -1), any button with the name matches.
        for (auto* candidate : window.findChildren<QAbstractButton*>(QString::fromLatin1(b.name)))
            if (b.index < 0 || candidate->property("index").toInt() == b.index)
                found = candidate;
        ASSERT_NE(found, nullptr) << b.name << b.index;
        EXPECT_EQ(found->geometry(), b.rect) << b.name << b.index;
        // The button must be the topmost widget at its own centre, so nothing lies over it and a
        // click there reaches it.
        EXPECT_EQ(window.childAt(b.rect.center()), found) << b.name << b.index;
        // The buttons draw no text. What a person reads is part of the page picture underneath.
        EXPECT_TRUE(found->text().isEmpty());
    }

    // Every option and the Menu button are tried from each of the four pages. Option n always
    // leads to page n + 1 and Menu to page 0.
    for (std::int16_t from = 0; from <= VELMORA_TUTORIAL_LAST_INDEX; ++from) {
        for (int option = 0; option < 3; ++option) {
            control->GoToIndex(from);
            clickAt(MenuOption[option]);
            EXPECT_EQ(control->pageIndex(), option + 1) << "option " << option << " from page " << from;
        }
        control->GoToIndex(from);
        clickAt(MenuLabel);
        EXPECT_EQ(control->pageIndex(), 0) << "Menu from page " << from;
    }
}

TEST_F(TutorialTest, CloseRaisesCloseMeOnceAndLeavesThePage)
{
    auto control = make();
    ASSERT_TRUE(control);
    control->GoToIndex(2);
    int raised = 0;
    control->onCloseMe = [&] { ++raised; };
    clickAt(CloseLabel);
    EXPECT_EQ(raised, 1);
    // Closing is left to the host: the page stays and the control's widgets remain in the window.
    EXPECT_EQ(control->pageIndex(), 2);
    EXPECT_TRUE(window.isAncestorOf(window.childAt(CloseLabel))); // the control does not close itself
}

TEST_F(TutorialTest, TheHostMayReleaseTheControlInsideCloseMe)
{
    auto control = make();
    ASSERT_TRUE(control);
    // The handle is destroyed from inside the control's own close handler, while the click is
    // still being handled.
    control->onCloseMe = [&] { control.reset(); };
    clickAt(CloseLabel);
    EXPECT_EQ(control, nullptr);
    // Deferred deletions are flushed first, so widgets scheduled with deleteLater also count as
    // gone in the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
}

TEST_F(TutorialTest, TheLibraryStaysLoadedWhileAControlLives)
{
    // Each fixture has its own copy, so no earlier test can have loaded this file.
    EXPECT_FALSE(isLoaded(bundled));
    auto first = make();
    auto control = make();
    ASSERT_TRUE(first && control);
    EXPECT_TRUE(isLoaded(bundled));
    // libraryFile reports the file the control was actually loaded from.
    EXPECT_EQ(control->libraryFile(), bundled);
    first.reset(); // the other control still needs the library
    EXPECT_TRUE(isLoaded(bundled));
    control->GoNext();
    EXPECT_EQ(control->pageIndex(), 1);

    // A load of our own, to ask the library itself.
    void* library = ::dlopen(bundled.c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr);
    const auto canUnloadNow = reinterpret_cast<VelmoraDllCanUnloadNowFunction>(::dlsym(library, "DllCanUnloadNow"));
    ASSERT_TRUE(canUnloadNow);
    // S_FALSE means a control still depends on the library.
    EXPECT_EQ(canUnloadNow(), VELMORA_S_FALSE);

    // The window deletes its children first: the control is gone, its handle is not.
    qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    EXPECT_EQ(control->pageIndex(), -1);
    control->GoNext(); // nothing to turn; no harm
    EXPECT_EQ(canUnloadNow(), VELMORA_S_FALSE);

    control.reset();
    // Only releasing the last handle lets the library report that it may be unloaded. A handle
    // whose widget is gone still counts.
    EXPECT_EQ(canUnloadNow(), VELMORA_S_OK);
    EXPECT_TRUE(isLoaded(bundled)); // our own load still holds it
    ::dlclose(library);
    // With the test's own reference dropped, nothing holds the file. So the controls took no
    // reference that outlives them.
    EXPECT_FALSE(isLoaded(bundled));
}

TEST_F(TutorialTest, TheRegisteredLibraryComesFirstAndTheProgramsOwnCopyStandsIn)
{
    // A copy outside the program folder, so a use of it cannot be mistaken for the bundled copy.
    const fs::path elsewhere = home.file("../elsewhere/libVelmoraTutorial.so");
    fs::create_directories(elsewhere.parent_path());
    fs::copy_file(BuiltLibrary, elsewhere);
    const struct {
        const char* what;
        fs::path registered; // empty: not registered
        std::uint32_t version;
        fs::path used;
    } cases[] = {
        {"registered", elsewhere, VELMORA_TUTORIAL_ABI_VERSION, elsewhere},
        {"not registered", {}, 0, bundled},
        {"registered file missing", home.file("../gone/libVelmoraTutorial.so"), VELMORA_TUTORIAL_ABI_VERSION, bundled},
        {"registered for another ABI", elsewhere, VELMORA_TUTORIAL_ABI_VERSION + 1, bundled},
    };
    for (const auto& c : cases) {
        // Every case starts unregistered, so no registration from an earlier case leaks into the
        // next.
        platform::unregisterComponentClass(VELMORA_TUTORIAL_CLASS);
        if (!c.registered.empty()) {
            ASSERT_TRUE(registerComponentClass(VELMORA_TUTORIAL_CLASS, c.registered, c.version));
        }
        auto control = make();
        ASSERT_TRUE(control) << c.what;
        EXPECT_EQ(control->libraryFile(), c.used) << c.what;
    }
}

// Each case first removes the bundled copy, so the only library on offer is the one its setUp
// provides. That is why another ABI version fails here, while the previous test fell back to the
// bundled copy.
TEST_F(TutorialTest, ALibraryThatCannotServeGivesAClearFailureAndNoControl)
{
    const struct {
        const char* what;
        std::function<void()> setUp;
        std::vector<std::string> said;
    } cases[] = {
        {"nowhere",
         [] {},
         {"VelmoraTutorial.ctrlVelmoraTutorial: not registered", "libVelmoraTutorial.so: no such library"}},
        {"registered for another ABI",
         [] { registerComponentClass(VELMORA_TUTORIAL_CLASS, BuiltLibrary, VELMORA_TUTORIAL_ABI_VERSION + 1); },
         {"registered for ABI version 2, not 1"}},
        {"a library of another ABI",
         [] { registerComponentClass(VELMORA_TUTORIAL_CLASS, LaterAbiLibrary, VELMORA_TUTORIAL_ABI_VERSION); },
         {LaterAbiLibrary.native() + ": handed out ABI version 2, not 1"}},
        {"not a library",
         [this] { home.write("dll/libVelmoraTutorial.so", "MZ not a library"); },
         {"libVelmoraTutorial.so: cannot be loaded"}},
        // The host loads only what it may trust: the rule that failed is named.
        {"registered in a folder others may write",
         [this] {
             // The folder may be written by anyone while the file itself is not. Only the folder
             // rule can fail.
             registerComponentClass(VELMORA_TUTORIAL_CLASS, sharedCopy(fs::perms(0777), fs::perms(0755)),
                                    VELMORA_TUTORIAL_ABI_VERSION);
         },
         {"its folder may be written by other users"}},
        {"a registered library others may write",
         [this] {
             // The folder is closed to others but the file may be written by anyone. Only the file
             // rule can fail.
             registerComponentClass(VELMORA_TUTORIAL_CLASS, sharedCopy(fs::perms(0755), fs::perms(0666)),
                                    VELMORA_TUTORIAL_ABI_VERSION);
         },
         {"libVelmoraTutorial.so: may be written by other users"}},
        {"a registered link",
         [this] {
             const fs::path link = home.file("linked/libVelmoraTutorial.so");
             fs::create_directories(link.parent_path());
             // The link points at the real built library, so only its being a link can make it
             // refused.
             fs::create_symlink(BuiltLibrary, link);
             registerComponentClass(VELMORA_TUTORIAL_CLASS, link, VELMORA_TUTORIAL_ABI_VERSION);
         },
         {"libVelmoraTutorial.so: is a symbolic link"}},
    };
    for (const auto& c : cases) {
        platform::unregisterComponentClass(VELMORA_TUTORIAL_CLASS);
        // The case "not a library" writes this path back with bytes that are not a library.
        fs::remove(bundled);
        c.setUp();
        std::string error;
        EXPECT_EQ(TutorialControl::create(&window, &error), nullptr) << c.what;
        // Each expected piece must appear somewhere in the error text. The full message is not
        // compared.
        for (const auto& part : c.said)
            EXPECT_NE(error.find(part), std::string::npos) << c.what << ": " << error;
        // A failed create leaves nothing behind in the window.
        EXPECT_TRUE(window.children().isEmpty()) << c.what;
    }
}

} // namespace
