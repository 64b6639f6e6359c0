#pragma once
// Off-screen pictures and the copies between them, standing in for the DirectDraw surfaces the game draws
// its map view with.
//
// A Surface owns 32-bit XRGB pixels (0x00RRGGBB, the top byte unused). Copies follow DirectDraw's rules:
// a copy whose source rectangle leaves its sheet or whose destination leaves the target is refused whole
// and draws nothing (no clipping); with the colour key, source pixels of pure black are left out.
#include <QImage>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora::platform::draw {

using Rgb = std::uint32_t; // 0x00RRGGBB

inline constexpr Rgb rgb(int r, int g, int b)
{
    return Rgb((r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF));
}
// A colour value as the Windows graphics interface writes it (red in the low byte).
inline constexpr Rgb fromColorRef(std::uint32_t colorRef)
{
    return rgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

// A rectangle as left, top, right, bottom; right and bottom are exclusive.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// Pictures larger than this are refused when read from a file (checked before anything is allocated).
inline constexpr int maxSurfaceSide = 16384;
inline constexpr std::int64_t maxSurfacePixels = 64LL * 1024 * 1024;

class Surface;

// One drawing call made on a surface, as a surface with a draw log records it (see Surface::setDrawLog).
struct DrawCall {
    enum class Kind { Copy, Stretch, Fill, Text };
    Kind kind = Kind::Copy;
    const Surface* source = nullptr; // copies and stretches
    Rect sourceRect;                 // copies and stretches
    Rect target;                     // where it went; for a text, its first character cell
    bool colourKey = false;
    Rgb colour = 0; // fills and texts
    std::string text;
};

class Surface {
public:
    Surface() = default;
    // A black picture; sizes outside 1..maxSurfaceSide give an empty surface.
    Surface(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return pixels_.empty(); }
    Rect rect() const { return {0, 0, width_, height_}; }
    // Bytes from one row of pixels to the next.
    std::size_t bytesPerLine() const { return std::size_t(stride_) * sizeof(Rgb); }

    Rgb pixel(int x, int y) const { return pixels_[std::size_t(y) * stride_ + x]; }
    void setPixel(int x, int y, Rgb colour) { pixels_[std::size_t(y) * stride_ + x] = colour; }
    Rgb* scanLine(int y) { return pixels_.data() + std::size_t(y) * stride_; }
    const Rgb* scanLine(int y) const { return pixels_.data() + std::size_t(y) * stride_; }

    // Copies `source` (all of `sourceRect`) to (x, y). Returns false, drawing nothing, when the rectangle
    // is empty or leaves `source`, when the destination leaves this surface, or while the display is lost.
    bool bltFast(int x, int y, const Surface& source, const Rect& sourceRect, bool colourKey);
    // Scales `sourceRect` of `source` into `destRect` (nearest pixel), under the same refusal rules.
    bool bltStretch(const Rect& destRect, const Surface& source, const Rect& sourceRect, bool colourKey);
    // Fills `area` (right and bottom exclusive); refused when it is empty or leaves the surface.
    bool fill(const Rect& area, Rgb colour);

    // While a log is set, every copy, stretch and fill this surface accepts, and every text written on it, is
    // appended to it (benchmarks replay one frame's work elsewhere). Off (nullptr) unless set; a new surface
    // has none, a copy takes its source's.
    void setDrawLog(std::vector<DrawCall>* log) { log_ = log; }
    std::vector<DrawCall>* drawLog() const { return log_; }

    // The pixels seen as a QImage without a copy; valid while the surface lives and keeps its size.
    QImage image() const;
    // A copy of an image's pixels (any format; alpha is dropped).
    static Surface fromImage(const QImage& image);

    // Reads a Windows bitmap file held in memory: 8-bit (palette) or 24-bit, uncompressed, bottom-up or
    // top-down. Nothing on anything else, on sizes beyond the limits above, or on data shorter than the
    // header promises.
    static std::optional<Surface> fromBitmap(std::span<const std::uint8_t> bytes);
    // The picture as a 24-bit bottom-up Windows bitmap file.
    std::string toBitmap() const;

private:
    int width_ = 0, height_ = 0;
    int stride_ = 0; // pixels from one row to the next
    std::vector<Rgb> pixels_;
    std::vector<DrawCall>* log_ = nullptr;
};

// Lost display. DirectDraw could lose every surface (a mode change, another program taking the screen);
// on Linux that never happens, but the game's restore path stays and is tested by forcing the loss.
// While lost, every copy and fill is refused.
bool isDisplayLost();
void forceDisplayLost();
// Ends the loss; the caller then reloads its surfaces' content, as after a real loss.
void restoreDisplay();

} // namespace velmora::platform::draw
