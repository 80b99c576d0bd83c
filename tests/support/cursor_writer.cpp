/*
 * Lays out cursor files in memory, inner parts first, because each outer header states the size of
 * what follows it. CurFile wraps one bitmap and its mask; AniFile packs finished cursor files into
 * RIFF chunks.
 */
#include "tests/support/cursor_writer.h"

#include "tests/support/bytes.h"

std::string CurFile(int32_t width, int32_t height, int32_t hotX, int32_t hotY, uint32_t argb,
                    uint16_t type) {
  // The mask has one bit per pixel, with rows padded to 32 bits: width 33 takes 8 bytes.
  const uint32_t maskStride = uint32_t((width + 31) / 32 * 4);
  Bytes dib;
  // The height is doubled because the bitmap counts the colour rows and the mask rows together.
  dib.U32(40).I32(width).I32(height * 2).U16(1).U16(32).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
  for (int32_t i = 0; i < width * height; ++i) dib.U32(argb);
  dib.Zeros(maskStride * uint32_t(height));
  Bytes file;
  file.U16(0).U16(type).U16(1);
  file.U8(uint8_t(width)).U8(uint8_t(height)).U8(0).U8(0);
  // The picture starts at byte 22, after the 6-byte header and one 16-byte directory entry.
  file.U16(uint16_t(hotX)).U16(uint16_t(hotY)).U32(uint32_t(dib.size())).U32(22);
  file.Raw(dib.str());
  return file.str();
}

namespace {

void Chunk(Bytes& out, const char* tag, const std::string& body) {
  out.Raw(tag).U32(uint32_t(body.size())).Raw(body);
  // RIFF chunks start on even offsets; the pad byte is not counted in the chunk's size.
  if (body.size() % 2) out.U8(0);
}

std::string Table(const std::vector<uint32_t>& values) {
  Bytes b;
  for (uint32_t v : values) b.U32(v);
  return b.str();
}

}  // namespace

std::string AniFile(const AniParts& parts) {
  const uint32_t steps =
      uint32_t(parts.sequence.empty() ? parts.frames.size() : parts.sequence.size());
  Bytes header;
  header.U32(36).U32(uint32_t(parts.frames.size())).U32(steps).U32(0).U32(0).U32(0).U32(0);
  header.U32(parts.defaultRate).U32(parts.flags);
  Bytes body;
  body.Raw("ACON");
  Chunk(body, "anih", header.str());
  if (!parts.rates.empty()) Chunk(body, "rate", Table(parts.rates));
  if (!parts.sequence.empty()) Chunk(body, "seq ", Table(parts.sequence));
  Bytes frames;
  frames.Raw("fram");
  for (const std::string& frame : parts.frames) Chunk(frames, "icon", frame);
  Chunk(body, "LIST", frames.str());
  Bytes file;
  file.Raw("RIFF").U32(uint32_t(body.size())).Raw(body.str());
  return file.str();
}
