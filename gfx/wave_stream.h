// A read-only wave stream over one archive entry: the RIFF chunks are walked once on opening,
// then reads come from the "data" chunk. The music is streamed through it and the sound effects
// are read with it.
#pragma once

#include <cstdint>

#include "platform/audio.h"

class Twb_MrgFile;

class Twb_WaveStream {
 public:
  // The archive must outlive the stream.
  Twb_WaveStream(Twb_MrgFile& archive, int entry);

  // Finds the format and the sound data. StreamError "Stream has already been opened" on a
  // second call; StreamError "Wave is invalid" for an entry that is no RIFF wave, lacks a format
  // record of at least 16 bytes or a "data" chunk. The data is clamped to the entry.
  void Open();
  // The bytes of sound data; 0 while not opened.
  int64_t GetSize() const { return opened_ ? dataSize_ : 0; }
  // Reads up to count bytes from the position on and moves past them; 0 at the end. StreamError
  // "Stream not opend" before Open.
  int32_t Read(void* buffer, int32_t count);

  const platform::WaveFormat& Format() const { return format_; }
  int64_t Position = 0;  // within the sound data

 private:
  Twb_MrgFile& archive_;
  int entry_;
  int64_t entrySize_;
  bool opened_ = false;
  int64_t dataStart_ = 0;
  int64_t dataSize_ = 0;
  platform::WaveFormat format_;
};
