// Build-time tool: turns X11 bitmap fonts (PCF, gzip-compressed) into the compact glyph tables that the
// drawing layer compiles in, so every machine draws text with exactly the same pixels.
//
//   velmora_fontgen <output.cpp> <name> <primary.pcf.gz> [<fallback.pcf.gz>] [<name> <primary> [<fallback>]]...
//
// Each output font has the primary's cell height and ascent; a character the primary lacks is taken from
// the fallback, placed on the same baseline. Every glyph of an output font advances as far as the primary's
// first glyph (at most 8 pixels, one byte per row); a glyph of another width is refused.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "velmora_fontgen: %s\n", message.c_str());
    std::exit(1);
}

std::vector<std::uint8_t> readGzip(const std::string& path)
{
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file)
        fail("cannot open " + path + " (the font comes from the Debian package xfonts-base)");
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    gzclose(file);
    if (n < 0)
        fail("cannot decompress " + path);
    return bytes;
}

// The parts of a PCF file this tool needs: metrics, bitmaps, the encoding map and the font's ascent.
struct PcfGlyph {
    int leftBearing, rightBearing, width, ascent, descent;
    std::vector<std::uint8_t> rows; // MSB-first bits, (rightBearing - leftBearing + 7) / 8 bytes per row
};

struct PcfFont {
    int ascent = 0, descent = 0;
    std::map<char32_t, PcfGlyph> glyphs;
};

class PcfReader {
public:
    PcfReader(std::vector<std::uint8_t> bytes, std::string path) : bytes_(std::move(bytes)), path_(std::move(path)) {}

    PcfFont read()
    {
        if (bytes_.size() < 8 || bytes_[0] != 1 || bytes_[1] != 'f' || bytes_[2] != 'c' || bytes_[3] != 'p')
            fail(path_ + " is not a PCF font");
        std::size_t count = u32(4, false);
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t at = 8 + i * 16;
            tables_[u32(at, false)] = u32(at + 12, false);
        }
        PcfFont font;
        readAccelerators(font);
        auto metrics = readMetrics();
        auto bitmaps = readBitmaps(metrics);
        readEncodings(font, metrics, bitmaps);
        return font;
    }

private:
    enum : std::uint32_t { Accelerators = 2, Metrics = 4, Bitmaps = 8, Encodings = 32, BdfAccelerators = 256 };

    std::uint32_t u32(std::size_t at, bool bigEndian) const
    {
        need(at, 4);
        const std::uint8_t* p = &bytes_[at];
        return bigEndian ? (std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3])
                         : (std::uint32_t(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0]);
    }
    std::int16_t i16(std::size_t at, bool bigEndian) const
    {
        need(at, 2);
        const std::uint8_t* p = &bytes_[at];
        return std::int16_t(bigEndian ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]));
    }
    void need(std::size_t at, std::size_t n) const
    {
        if (at + n > bytes_.size())
            fail(path_ + ": table reaches past the end of the file");
    }
    std::size_t table(std::uint32_t type) const
    {
        auto it = tables_.find(type);
        if (it == tables_.end())
            fail(path_ + ": missing table " + std::to_string(type));
        return it->second;
    }

    void readAccelerators(PcfFont& font)
    {
        std::size_t at = tables_.count(BdfAccelerators) ? table(BdfAccelerators) : table(Accelerators);
        std::uint32_t format = u32(at, false);
        bool big = format & 4;
        font.ascent = std::int32_t(u32(at + 12, big));
        font.descent = std::int32_t(u32(at + 16, big));
    }

    std::vector<PcfGlyph> readMetrics()
    {
        std::size_t at = table(Metrics);
        std::uint32_t format = u32(at, false);
        bool big = format & 4;
        std::vector<PcfGlyph> glyphs;
        if (format & 0x100) { // compressed: five bytes per glyph, each offset by 0x80
            int n = std::uint16_t(i16(at + 4, big));
            for (int i = 0; i < n; ++i) {
                std::size_t g = at + 6 + i * 5;
                need(g, 5);
                glyphs.push_back({bytes_[g] - 0x80,
                                  bytes_[g + 1] - 0x80,
                                  bytes_[g + 2] - 0x80,
                                  bytes_[g + 3] - 0x80,
                                  bytes_[g + 4] - 0x80,
                                  {}});
            }
        } else {
            std::uint32_t n = u32(at + 4, big);
            for (std::uint32_t i = 0; i < n; ++i) {
                std::size_t g = at + 8 + i * 12;
                glyphs.push_back({i16(g, big), i16(g + 2, big), i16(g + 4, big), i16(g + 6, big), i16(g + 8, big), {}});
            }
        }
        return glyphs;
    }

    std::vector<PcfGlyph> readBitmaps(std::vector<PcfGlyph> glyphs)
    {
        std::size_t at = table(Bitmaps);
        std::uint32_t format = u32(at, false);
        bool bigBytes = format & 4, msbBits = format & 8;
        std::size_t pad = std::size_t(1) << (format & 3), unit = std::size_t(1) << ((format >> 4) & 3);
        std::uint32_t n = u32(at + 4, bigBytes);
        if (n != glyphs.size())
            fail(path_ + ": bitmap and metric counts differ");
        std::size_t data = at + 8 + n * 4 + 16;
        for (std::uint32_t i = 0; i < n; ++i) {
            PcfGlyph& g = glyphs[i];
            std::size_t offset = data + u32(at + 8 + i * 4, bigBytes);
            int bits = g.rightBearing - g.leftBearing, height = g.ascent + g.descent;
            std::size_t stride = ((bits + 7) / 8 + pad - 1) / pad * pad, outStride = (bits + 7) / 8;
            need(offset, stride * std::max(height, 0));
            for (int row = 0; row < height; ++row) {
                std::vector<std::uint8_t> line(&bytes_[offset + row * stride], &bytes_[offset + (row + 1) * stride]);
                // Normalise to most significant byte and bit first, as the X server does.
                if (bigBytes != msbBits && unit > 1)
                    for (std::size_t u = 0; u + unit <= line.size(); u += unit)
                        std::reverse(line.begin() + u, line.begin() + u + unit);
                if (!msbBits)
                    for (auto& byte : line) {
                        std::uint8_t r = 0;
                        for (int b = 0; b < 8; ++b)
                            r |= ((byte >> b) & 1) << (7 - b);
                        byte = r;
                    }
                g.rows.insert(g.rows.end(), line.begin(), line.begin() + outStride);
            }
        }
        return glyphs;
    }

    void readEncodings(PcfFont& font, const std::vector<PcfGlyph>&, std::vector<PcfGlyph>& glyphs)
    {
        std::size_t at = table(Encodings);
        std::uint32_t format = u32(at, false);
        bool big = format & 4;
        int min2 = i16(at + 4, big), max2 = i16(at + 6, big), min1 = i16(at + 8, big), max1 = i16(at + 10, big);
        int per = max2 - min2 + 1;
        for (int b1 = min1; b1 <= max1; ++b1)
            for (int b2 = min2; b2 <= max2; ++b2) {
                std::size_t slot = at + 14 + 2 * std::size_t((b1 - min1) * per + (b2 - min2));
                std::uint16_t index = std::uint16_t(i16(slot, big));
                if (index != 0xFFFF && index < glyphs.size())
                    font.glyphs[char32_t(b1 * 256 + b2)] = glyphs[index];
            }
    }

    std::vector<std::uint8_t> bytes_;
    std::string path_;
    std::map<std::uint32_t, std::size_t> tables_;
};

// The characters single-byte game text can hold: Latin-1 and the few others the Windows code page places
// in 0x80..0x9F (Latin Extended-A, spacing modifiers, punctuation, the euro and trade mark signs).
bool wanted(char32_t c)
{
    return c <= 0xFF || (c >= 0x150 && c <= 0x192) || (c >= 0x2C6 && c <= 0x2DC) || (c >= 0x2010 && c <= 0x203A) ||
           c == 0x20AC || c == 0x2122;
}

struct OutputFont {
    std::string name;
    int height, ascent, advance;
    std::map<char32_t, std::vector<std::uint8_t>> cells; // one byte per row, MSB leftmost
};

void place(OutputFont& out, char32_t c, const PcfGlyph& g)
{
    std::vector<std::uint8_t> cell(out.height, 0);
    int stride = (g.rightBearing - g.leftBearing + 7) / 8;
    for (int row = 0; row < g.ascent + g.descent; ++row) {
        int y = out.ascent - g.ascent + row;
        if (y < 0 || y >= out.height)
            continue;
        for (int col = 0; col < g.rightBearing - g.leftBearing; ++col) {
            int x = g.leftBearing + col;
            if (x >= 0 && x < out.advance && (g.rows[row * stride + col / 8] & (0x80 >> (col % 8))))
                cell[y] |= std::uint8_t(0x80 >> x);
        }
    }
    out.cells[c] = cell;
}

OutputFont convert(const std::string& name, const PcfFont& primary, const std::optional<PcfFont>& fallback)
{
    if (primary.glyphs.empty())
        fail(name + ": no glyphs");
    OutputFont out{name, primary.ascent + primary.descent, primary.ascent, primary.glyphs.begin()->second.width, {}};
    if (out.height <= 0 || out.height > 32)
        fail(name + ": unexpected cell height");
    if (out.advance <= 0 || out.advance > 8)
        fail(name + ": glyphs must advance 1 to 8 pixels");
    if (fallback)
        for (const auto& [c, g] : fallback->glyphs)
            if (wanted(c) && g.width == out.advance)
                place(out, c, g);
    for (const auto& [c, g] : primary.glyphs)
        if (wanted(c)) {
            if (g.width != out.advance)
                fail(name + ": glyphs of different widths");
            place(out, c, g);
        }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        fail("usage: velmora_fontgen <output.cpp> <name> <primary.pcf.gz> [<fallback.pcf.gz>] ...");
    std::vector<OutputFont> fonts;
    for (int i = 2; i < argc;) {
        std::string name = argv[i++];
        if (i >= argc)
            fail("missing font file for " + name);
        std::string primaryPath = argv[i++];
        PcfFont primary = PcfReader(readGzip(primaryPath), primaryPath).read();
        std::optional<PcfFont> fallback;
        if (i < argc && std::string(argv[i]).find(".pcf") != std::string::npos) {
            std::string path = argv[i++];
            fallback = PcfReader(readGzip(path), path).read();
        }
        fonts.push_back(convert(name, primary, fallback));
    }

    std::ostringstream src;
    src << "// Generated by velmora_fontgen from the X11 misc fixed fonts; do not edit.\n"
           "#include \"platform/draw/BundledFonts.h\"\n\nnamespace velmora::platform::draw {\nnamespace {\n";
    for (std::size_t f = 0; f < fonts.size(); ++f) {
        src << "const char32_t codes" << f << "[] = {";
        for (const auto& [c, cell] : fonts[f].cells)
            src << unsigned(c) << "u,";
        src << "};\nconst unsigned char rows" << f << "[] = {";
        for (const auto& [c, cell] : fonts[f].cells)
            for (auto b : cell)
                src << unsigned(b) << ",";
        src << "};\n";
    }
    src << "const BundledFont fonts[] = {\n";
    for (std::size_t f = 0; f < fonts.size(); ++f)
        src << "    {\"" << fonts[f].name << "\", " << fonts[f].height << ", " << fonts[f].ascent << ", "
            << fonts[f].advance << ", " << fonts[f].cells.size() << ", codes" << f << ", rows" << f << "},\n";
    src << "};\n} // namespace\n\nstd::span<const BundledFont> bundledFonts()\n{\n    return fonts;\n}\n\n"
           "} // namespace velmora::platform::draw\n";

    std::string text = src.str();
    std::ifstream existing(argv[1], std::ios::binary);
    std::string old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
    if (old != text) { // an unchanged table keeps its time stamp, so nothing recompiles
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << text;
        if (!out)
            fail(std::string("cannot write ") + argv[1]);
    }
    return 0;
}
