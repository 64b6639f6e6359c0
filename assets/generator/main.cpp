// The art generator: paints every picture the client loads and writes it where a program folder keeps it.
//
//   velmora_artgen <program folder>
//   velmora_artgen --tutorial-pages <folder>
//   velmora_artgen --updater-pictures <folder>
//   velmora_artgen --contact-sheets <folder>
//
// The first form writes data/velmoradata.0 .. .8 (the graphics packs) and art/*.bmp (named pictures,
// window backgrounds and the pictures of the hidden picture store). The second writes the tutorial control's pages,
// page0.bmp .. page3.bmp, which the build compiles into the tutorial library. The third writes the updater's window
// background and button faces
// (<control>.bmp), which the build compiles into the updater. The fourth writes a contact sheet of each pack
// (<entry>.png, and tiles_joins.png with the tile families laid side by side) for people checking the art; they
// stay in the build folder. Files whose content did not change are left alone.
#include "assets/common/OutputFile.h"
#include "assets/generator/ContactSheets.h"
#include "assets/generator/Pictures.h"
#include "assets/generator/Sheets.h"
#include "client/codec/modEncryption.h"
#include "client/records/modGraphicsPack.h"
#include "client/render/GameArt.h"

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
using namespace velmora;

namespace {

void appendInt32(std::string& out, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((std::uint32_t(value) >> (8 * i)) & 0xFF));
}

// A pack of one entry: the sheet as a bitmap file, its name enciphered as the client's packs carry it.
std::string packOf(const std::string& entryName, const art::Surface& sheet)
{
    const std::string bitmap = sheet.toBitmap();
    std::string name = BlockEncryptHex(entryName, DefaultCipherKey);
    name.resize(GraphicsPackNameSize, ' ');
    std::string pack;
    pack.push_back(1); // entry count (int16)
    pack.push_back(0);
    appendInt32(pack, 0);
    appendInt32(pack, std::int32_t(bitmap.size()));
    appendInt32(pack, GraphicsPackHeaderSize + GraphicsPackRecordSize + 1); // counted from 1
    pack += name;
    return pack + bitmap;
}

bool write(const fs::path& folder, const std::string& relative, const std::string& bytes)
{
    return assets::writeIfChanged(folder, relative, bytes, "velmora_artgen");
}

std::string png(const art::Surface& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.image().save(&buffer, "PNG");
    return bytes.toStdString();
}

struct PackSheet {
    int pack;
    const char* entry;
    art::Surface (*paint)();
    int cellWidth, cellHeight, numbersPerRow; // the pictures' layout, for the contact sheet
};

const PackSheet packs[] = {
    {PackTiles, "tiles.bmp", [] { return art::paintTiles(false); }, 32, 32, 7},
    {PackSpells, "spells.bmp", [] { return art::paintSpells(32, art::SpellRows); }, 32, 32, 1},
    {PackItems, "items.bmp", art::paintItems, 32, 32, 7},
    {PackBigSpells, "bigspells.bmp", [] { return art::paintSpells(96, art::BigSpellRows); }, 96, 96, 1},
    {PackWeather1, "weather1.bmp", art::paintWeatherRain, 256, 256, 1},
    {PackWeather2, "weather2.bmp", art::paintWeatherSnow, 64, 64, 1},
    {PackSprites, "sprites.bmp", art::paintSprites, 32, 32, 1},
    {PackTilesNight, "tiles_night.bmp", [] { return art::paintTiles(true); }, 32, 32, 7},
    {PackBigSprites, "bigsprites.bmp", art::paintBigSprites, 64, 64, 1},
};

bool writeContactSheets(const fs::path& folder)
{
    bool ok = true;
    for (const auto& p : packs) {
        const art::Surface sheet = p.paint();
        const std::string name = fs::path(p.entry).stem().string();
        ok &= write(folder, name + ".png", png(art::contactSheet(sheet, p.cellWidth, p.cellHeight, p.numbersPerRow)));
        if (p.pack == PackTiles || p.pack == PackTilesNight)
            ok &= write(folder, name + "_joins.png", png(art::tileFamilyJoins(sheet)));
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    const bool tutorialPages = argc == 3 && std::string_view(argv[1]) == "--tutorial-pages";
    const bool updaterPictures = argc == 3 && std::string_view(argv[1]) == "--updater-pictures";
    const bool contactSheets = argc == 3 && std::string_view(argv[1]) == "--contact-sheets";
    if (argc != 2 && !tutorialPages && !updaterPictures && !contactSheets) {
        std::fprintf(stderr, "usage: velmora_artgen <program folder>\n"
                             "       velmora_artgen --tutorial-pages <folder>\n"
                             "       velmora_artgen --updater-pictures <folder>\n"
                             "       velmora_artgen --contact-sheets <folder>\n");
        return 2;
    }
    const fs::path folder = argv[argc - 1];
    bool ok = true;
    if (tutorialPages) {
        for (const auto& page : art::paintTutorialPages())
            ok &= write(folder, page.name + ".bmp", page.picture.toBitmap());
        return ok ? 0 : 1;
    }
    if (contactSheets)
        return writeContactSheets(folder) ? 0 : 1;
    if (updaterPictures) {
        for (const auto& picture : art::paintUpdaterWindow())
            ok &= write(folder, picture.name + ".bmp", picture.picture.toBitmap());
        return ok ? 0 : 1;
    }

    for (const auto& p : packs)
        ok &= write(folder, GraphicsPackFile(p.pack), packOf(p.entry, p.paint()));

    for (const auto& picture : art::paintResourcePictures())
        ok &= write(folder, ResourcePictureFile(picture.name), picture.picture.toBitmap());
    const auto timeCycle = art::paintTimeCycle();
    for (std::size_t phase = 0; phase < timeCycle.size(); ++phase)
        ok &= write(folder, ControlArrayPictureFile("frmGFX", "picTimeCycleSrc", int(phase)),
                    timeCycle[phase].toBitmap());
    for (const auto& mark : art::paintStatusMarks())
        ok &= write(folder, WindowPictureFile("frmMainVelmora", mark.name), mark.picture.toBitmap());
    const auto signs = art::paintSigns();
    for (std::size_t style = 0; style < signs.size(); ++style)
        ok &= write(folder, ControlArrayPictureFile("frmMainVelmora", "picSign_type", int(style)),
                    signs[style].toBitmap());
    for (const auto& picture : art::paintPictureStoreExtras())
        ok &= write(folder, WindowPictureFile("frmGFX", picture.name), picture.picture.toBitmap());
    for (const auto& picture : art::paintPictureStoreControls())
        ok &= write(folder, WindowPictureFile("frmGFX", picture.name), picture.picture.toBitmap());
    for (const auto& picture : art::paintGameWindowPanels())
        ok &= write(folder, WindowPictureFile("frmMainVelmora", picture.name), picture.picture.toBitmap());
    ok &= write(folder, WindowPictureFile("frmItemInfo"), art::paintItemInfoWindow().toBitmap());
    for (const auto& picture : art::paintSocialStorePictures())
        ok &= write(folder, WindowPictureFile("frmGFX", picture.name), picture.picture.toBitmap());
    for (const auto& picture : art::paintTradeWindowPictures())
        ok &= write(folder, WindowPictureFile("frmPlayerTrade", picture.name), picture.picture.toBitmap());
    for (const auto& picture : art::paintShopButtons())
        ok &= write(folder, WindowPictureFile("frmTrade2", picture.name), picture.picture.toBitmap());
    ok &= write(folder, WindowPictureFile("ctrlDiceRoll"), art::paintDiceRollPrompt().toBitmap());
    ok &= write(folder, WindowPictureFile("frmMainVelmora"), art::paintGameWindow().toBitmap());
    ok &= write(folder, WindowPictureFile("frmQuitMenu"), art::paintQuitMenu().toBitmap());
    for (const auto& picture : art::paintPetAndLobbyWindows())
        ok &= write(folder, WindowPictureFile(picture.window, picture.control), picture.picture.toBitmap());
    for (const auto& picture : art::paintSocialRoomPictures())
        ok &= write(folder, WindowPictureFile(picture.window, picture.control), picture.picture.toBitmap());
    for (const auto& picture : art::paintGuildWindows())
        ok &= write(folder, WindowPictureFile(picture.window, picture.control), picture.picture.toBitmap());
    for (const auto& picture : art::paintStartWindow())
        ok &= write(folder, WindowPictureFile("frmMainMenu", picture.name), picture.picture.toBitmap());
    for (const auto& picture : art::paintNewPlayerWindow())
        ok &= write(folder, WindowPictureFile("frmNewPlayer", picture.name), picture.picture.toBitmap());
    return ok ? 0 : 1;
}
