#pragma once
// The play fixture (own player Mira in a game, the game window loaded, a manual clock, a fake server the
// client is connected to) with the build's art in the program folder and the picture store filled: the item
// and sprite sheets and the store's own pictures. Items are defined by the tests with `define`.
#include "client/records/ContentRecords.h"
#include "client/records/modGraphicsPack.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "tests/client/play/PlayFixture.h"
#include "tests/support/Golden.h"

#include <QLabel>
#include <map>

namespace velmora::test {

class GameWindowTest : public PlayTest {
public:
    void SetUp() override
    {
        PlayTest::SetUp();
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        RegisterPictureStore();
        frmGFX.picItems = sheetCopy(PackItems);
        frmGFX.picSprites = sheetCopy(PackSprites);
        ASSERT_TRUE(connectTo(server_));
    }

    void TearDown() override
    {
        spareSheets()[PackItems] = std::move(frmGFX.picItems);
        spareSheets()[PackSprites] = std::move(frmGFX.picSprites);
        frmGFX = PictureStore{};
        PlayTest::TearDown();
    }

    // A fresh copy of a built sheet, written over the storage the last test's copy left: a sheet is megabytes,
    // and under the sanitizers fresh memory costs far more than the copying.
    static platform::draw::Surface sheetCopy(int pack)
    {
        platform::draw::Surface& spare = spareSheets()[pack];
        spare = builtSheet(pack);
        return std::move(spare);
    }
    static std::map<int, platform::draw::Surface>& spareSheets()
    {
        static std::map<int, platform::draw::Surface> spare;
        return spare;
    }

    // A sheet of the build's graphics packs (the ones copied into the program folder), decoded once per program:
    // decoding a whole sheet under the sanitizers costs more than the rest of a test.
    static const platform::draw::Surface& builtSheet(int pack)
    {
        static std::map<int, platform::draw::Surface> decoded;
        const auto known = decoded.find(pack);
        if (known != decoded.end())
            return known->second;
        const std::string file = (builtProgramFolder() / "data" / ("velmoradata." + std::to_string(pack))).string();
        return decoded[pack] = ReadGraphicsPackFile(file).value_or(platform::draw::Surface());
    }

    // An item definition: name, type, picture, first data value.
    static void define(std::int32_t item, const char* name, std::int16_t type, std::int16_t pic = 1,
                       std::int32_t data1 = 0)
    {
        Items[item].Name = name;
        Items[item].Type = type;
        Items[item].Pic = pic;
        Items[item].Data1 = data1;
    }

    // Own inventory slot `slot`.
    void put(std::int32_t slot, std::int32_t item, std::int32_t value = 0, std::int32_t dur = 0,
             std::uint8_t soulbound = 0, std::string suffix = {})
    {
        InventorySlot& s = me().Inv[slot];
        s.Item = static_cast<std::int16_t>(item);
        s.Value = value;
        s.Dur = static_cast<std::int16_t>(dur);
        s.Soulbound = soulbound;
        s.Suffix = std::move(suffix);
    }

    // The messages sent since the last call, each as its identifier and fields joined by blanks.
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const ProtocolMessage& m : sentSince(server_)) {
            std::string line = m.id;
            for (const std::string& f : m.fields)
                line += " " + f;
            out.push_back(line);
        }
        return out;
    }

    static std::string textOf(const QLabel* label) { return platform::fromUnicode(label->text()); }
    static QColor inkOf(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

    FakeServer server_;
};

} // namespace velmora::test
