#pragma once
// Bitmap files decoded once per content. The same few dozen megabytes of pictures are decoded again and again
// (the graphics packs at every game entry, the window pictures at every opening of a panel), and decoding was
// most of that work. A decoded picture is found by its file's bytes (their length and hash), so a file
// replaced on disk is decoded afresh, and the surface handed out shares its pixels with the store (surfaces
// copy their pixels only when changed).
//
// The store belongs to the thread that draws (the GUI thread), like the surfaces it holds.
#include "platform/draw/Surface.h"

#include <QImage>
#include <cstdint>
#include <span>

namespace velmora::platform::draw {

// A picture as the store keeps it.
struct DecodedBitmap {
    Surface surface;
    QImage image; // the same pixels as a QImage of their own, made by decodedImage() when first asked for
};

// What these bytes of a Windows bitmap file decode to (see Surface::fromBitmap): decoded on the first call
// for their content, found in the store after. Nothing when they are not a readable bitmap (never kept: such
// bytes are refused before anything is decoded). The entry stays valid until the next call.
DecodedBitmap* decodeBitmapOnce(std::span<const std::uint8_t> bytes);
// The entry's picture as a QImage, made once (for painters that want one) and counted in the store's bound.
const QImage& decodedImage(DecodedBitmap& decoded);
// Forgets every decoded picture (their surfaces live on where they were handed out).
void clearDecodedBitmaps();

} // namespace velmora::platform::draw
