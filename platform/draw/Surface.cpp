#include "platform/draw/Surface.h"

#include "platform/draw/BitmapFont.h"
#include "platform/draw/PixelRows.h"
#include "platform/sys/StateReset.h"


#include <algorithm>
#include <cstring>
#include <utility>

namespace velmora::platform::draw {

namespace {

bool displayLost = false;
VELMORA_STATE_RESET(surface, displayLost);

bool validSize(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= maxSurfaceSide && height <= maxSurfaceSide &&
           width * height <= maxSurfacePixels;
}

// Rows whose length is a multiple of 1 KB would put the same column of every row into the same few cache
// sets, so a tall narrow copy (a 32-pixel tile column) evicts itself: such rows get one cache line more.
int paddedStride(int width)
{
    return width % 256 == 0 ? width + 16 : width;
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const Rect& r, int width, int height)
{
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= width && r.bottom <= height;
}

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}
void put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, std::uint16_t v)
{
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

} // namespace

// A frame's calls as held back, and the last frame carried out, to compare the next one with.
struct Surface::Frame {
    struct Call {
        DrawCall::Kind kind = DrawCall::Kind::Copy;
        const Surface* source = nullptr;  // copies and stretches
        std::uint64_t sourceContent = 0;  // the source's pixels when the call was made
        const BitmapFont* font = nullptr; // texts
        Rect sourceRect, target;          // a copy's and a text's target: its corner in left and top
        bool colourKey = false;
        Rgb colour = 0;
        std::size_t textAt = 0, textSize = 0; // a text's bytes in `text`
        Rgb outline = 0;                      // an outlined text's outline...
        std::uint16_t outlineNeighbours = 0;  // ...and its steps (0: a plain text)
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls, last;
    std::string text, lastText;
    bool lastKnown = false;       // `last` is the frame that made the pixels...
    std::uint64_t lastResult = 0; // ...with this content id
};

Surface::Surface() = default;

Surface::Surface(int width, int height)
{
    if (!validSize(width, height))
        return;
    width_ = width;
    height_ = height;
    stride_ = paddedStride(width);
    pixels_ = std::make_shared<Rgb[]>(pixelCount()); // black
    content_ = ++lastContent_;
}

Surface::Surface(int width, int height, Uninitialised)
{
    if (!validSize(width, height))
        return;
    width_ = width;
    height_ = height;
    stride_ = paddedStride(width);
    // Not filled: a picture read from a file writes every pixel. Only the row padding is blackened, so every
    // byte of the storage is defined.
    pixels_ = std::make_shared_for_overwrite<Rgb[]>(pixelCount());
    if (stride_ > width_)
        for (int row = 0; row < height_; ++row)
            std::fill_n(pixels_.get() + std::size_t(row) * stride_ + width_, stride_ - width_, Rgb(0));
    content_ = ++lastContent_;
}

Surface::Surface(const Surface& other)
{
    *this = other;
}

void Surface::ownPixels() const
{
    auto own = std::make_shared_for_overwrite<Rgb[]>(pixelCount());
    std::memcpy(own.get(), pixels_.get(), pixelCount() * sizeof(Rgb));
    pixels_ = std::move(own);
}

bool Surface::keepsViewedStorage(const Surface& other) const
{
    return viewed_ && !isNull() && !other.isNull() && other.width_ == width_ && other.height_ == height_;
}

Surface::Surface(Surface&& other) noexcept
{
    *this = std::move(other);
}

Surface& Surface::operator=(const Surface& other)
{
    if (this == &other)
        return *this;
    if (holding_)
        holding_->carryOut(); // this surface changes, `other` is read
    if (keepsViewedStorage(other)) {
        std::memcpy(pixels_.get(), other.pixels_.get(), pixelCount() * sizeof(Rgb));
    } else {
        width_ = other.width_;
        height_ = other.height_;
        stride_ = other.stride_;
        pixels_ = other.pixels_;
        viewed_ = false;
        if (other.viewed_)
            ownPixels(); // `other`'s pixels are not shared while it may be viewed
    }
    log_ = other.log_;
    content_ = other.content_;
    return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept
{
    if (this == &other)
        return *this;
    if (holding_)
        holding_->carryOut(); // this surface changes, `other` loses its pixels
    if (keepsViewedStorage(other)) {
        std::memcpy(pixels_.get(), other.pixels_.get(), pixelCount() * sizeof(Rgb));
        other.pixels_.reset();
        other.viewed_ = false;
    } else {
        stride_ = other.stride_;
        pixels_ = std::move(other.pixels_);
        viewed_ = std::exchange(other.viewed_, false); // a view of `other` may still show these pixels
    }
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    other.stride_ = 0;
    log_ = other.log_;
    content_ = std::exchange(other.content_, 0);
    return *this;
}

void Surface::recreate(int width, int height)
{
    if (isNull() || width != width_ || height != height_) {
        *this = Surface(width, height);
        return;
    }
    if (holding_)
        holding_->carryOut(); // as for an assignment: this surface changes
    if (pixels_.use_count() > 1)
        pixels_ = std::make_shared<Rgb[]>(pixelCount()); // the shared pixels stay with the other owners
    else
        std::memset(pixels_.get(), 0, pixelCount() * sizeof(Rgb));
    log_ = nullptr;
    content_ = ++lastContent_;
}

Surface::~Surface()
{
    if (holding_ == this)
        holding_ = nullptr;
    else if (holding_ && !isNull())
        holding_->carryOut(); // it may be the source of a held copy
}

void Surface::beginFrame()
{
    if (holding_)
        holding_->carryOut();
    if (!frame_)
        frame_ = std::make_unique<Frame>();
    frame_->calls.clear();
    frame_->text.clear();
    holding_ = this;
}

bool Surface::endFrame()
{
    if (!frame_)
        return true;
    Frame& f = *frame_;
    if (holding_ != this) {
        f.lastKnown = false; // carried out early: the frame is not known whole
        return true;
    }
    holding_ = nullptr;
    if (f.lastKnown && f.lastResult == content_ && f.calls == f.last && f.text == f.lastText)
        return false;
    carryOut();
    f.calls.swap(f.last);
    f.text.swap(f.lastText);
    f.lastKnown = true;
    f.lastResult = content_;
    return true;
}

bool Surface::holds(const Surface* source)
{
    if (holding_ != this)
        return false;
    if (source == this) {
        carryOut(); // a copy within the surface reads what the held calls draw
        return false;
    }
    return true;
}

bool Surface::holdText(const BitmapFont& font, int x, int y, std::string_view text, Rgb colour, Rgb outline,
                       std::uint16_t outlineNeighbours)
{
    if (holding_ != this)
        return false;
    Frame& f = *frame_;
    f.calls.push_back({DrawCall::Kind::Text, nullptr, 0, &font, {}, {x, y, x, y}, false, colour, f.text.size(),
                       text.size(), outline, outlineNeighbours});
    f.text.append(text);
    return true;
}

void Surface::carryOut()
{
    if (holding_ == this)
        holding_ = nullptr;
    if (!frame_)
        return;
    Frame& f = *frame_;
    f.lastKnown = false;
    std::vector<DrawCall>* const log = std::exchange(log_, nullptr); // logged when they were accepted
    for (const Frame::Call& c : f.calls) {
        switch (c.kind) {
        case DrawCall::Kind::Copy:
            copy(c.target.left, c.target.top, *c.source, c.sourceRect, c.colourKey);
            break;
        case DrawCall::Kind::Stretch:
            stretch(c.target, *c.source, c.sourceRect, c.colourKey);
            break;
        case DrawCall::Kind::Fill:
            fillArea(c.target, c.colour);
            break;
        case DrawCall::Kind::Text: {
            const std::string_view text = std::string_view(f.text).substr(c.textAt, c.textSize);
            if (c.outlineNeighbours)
                c.font->writeOutlined(*this, c.target.left, c.target.top, text, c.colour, c.outline,
                                      c.outlineNeighbours);
            else
                c.font->drawText(*this, c.target.left, c.target.top, text, c.colour);
            break;
        }
        }
    }
    log_ = log;
}

bool Surface::bltFast(int x, int y, const Surface& source, const Rect& sourceRect, bool colourKey)
{
    if (displayLost || !inside(sourceRect, source.width_, source.height_))
        return false;
    if (x < 0 || y < 0 || x > width_ - sourceRect.width() || y > height_ - sourceRect.height())
        return false;
    const int w = sourceRect.width(), h = sourceRect.height();
    if (log_)
        log_->push_back({DrawCall::Kind::Copy, &source, sourceRect, {x, y, x + w, y + h}, colourKey, 0, {}});
    if (holds(&source))
        frame_->calls.push_back({DrawCall::Kind::Copy,
                                 &source,
                                 source.content_,
                                 nullptr,
                                 sourceRect,
                                 {x, y, x + w, y + h},
                                 colourKey,
                                 0,
                                 0,
                                 0});
    else
        copy(x, y, source, sourceRect, colourKey);
    return true;
}

void Surface::copy(int x, int y, const Surface& source, const Rect& sourceRect, bool colourKey)
{
    touch();
    const int w = sourceRect.width(), h = sourceRect.height();
    // Within one surface a copy downwards runs from the bottom row, so no row is read after it was written.
    const bool same = &source == this;
    const bool upwards = same && y > sourceRect.top;
    const int first = upwards ? h - 1 : 0;
    const std::ptrdiff_t step = upwards ? -1 : 1;
    const Rgb* from = source.constLine(sourceRect.top + first) + sourceRect.left;
    Rgb* to = pixels_.get() + std::size_t(y + first) * stride_ + x;
    const std::ptrdiff_t fromStride = step * source.stride_, toStride = step * stride_;
    if (!colourKey) {
        for (int row = 0; row < h; ++row, from += fromStride, to += toStride)
            std::memmove(to, from, std::size_t(w) * sizeof(Rgb));
    } else if (same && y == sourceRect.top) {
        // A sideways move within the same rows: each row goes through a spare row, read whole before the
        // first pixel is written.
        std::vector<Rgb> spare(static_cast<std::size_t>(w));
        for (int row = 0; row < h; ++row, from += fromStride, to += toStride) {
            std::memcpy(spare.data(), from, std::size_t(w) * sizeof(Rgb));
            copyRowsKeyed(to, 0, spare.data(), 0, w, 1);
        }
    } else {
        copyRowsKeyed(to, toStride, from, fromStride, w, h);
    }
}

bool Surface::bltStretch(const Rect& destRect, const Surface& source, const Rect& sourceRect, bool colourKey)
{
    if (displayLost || !inside(sourceRect, source.width_, source.height_) || !inside(destRect, width_, height_))
        return false;
    if (log_)
        log_->push_back({DrawCall::Kind::Stretch, &source, sourceRect, destRect, colourKey, 0, {}});
    if (holds(&source))
        frame_->calls.push_back(
            {DrawCall::Kind::Stretch, &source, source.content_, nullptr, sourceRect, destRect, colourKey, 0, 0, 0});
    else
        stretch(destRect, source, sourceRect, colourKey);
    return true;
}

void Surface::stretch(const Rect& destRect, const Surface& source, const Rect& sourceRect, bool colourKey)
{
    const int dw = destRect.width(), dh = destRect.height(), sw = sourceRect.width(), sh = sourceRect.height();
    if (&source == this && overlap(destRect, sourceRect)) {
        // Rows written early may be read later at another scale: stretch from a copy of the source instead.
        Surface from(sw, sh);
        from.copy(0, 0, *this, sourceRect, false);
        stretch(destRect, from, from.rect(), colourKey);
        return;
    }
    touch();
    // Each target row is gathered into a spare row at the target's scale, then copied like bltFast's rows.
    std::vector<Rgb> scaled(std::size_t(dw), 0);
    int scaledRow = -1;
    for (int row = 0; row < dh; ++row) {
        const int sourceRow = sourceRect.top + int(std::int64_t(row) * sh / dh);
        if (sourceRow != scaledRow) {
            const Rgb* from = source.constLine(sourceRow) + sourceRect.left;
            for (int i = 0; i < dw; ++i)
                scaled[std::size_t(i)] = from[std::int64_t(i) * sw / dw];
            scaledRow = sourceRow;
        }
        Rgb* to = pixels_.get() + std::size_t(destRect.top + row) * stride_ + destRect.left;
        if (colourKey)
            copyRowsKeyed(to, 0, scaled.data(), 0, dw, 1);
        else
            std::memcpy(to, scaled.data(), std::size_t(dw) * sizeof(Rgb));
    }
}

bool Surface::fill(const Rect& area, Rgb colour)
{
    if (displayLost || !inside(area, width_, height_))
        return false;
    if (log_)
        log_->push_back({DrawCall::Kind::Fill, nullptr, {}, area, false, colour, {}});
    if (holds(nullptr))
        frame_->calls.push_back({DrawCall::Kind::Fill, nullptr, 0, nullptr, {}, area, false, colour, 0, 0});
    else
        fillArea(area, colour);
    return true;
}

void Surface::fillArea(const Rect& area, Rgb colour)
{
    touch();
    for (int row = area.top; row < area.bottom; ++row)
        std::fill_n(pixels_.get() + std::size_t(row) * stride_ + area.left, area.width(), colour);
}

QImage Surface::image() const
{
    if (holding_ == this)
        holding_->carryOut(); // whoever reads the image sees the frame drawn so far
    if (isNull())
        return {};
    if (pixels_.use_count() > 1)
        ownPixels(); // the view must not show pixels another surface owns, nor lose this one's later changes
    viewed_ = true;
    return QImage(reinterpret_cast<const uchar*>(pixels_.get()), width_, height_, stride_ * int(sizeof(Rgb)),
                  QImage::Format_RGB32);
}

QImage Surface::toImage() const
{
    if (holding_ == this)
        holding_->carryOut();
    if (isNull())
        return {};
    // A read-only wrap of the pixels, copied at once: nothing keeps pointing at them.
    return QImage(reinterpret_cast<const uchar*>(pixels_.get()), width_, height_, stride_ * int(sizeof(Rgb)),
                  QImage::Format_RGB32)
        .copy();
}

Surface Surface::fromImage(const QImage& image)
{
    Surface s(image.width(), image.height(), Uninitialised{});
    if (s.isNull())
        return s;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < s.height_; ++y) {
        const auto* line = reinterpret_cast<const Rgb*>(rgb.constScanLine(y));
        std::transform(line, line + s.width_, s.scanLine(y), [](Rgb p) { return p & 0xFFFFFF; });
    }
    return s;
}

std::optional<Surface> Surface::fromBitmap(std::span<const std::uint8_t> bytes)
{
    // File header (14 bytes) and at least the 40-byte information header.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const std::uint8_t* info = bytes.data() + 14;
    const std::uint32_t dataOffset = le32(bytes.data() + 10);
    const std::uint32_t infoSize = le32(info);
    const std::int64_t width = std::int32_t(le32(info + 4));
    const std::int64_t signedHeight = std::int32_t(le32(info + 8));
    const std::uint16_t bits = le16(info + 14);
    const std::uint32_t compression = le32(info + 16);
    std::uint32_t paletteCount = le32(info + 32);
    const bool topDown = signedHeight < 0;
    const std::int64_t height = topDown ? -signedHeight : signedHeight;

    if (infoSize < 40 || compression != 0 || (bits != 8 && bits != 24) || !validSize(width, height))
        return std::nullopt;
    if (bits == 8 && (paletteCount == 0 || paletteCount > 256))
        paletteCount = 256;
    const std::uint64_t paletteAt = 14 + std::uint64_t(infoSize);
    const std::uint64_t stride = (std::uint64_t(width) * bits / 8 + 3) / 4 * 4;
    if (dataOffset < paletteAt || std::uint64_t(dataOffset) + stride * height > bytes.size())
        return std::nullopt;

    Rgb palette[256] = {};
    if (bits == 8) {
        // Fewer palette entries than announced may fit before the pixels; the rest stay black.
        const std::uint64_t available = std::min<std::uint64_t>(paletteCount, (dataOffset - paletteAt) / 4);
        for (std::uint64_t i = 0; i < available; ++i) {
            const std::uint8_t* e = bytes.data() + paletteAt + 4 * i;
            palette[i] = rgb(e[2], e[1], e[0]);
        }
    }

    Surface s(int(width), int(height), Uninitialised{});
    for (int row = 0; row < s.height_; ++row) {
        const std::uint8_t* line = bytes.data() + dataOffset + stride * (topDown ? row : s.height_ - 1 - row);
        Rgb* to = s.scanLine(row);
        if (bits == 8)
            for (int x = 0; x < s.width_; ++x)
                to[x] = palette[line[x]];
        else
            for (int x = 0; x < s.width_; ++x)
                to[x] = rgb(line[3 * x + 2], line[3 * x + 1], line[3 * x]);
    }
    return s;
}

std::string Surface::toBitmap() const
{
    const std::uint32_t stride = (std::uint32_t(width_) * 3 + 3) / 4 * 4;
    const std::uint32_t dataSize = stride * std::uint32_t(height_);
    std::string out;
    out.reserve(54 + dataSize);
    out += "BM";
    put32(out, 54 + dataSize);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, std::uint32_t(width_));
    put32(out, std::uint32_t(height_));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, dataSize);
    put32(out, 2835); // 72 dots per inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int row = height_ - 1; row >= 0; --row) {
        const Rgb* line = scanLine(row);
        for (int x = 0; x < width_; ++x) {
            out.push_back(char(line[x] & 0xFF));
            out.push_back(char((line[x] >> 8) & 0xFF));
            out.push_back(char((line[x] >> 16) & 0xFF));
        }
        out.append(stride - std::uint32_t(width_) * 3, '\0');
    }
    return out;
}

bool samePixels(const Surface& a, const Surface& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    // Looked at first: a surface holding a frame draws it before its pixels, or its id, are compared.
    (void)a.scanLine(0);
    (void)b.scanLine(0);
    if (a.contentId() == b.contentId())
        return true;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.scanLine(y), b.scanLine(y), std::size_t(a.width()) * sizeof(Rgb)) != 0)
            return false;
    return true;
}

bool isDisplayLost()
{
    return displayLost;
}

void forceDisplayLost()
{
    Surface::carryOutHeld(); // calls accepted before the loss are drawn
    displayLost = true;
}

void restoreDisplay()
{
    displayLost = false;
}

} // namespace velmora::platform::draw
