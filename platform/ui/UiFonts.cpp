#include "platform/ui/UiFonts.h"

#include "platform/draw/BundledFonts.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace velmora::platform {

namespace {

struct BitmapSource {
    const char* table;  // name of the compiled-in table
    const char* family; // family name given to Qt
};

constexpr std::array<BitmapSource, 2> kBitmapSources{{
    {"fixed-6x13", "Velmora Fixed 6x13"},
    {"fixed-8x13", "Velmora Fixed 8x13"},
}};

constexpr std::array<DesignFontFile, 3> kDesignFonts{{
    {"Arial", "Liberation Sans", "fonts/LiberationSans-Regular.ttf"},
    {"Arial Narrow", "Liberation Sans Narrow", "fonts/LiberationSansNarrow-Regular.ttf"},
    {"Verdana", "DejaVu Sans", "fonts/DejaVuSans.ttf"},
}};

const draw::BundledFont* bundledTable(const char* name)
{
    for (const draw::BundledFont& font : draw::bundledFonts())
        if (std::strcmp(font.name, name) == 0)
            return &font;
    return nullptr;
}

// The table as a BDF font, the plain-text bitmap format FreeType reads from memory.
QByteArray toBdf(const draw::BundledFont& font, const char* family)
{
    std::string out;
    char line[160];
    const int descent = font.height - font.ascent;
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
    };
    add("STARTFONT 2.1\nFONT -velmora-%s-Medium-R-Normal--%d-%d-72-72-C-%d-ISO10646-1\n", family, font.height,
        font.height * 10, font.advance * 10);
    add("SIZE %d 72 72\nFONTBOUNDINGBOX %d %d 0 %d\n", font.height, font.advance, font.height, -descent);
    // The character set properties give the font a Unicode character map; without one Qt refuses it.
    add("STARTPROPERTIES 12\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nFAMILY_NAME \"%s\"\nFOUNDRY "
        "\"velmora\"\nWEIGHT_NAME \"Medium\"\nSLANT \"R\"\n",
        family);
    add("PIXEL_SIZE %d\nPOINT_SIZE %d\nRESOLUTION_X 72\nRESOLUTION_Y 72\n", font.height, font.height * 10);
    add("FONT_ASCENT %d\nFONT_DESCENT %d\nENDPROPERTIES\n", font.ascent, descent);
    add("CHARS %zu\n", font.glyphCount);
    for (std::size_t g = 0; g < font.glyphCount; ++g) {
        const unsigned code = font.codes[g];
        add("STARTCHAR u%04X\nENCODING %u\nSWIDTH %d 0\nDWIDTH %d 0\nBBX %d %d 0 %d\nBITMAP\n", code, code,
            font.advance * 1000 / font.height, font.advance, font.advance, font.height, -descent);
        for (int row = 0; row < font.height; ++row)
            add("%02X\n", unsigned(font.rows[g * std::size_t(font.height) + std::size_t(row)]));
        out += "ENDCHAR\n";
    }
    out += "ENDFONT\n";
    return QByteArray::fromStdString(out);
}

// The fonts registered with Qt, by family; a failed registration is tried again at the next use.
std::map<QString, bool> registeredFonts;

// A fresh start has found none: the fonts come again from the program folder in use, which may not hold them.
const StateReset uiFontsStateReset{ResetStage::Values, [] { registeredFonts.clear(); }};

// Qt keeps an application font for the whole process. Bytes registered once are not parsed again when a later
// start (the tests' session reset) finds the same bytes; a family whose file is missing still falls back.
int addFontOnce(const QByteArray& bytes)
{
    static std::map<QByteArray, int> ids;
    const auto found = ids.find(bytes);
    if (found != ids.end())
        return found->second;
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id >= 0)
        ids.emplace(bytes, id);
    return id;
}

// Registers each font with Qt once.
bool registered(const QString& key, const std::function<int()>& add)
{
    bool& ok = registeredFonts[key];
    if (!ok)
        ok = add() >= 0;
    return ok;
}

QFont pinned(const QString& family, int pixelSize, QFont::StyleStrategy extra)
{
    QFont font(family);
    font.setFamilies(QStringList{family});
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias | extra));
    return font;
}

} // namespace

QFont bitmapUiFont(BitmapUiFont which)
{
    const BitmapSource& source = kBitmapSources[which == BitmapUiFont::Caption ? 0 : 1];
    const draw::BundledFont* table = bundledTable(source.table);
    const QString family = QString::fromLatin1(source.family);
    if (table)
        registered(family, [&] { return addFontOnce(toBdf(*table, source.family)); });
    return pinned(family, table ? table->height : 13, QFont::NoAntialias);
}

const DesignFontFile* designFontFile(std::string_view name)
{
    for (const DesignFontFile& font : kDesignFonts)
        if (font.designName == name)
            return &font;
    return nullptr;
}

QFont designFont(std::string_view name, int pixelSize)
{
    const DesignFontFile* font = designFontFile(name);
    if (!font)
        return bitmapUiFont(BitmapUiFont::Caption);
    const QString family = QString::fromLatin1(font->family.data(), qsizetype(font->family.size()));
    const bool ok = registered(family, [&]() -> int {
        // Read whole: Qt would otherwise open the file again whenever it draws, and it may be gone by then.
        const auto bytes = readFile(programPath(font->file));
        if (!bytes)
            return -1;
        // Only the file's own family counts, so an installed font of another name never stands in.
        const int id = addFontOnce(QByteArray::fromStdString(*bytes));
        return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family) ? id : -1;
    });
    if (!ok)
        return bitmapUiFont(BitmapUiFont::Caption);
    return pinned(family, pixelSize, QFont::PreferAntialias);
}

} // namespace velmora::platform
