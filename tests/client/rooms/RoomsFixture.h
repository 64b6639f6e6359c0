#pragma once
// The social fixture with the market, mail, chat room, who-is-online and player information state at rest.
#include "client/records/MarketRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/frmPlayerInfo.h"
#include "platform/ui/FlexGrid.h"
#include "tests/client/social/SocialFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QHeaderView>
#include <QTest>

namespace velmora::test {

class RoomsTest : public SocialTest {
public:
    void SetUp() override
    {
        SocialTest::SetUp();
        ResetPlayerInfoTables(); // as start-up does
    }

    // A left click on grid row `row` (0 the header) where it is drawn.
    static void clickRow(platform::FlexGrid& grid, int row)
    {
        if (row == 0) {
            QHeaderView* header = grid.horizontalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(0) + 4, header->height() / 2));
            return;
        }
        const QModelIndex at = grid.model()->index(row - grid.FixedRows(), 0);
        grid.scrollTo(at);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(at).center());
    }

    // Runs `act`, answering the message boxes it shows, in order, by their texts (title "Velmora" unless given).
    struct Box {
        const char* text;
        platform::MsgResult answer;
        const char* title = "Velmora";
    };
    static void answering(std::initializer_list<Box> boxes, const std::function<void()>& act)
    {
        ScriptedDialogs dialogs;
        for (const Box& b : boxes)
            dialogs.expectMessage(QString::fromLatin1(b.text), QString::fromLatin1(b.title), b.answer);
        act();
        EXPECT_EQ(dialogs.pending(), 0u) << "a box was not shown";
    }

    void setAccess(int access) { me().Access = static_cast<std::uint8_t>(access); }
    // The list's lines.
    template <typename List> static std::vector<std::string> lines(const List& list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i)
            out.push_back(platform::fromUnicode(list.List(i)));
        return out;
    }
};

} // namespace velmora::test
