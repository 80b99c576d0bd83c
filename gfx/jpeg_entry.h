// Decoding of JPEG archive entries into buffers of 24-bit pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"

class Twb_MrgFile;

// One decoder serves one caller for its whole life: Open for each picture, then Decode any
// number of rectangles of it. The first Decode after an Open decodes the whole picture once.
class TIJL_JpgToBmp {
 public:
  TIJL_JpgToBmp();
  ~TIJL_JpgToBmp();
  TIJL_JpgToBmp(const TIJL_JpgToBmp&) = delete;
  TIJL_JpgToBmp& operator=(const TIJL_JpgToBmp&) = delete;

  // Reads entry index of the archive and parses its header. Afterwards Opened tells whether it
  // can be decoded; 4-channel pictures, unreadable entries and headers are not opened.
  void Open(int index, Twb_MrgFile& archive);

  // Writes the rectangle, rows from its top, Channels bytes a pixel (blue, green, red for
  // colour), each row padded with zeros to a multiple of 4 bytes. The buffer must hold
  // (width * Channels + pad) * height bytes. Does nothing unless Opened; a rectangle not inside
  // the picture is refused. A decoding failure is shown in a message box and closes the
  // decoder until the next Open.
  void Decode(uint8_t* buffer, const Rect& rect);

  // The decoder's text for the last failure, followed by "(code)".
  std::string ErrorText(int code) const;

  bool Opened = false;
  int32_t Width = 0, Height = 0, Channels = 0;

 private:
  void Close();

  void* handle_;                // the decompressor
  std::vector<uint8_t> data_;   // the compressed entry
  std::vector<uint8_t> whole_;  // the decoded picture, once a rectangle was asked for
};
