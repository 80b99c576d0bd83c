// The sound device: numbered wave slots for the sound effects and one music stream, standing in
// for the display's sound component, its named wave buffers and its streaming buffer. The client
// hands over plain PCM with its wave format; the device converts it to what the sound card takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

// The format record of a wave file's "fmt " chunk.
struct WaveFormat {
  uint16_t formatTag = 0;  // 1: PCM
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

// PCM of 8 or 16 bits, mono or stereo, at a rate of 1 to 192,000 Hz, whose block holds one
// sample of every channel: what the device plays.
bool PlayableFormat(const WaveFormat& format);

class AudioDevice {
 public:
  static constexpr int kSlots = 21;  // slots 0 .. 20; each plays on a channel of its own

  virtual ~AudioDevice() = default;

  // Replaces what the slot holds. False, with the slot empty, for a format the device cannot
  // play, an empty wave or a slot outside 0 .. 20.
  virtual bool LoadWave(int slot, const WaveFormat& format, std::string_view pcm) = 0;
  virtual void FreeWave(int slot) = 0;
  // Starts the slot's wave from its beginning, cutting off a play still running; a looped wave
  // plays until it is stopped. An empty slot plays nothing.
  virtual void PlayWave(int slot, bool looped) = 0;
  virtual void StopWave(int slot) = 0;

  // The music stream: PCM of one format queued by the main loop and played in order. Opening
  // empties the queue and leaves the stream stopped; false for a format the device cannot play.
  virtual bool OpenStream(const WaveFormat& format) = 0;
  virtual void QueueStream(std::string_view pcm) = 0;
  // What waits in the queue, counted in bytes of the stream's own format.
  virtual size_t QueuedStreamBytes() = 0;
  // Stopping keeps the queue, so that playing again goes on where it stopped.
  virtual void PlayStream() = 0;
  virtual void StopStream() = 0;
  virtual void CloseStream() = 0;
};

// The system's sound device, or null when it cannot be opened (no sound card, no driver).
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace platform
