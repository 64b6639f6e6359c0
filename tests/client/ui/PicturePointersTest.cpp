// The pictures that work as buttons show the hand and the drag handles the four-way arrow from the moment their
// window is made; plain pictures keep their parent's pointer.
#include "client/ui/game/frmCTF.h"
#include "client/ui/game/frmItemInfo.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmOptions.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/social/frmItemBank.h"
#include "client/ui/social/frmPlayerChat.h"
#include "client/ui/social/frmPlayerTrade.h"
#include "client/ui/social/frmSpriteChange2.h"
#include "client/ui/social/frmTrade2.h"
#include "client/ui/social/frmWhoOnline.h"
#include "tests/client/ui/WindowTestFixture.h"

#include <functional>
#include <optional>

namespace velmora::test {
namespace {

using PicturePointersTest = WindowTest;

// Checks, for several forms, that clickable pictures and drag handles have their own cursor as
// soon as the form is built, and that plain pictures have none. madeWindow<W> returns the form
// from platform::forms::get, so each case can name its window as a function that runs only when
// the case does. Each control name is looked up with findChildren, which can return several
// widgets, and all of them are checked. Qt sets WA_SetCursor only when a widget gets a cursor of
// its own, so it tells a set pointer from an inherited one before the shape is compared.
template <class W> QWidget& madeWindow()
{
    return platform::forms::get<W>();
}

TEST_F(PicturePointersTest, PictureButtonsShowTheHandAndHandlesTheArrows)
{
    constexpr auto hand = Qt::PointingHandCursor;
    constexpr auto move = Qt::SizeAllCursor;
    struct Case {
        std::function<QWidget&()> window;
        const char* control;
        std::optional<Qt::CursorShape> pointer; // none: the parent's
    };
    const Case cases[] = {
        {madeWindow<frmWhoOnline>, "picWhoButton", hand},
        {madeWindow<frmWhoOnline>, "imgWOExpand", hand},
        {madeWindow<frmWhoOnline>, "imgWOInfo", hand},
        {madeWindow<frmPlayerChat>, "cmdKick", hand},
        {madeWindow<frmTrade2>, "picTrade", hand},
        {madeWindow<frmItemBank>, "picBankShow", hand},
        {madeWindow<frmItemBank>, "picInvShow", hand},
        {madeWindow<frmPlayerTrade>, "picLocReady", hand},
        {madeWindow<frmPlayerTrade>, "picLocItem", std::nullopt},
        {madeWindow<frmSpriteChange2>, "picSprite", hand},
        {madeWindow<frmCTF>, "imgDragMove", move},
        {madeWindow<frmItemInfo>, "imgDrag", move},
        {madeWindow<frmOptions>, "imgRenderBar", hand},
        {madeWindow<frmOptions>, "picMusicVolumeBorder", hand},
        {madeWindow<frmMainVelmora>, "picInventory", hand},
        {madeWindow<frmMainVelmora>, "cmdAdminPanel", hand},
        {madeWindow<frmMainVelmora>, "imgGuildShop", hand},
        {madeWindow<frmMainVelmora>, "picFollower", hand},
        {madeWindow<frmMainVelmora>, "picAddStr10", hand},
        {madeWindow<frmMainVelmora>, "picPetAddSTR", hand},
        {madeWindow<frmMainVelmora>, "imgMsgBarExpand", hand},
        {madeWindow<frmMainVelmora>, "picHP", std::nullopt},
        {madeWindow<frmMainVelmora>, "imgPoisoned", std::nullopt},
        {madeWindow<frmMainMenu>, "picCharSprite", hand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // ASSERT ends the test on a missing name, because an empty list would let the inner loop
        // check nothing.
        const QList<QWidget*> found = c.window().findChildren<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_FALSE(found.isEmpty());
        for (const QWidget* control : found) {
            // A control expected to keep its parent's pointer must not carry the attribute at all;
            // one that has a pointer must carry it.
            EXPECT_EQ(control->testAttribute(Qt::WA_SetCursor), c.pointer.has_value());
            if (c.pointer) {
                EXPECT_EQ(control->cursor().shape(), *c.pointer);
            }
        }
    }
}

} // namespace
} // namespace velmora::test
