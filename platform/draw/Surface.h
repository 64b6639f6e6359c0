#pragma once
// Off-screen pictures and the copies between them, standing in for the DirectDraw surfaces the game draws
// its map view with.
//
// A Surface holds 32-bit XRGB pixels (0x00RRGGBB, the top byte unused). Copying a surface shares its
// pixels until one of the two changes them: a sheet handed to several owners (the drawing set-up, the
// picture store, the store of decoded pictures) costs no copy. Copies between surfaces follow DirectDraw's rules:
// a copy whose source rectangle leaves its sheet or whose destination leaves the target is refused whole
// and draws nothing (no clipping); with the colour key, source pixels of pure black are left out.
#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
// And the other way: a Windows colour value from its parts.
inline constexpr std::uint32_t toColorRef(int r, int g, int b)
{
    return std::uint32_t(r & 0xFF) | std::uint32_t(g & 0xFF) << 8 | std::uint32_t(b & 0xFF) << 16;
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
class BitmapFont;
void forceDisplayLost();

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

// Surfaces belong to the thread that draws (the GUI thread).
class Surface {
public:
    Surface();
    // A black picture; sizes outside 1..maxSurfaceSide give an empty surface.
    Surface(int width, int height);
    Surface(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(const Surface& other);
    Surface& operator=(Surface&& other) noexcept;
    ~Surface();
    // The same as `*this = Surface(width, height)`, but a surface that has that size already keeps its pixel
    // storage and is blackened: a large picture made again and again (the back buffer at every game entry)
    // costs a clear, not a new allocation.
    void recreate(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return !pixels_; }
    Rect rect() const { return {0, 0, width_, height_}; }
    // Bytes from one row of pixels to the next.
    std::size_t bytesPerLine() const { return std::size_t(stride_) * sizeof(Rgb); }

    // A writable row is written at once: the surface counts as changed when it is handed out.
    Rgb pixel(int x, int y) const { return constLine(y)[x]; }
    void setPixel(int x, int y, Rgb colour) { scanLine(y)[x] = colour; }
    Rgb* scanLine(int y)
    {
        touch();
        return pixels_.get() + std::size_t(y) * stride_;
    }
    const Rgb* scanLine(int y) const { return constLine(y); }

    // Names the pixels: two surfaces (or one at two times) with the same id hold the same pixels. Every
    // change gives a new id; a copy keeps its source's.
    std::uint64_t contentId() const { return content_; }

    // Copies `source` (all of `sourceRect`) to (x, y). Returns false, drawing nothing, when the rectangle
    // is empty or leaves `source`, when the destination leaves this surface, or while the display is lost.
    bool bltFast(int x, int y, const Surface& source, const Rect& sourceRect, bool colourKey);
    // Scales `sourceRect` of `source` into `destRect` (nearest pixel), under the same refusal rules.
    bool bltStretch(const Rect& destRect, const Surface& source, const Rect& sourceRect, bool colourKey);
    // Fills `area` (right and bottom exclusive); refused when it is empty or leaves the surface.
    bool fill(const Rect& area, Rgb colour);

    // A frame drawn again and again: between beginFrame() and endFrame() the copies, stretches, fills and
    // texts this surface accepts are held back, and endFrame() carries them out in order, unless they are
    // the calls of the frame before, on sources with the same pixels, and nothing else changed this
    // surface since: then its pixels already are what the calls would give, and they are left alone (the
    // content id stays). Anything that reads this surface, writes it otherwise, or changes, moves or
    // destroys another surface meanwhile has the held calls carried out first, and the rest of the frame is
    // drawn at once; so the pixels anyone sees are always those of drawing at once. One surface at a time
    // holds a frame; beginFrame() on another carries out the first one's calls.
    void beginFrame();
    // Returns whether the frame's calls were carried out (false: the same frame as before was left alone).
    bool endFrame();

    // While a log is set, every copy, stretch and fill this surface accepts, and every text written on it, is
    // appended to it (benchmarks replay one frame's work elsewhere). Off (nullptr) unless set; a new surface
    // has none, a copy takes its source's.
    void setDrawLog(std::vector<DrawCall>* log) { log_ = log; }
    std::vector<DrawCall>* drawLog() const { return log_; }

    // The pixels seen as a QImage without a copy; valid while the surface lives and keeps its size, and it
    // shows what is drawn on the surface later. (The surface's pixels stop being shared for it: copies of the
    // surface made after this are copies of the pixels.)
    QImage image() const;
    // The pixels as a QImage of its own (a copy).
    QImage toImage() const;
    // A copy of an image's pixels (any format; alpha is dropped).
    static Surface fromImage(const QImage& image);

    // Reads a Windows bitmap file held in memory: 8-bit (palette) or 24-bit, uncompressed, bottom-up or
    // top-down. Nothing on anything else, on sizes beyond the limits above, or on data shorter than the
    // header promises.
    static std::optional<Surface> fromBitmap(std::span<const std::uint8_t> bytes);
    // The picture as a 24-bit bottom-up Windows bitmap file.
    std::string toBitmap() const;

private:
    friend class BitmapFont;
    friend void forceDisplayLost();
    struct Frame;
    struct Uninitialised {};

    // A surface of that size whose pixels the caller writes, every one (sizes as the public constructor).
    Surface(int width, int height, Uninitialised);

    static void carryOutHeld()
    {
        if (holding_)
            holding_->carryOut();
    }
    const Rgb* constLine(int y) const
    {
        if (holding_ == this)
            holding_->carryOut();
        return pixels_.get() + std::size_t(y) * stride_;
    }
    // Every change of the pixels passes here first: pixels shared with another surface are copied first.
    void touch()
    {
        if (holding_)
            holding_->carryOut();
        if (pixels_.use_count() > 1)
            ownPixels();
        content_ = ++lastContent_;
    }
    // Gives this surface pixels of its own, a copy of the shared ones.
    void ownPixels() const;
    std::size_t pixelCount() const { return std::size_t(stride_) * std::size_t(height_); }
    // Whether assigning `other` keeps this surface's storage and copies the pixels into it: so it is while
    // a view of this surface may be held (see image()) and the size stays.
    bool keepsViewedStorage(const Surface& other) const;
    // Whether a call that the surface accepted is held back for the frame (false: draw it at once).
    bool holds(const Surface* source);
    // Carries out the held calls; the rest of the frame is drawn at once.
    void carryOut();
    // An outlined text holds its outline's colour and steps (see BitmapFont::drawOutlinedText); none is plain.
    bool holdText(const BitmapFont& font, int x, int y, std::string_view text, Rgb colour, Rgb outline = 0,
                  std::uint16_t outlineNeighbours = 0);
    void copy(int x, int y, const Surface& source, const Rect& sourceRect, bool colourKey);
    void stretch(const Rect& destRect, const Surface& source, const Rect& sourceRect, bool colourKey);
    void fillArea(const Rect& area, Rgb colour);

    int width_ = 0, height_ = 0;
    int stride_ = 0; // pixels from one row to the next
    // Shared between copies; whoever changes pixels that are shared copies them first (touch()). Never shared
    // while `viewed_`: a view handed out by image() always sees this surface's own pixels.
    mutable std::shared_ptr<Rgb[]> pixels_;
    mutable bool viewed_ = false;
    std::vector<DrawCall>* log_ = nullptr;
    std::uint64_t content_ = 0; // 0: empty
    std::unique_ptr<Frame> frame_;

    static inline Surface* holding_ = nullptr; // the surface whose frame calls are held back, if any
    static inline std::uint64_t lastContent_ = 0;
};

// Whether two surfaces hold the same picture: the same size and the same pixels.
bool samePixels(const Surface& a, const Surface& b);

// Lost display. DirectDraw could lose every surface (a mode change, another program taking the screen);
// on Linux that never happens, but the game's restore path stays and is tested by forcing the loss.
// While lost, every copy and fill is refused.
bool isDisplayLost();
void forceDisplayLost();
// Ends the loss; the caller then reloads its surfaces' content, as after a real loss.
void restoreDisplay();

} // namespace velmora::platform::draw
