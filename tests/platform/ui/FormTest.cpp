// The form registry and the window lifecycle: creation on first use, unload with deferred deletion,
// modal and owned windows, twips geometry.
#include "platform/ui/Form.h"

#include "platform/ui/ClickArea.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/Twips.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

using namespace velmora::platform;

namespace {

// A small window with a button that unloads the window and then keeps using it, like a dialog's
// "Ok" handler that unloads and then finishes its work.
class frmDialog : public Form {
public:
    ClickLabel* cmdOk = new ClickLabel(QStringLiteral("Ok"), this);
    int loads = 0;
    int unloads = 0;
    int cancelUnload = 0;
    int design = 7; // a design value the handlers change
    int stillRunningAfterUnload = 0;
    inline static int lastUnloadMode = -1;

    frmDialog()
    {
        setCaption(QStringLiteral("Dialog"));
        placeTw(cmdOk, 150, 150, 1500, 450);
        cmdOk->onClick = [this] { cmdOk_Click(); };
    }

    void Form_Load() override { ++loads; }
    void Form_QueryUnload(int& cancel, int unloadMode) override
    {
        lastUnloadMode = unloadMode;
        cancel = cancelUnload;
    }
    void Form_Unload(int&) override { ++unloads; }

    void cmdOk_Click()
    {
        design = 99;
        forms::unload<frmDialog>();
        DoEvents(); // pumping inside the handler must not delete the window under it
        stillRunningAfterUnload = design + cmdOk->text().size();
        EXPECT_FALSE(forms::isLoaded<frmDialog>());
    }
};

class frmOwner : public Form {
public:
    std::vector<int> statesSeenByResize;
    void Form_Resize() override { statesSeenByResize.push_back(WindowState()); }
};

class FormTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        forms::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormTest, GetCreatesOnceAndRunsLoad)
{
    EXPECT_FALSE(forms::isLoaded<frmDialog>());
    EXPECT_FALSE(forms::isLoaded<frmDialog>()); // asking never creates
    frmDialog& a = forms::get<frmDialog>();
    frmDialog& b = forms::get<frmDialog>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.loads, 1);
    EXPECT_TRUE(forms::isLoaded<frmDialog>());
    EXPECT_FALSE(a.isVisible()); // loaded, not shown
}

TEST_F(FormTest, UnloadFromOwnHandlerKeepsTheWindowAliveUntilTheHandlerReturns)
{
    frmDialog& first = forms::get<frmDialog>();
    first.show();
    QPointer<frmDialog> old(&first);
    QTest::mouseClick(first.cmdOk, Qt::LeftButton);
    // The handler finished on a live window (the sanitizers would catch anything else) ...
    ASSERT_TRUE(old);
    EXPECT_EQ(old->stillRunningAfterUnload, 99 + 2);
    EXPECT_EQ(old->unloads, 1);
    EXPECT_FALSE(old->isVisible());
    EXPECT_FALSE(forms::isLoaded<frmDialog>());
    // ... and the window goes once control is back in the event loop (the test has no running loop, so it
    // hands the deferred deletions over itself).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_FALSE(forms::isLoaded<frmDialog>());
    // The next use builds a fresh window with its design values.
    frmDialog& fresh = forms::get<frmDialog>();
    EXPECT_EQ(fresh.design, 7);
    EXPECT_EQ(fresh.loads, 1);
}

TEST_F(FormTest, UnloadHandlersCanCancelAndTheCloseBoxUnloads)
{
    frmDialog& f = forms::get<frmDialog>();
    f.show();
    f.cancelUnload = 1;
    EXPECT_FALSE(forms::unload<frmDialog>());
    EXPECT_TRUE(forms::isLoaded<frmDialog>());
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(frmDialog::lastUnloadMode, UnloadByUser);

    f.cancelUnload = 0;
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(forms::isLoaded<frmDialog>());
    EXPECT_TRUE(forms::unload<frmDialog>()); // nothing loaded: nothing to refuse
}

TEST_F(FormTest, ModalShowReturnsWhenTheWindowIsUnloaded)
{
    frmDialog& f = forms::get<frmDialog>();
    bool sawModal = false;
    QTimer::singleShot(0, [&] {
        sawModal = f.isModalShowing() && f.isVisible();
        QTest::mouseClick(f.cmdOk, Qt::LeftButton);
    });
    f.showModal();
    EXPECT_TRUE(sawModal);
    EXPECT_FALSE(forms::isLoaded<frmDialog>());
}

TEST_F(FormTest, OwnedWindowStaysAboveItsOwnerAndGoesWithIt)
{
    frmOwner& owner = forms::get<frmOwner>();
    owner.show();
    frmDialog& dialog = forms::get<frmDialog>();
    dialog.showModeless(&owner);
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_EQ(dialog.parentWidget(), &owner);
    ASSERT_TRUE(dialog.windowHandle());
    EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.windowHandle());

    forms::unload<frmOwner>();
    EXPECT_FALSE(forms::isLoaded<frmDialog>());
    EXPECT_EQ(dialog.unloads, 1);
}

TEST_F(FormTest, GeometryInTwipsBorderlessAndMinimised)
{
    frmOwner& f = forms::get<frmOwner>();
    f.setBorderlessFixedSizeTw(6000, 5400);
    f.setLeft(1500);
    f.setTop(3000);
    f.show();
    EXPECT_EQ(f.width(), 400);
    EXPECT_EQ(f.height(), 360);
    EXPECT_EQ(f.Width(), 6000);
    EXPECT_EQ(f.Height(), 5400);
    EXPECT_EQ(f.Left(), 1500);
    EXPECT_EQ(f.Top(), 3000);
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.WindowState(), WindowNormal);
    f.statesSeenByResize.clear();
    f.showMinimized();
    EXPECT_EQ(f.WindowState(), WindowMinimized);
    ASSERT_FALSE(f.statesSeenByResize.empty()); // minimising raises Resize, which sees the new state
    EXPECT_EQ(f.statesSeenByResize.back(), WindowMinimized);
    f.showNormal();
    EXPECT_EQ(f.WindowState(), WindowNormal);
    EXPECT_EQ(f.statesSeenByResize.back(), WindowNormal);

    ClickArea area(&f);
    placeTw(&area, 195, 1275, 1890, 450);
    EXPECT_EQ(area.geometry(), QRect(13, 85, 126, 30));
    EXPECT_EQ(geometryTw(&area), QRect(195, 1275, 1890, 450));
}

} // namespace
