// Canvases in the stored forms the client reads: counted and plain 16-bit archive entries and
// JPEG data.
#pragma once

#include <string>

class Canvas;

// Width, height and the pixel byte count as 32-bit values, then the RGB565 pixels.
std::string CountedEntry(const Canvas& canvas);
// Width and height as 32-bit values, then the RGB565 pixels.
std::string PlainEntry(const Canvas& canvas);
// A run-coded 8-bit entry of the canvas's RGB565 colours, their precision lowered until at most
// 256 colours remain; black stays black, the colour key.
std::string EightBitEntryOf(const Canvas& canvas);
// The quality of every JPEG the generator writes.
inline constexpr int kJpegQuality = 90;

// A baseline colour JPEG; throws std::runtime_error when the encoder fails.
std::string JpegData(const Canvas& canvas, int quality);
