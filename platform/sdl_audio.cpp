// The sound device on SDL_mixer: slot n is a chunk pinned to mixer channel n, and the music
// stream is fed to the mixer's music hook from a queue that converts it to the card's format.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <climits>
#include <mutex>
#include <vector>

#include "platform/audio.h"

namespace platform {
namespace {

// Any depth but 8 is taken as 16 bits, so callers test PlayableFormat first.
SDL_AudioFormat SdlFormat(const WaveFormat& format) {
  return format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

// The mixer's audio thread runs FeedMusic while the other methods run on their callers' threads,
// so stream_, streamPlaying_ and outPerIn_ are used under streamLock_. The hook never touches
// slots_.
class SdlAudio final : public AudioDevice {
 public:
  SdlAudio(int rate, SDL_AudioFormat format, int channels)
      : rate_(rate), format_(format), channels_(channels) {
    // The members are initialised by now, so a feed that comes at once finds no stream and leaves
    // silence.
    Mix_HookMusic(&SdlAudio::FeedMusic, this);
  }

  ~SdlAudio() override {
    Mix_HookMusic(nullptr, nullptr);  // waits for a feed in progress
    // Done while the mixer is still open, as FreeWave halts channels.
    for (int slot = 0; slot < kSlots; ++slot) FreeWave(slot);
    CloseStream();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool LoadWave(int slot, const WaveFormat& format, std::string_view pcm) override {
    if (slot < 0 || slot >= kSlots) return false;
    // The slot's old wave goes first, so it is lost even when the new one is refused.
    FreeWave(slot);
    if (!PlayableFormat(format) || pcm.size() < format.blockAlign || pcm.size() > INT_MAX) {
      return false;
    }
    std::vector<Uint8> samples = Convert(format, pcm);
    if (samples.empty()) return false;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples.data(), Uint32(samples.size()));
    if (!chunk) return false;
    // The chunk points into the samples' memory; moving the vector hands over that same memory,
    // where a copy would leave the pointer dangling.
    slots_[slot] = {chunk, std::move(samples)};
    return true;
  }

  void FreeWave(int slot) override {
    if (slot < 0 || slot >= kSlots || !slots_[slot].chunk) return;
    // The channel may still be reading the samples, so it stops before they are released.
    Mix_HaltChannel(slot);
    Mix_FreeChunk(slots_[slot].chunk);  // the samples are ours: a quick-loaded chunk keeps them
    slots_[slot] = {};
  }

  void PlayWave(int slot, bool looped) override {
    if (slot < 0 || slot >= kSlots || !slots_[slot].chunk) return;
    // The mixer counts repeats after the first playing: 0 plays once, -1 goes on until halted.
    Mix_PlayChannel(slot, slots_[slot].chunk, looped ? -1 : 0);
  }

  void StopWave(int slot) override {
    if (slot >= 0 && slot < kSlots) Mix_HaltChannel(slot);
  }

  bool OpenStream(const WaveFormat& format) override {
    CloseStream();
    if (!PlayableFormat(format)) return false;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(SdlFormat(format), Uint8(format.channels), int(format.samplesPerSec),
                           format_, Uint8(channels_), rate_);
    if (!stream) return false;
    const double outBytesPerSecond = double(rate_) * channels_ * SDL_AUDIO_BITSIZE(format_) / 8;
    // Locked only after CloseStream has returned, since that takes the same non-recursive mutex.
    std::lock_guard<std::mutex> lock(streamLock_);
    stream_ = stream;
    // For a card at 44,100 Hz, stereo, 16 bits, the output is 176,400 bytes a second; a 22,050 Hz
    // mono 16-bit stream brings 44,100, so the ratio is 4.
    outPerIn_ = outBytesPerSecond / (double(format.samplesPerSec) * format.blockAlign);
    streamPlaying_ = false;
    return true;
  }

  void QueueStream(std::string_view pcm) override {
    std::lock_guard<std::mutex> lock(streamLock_);
    if (stream_ && !pcm.empty() && pcm.size() <= INT_MAX) {
      SDL_AudioStreamPut(stream_, pcm.data(), int(pcm.size()));
    }
  }

  size_t QueuedStreamBytes() override {
    std::lock_guard<std::mutex> lock(streamLock_);
    // SDL counts converted bytes; the division turns them back into the caller's format, so 8,000
    // at a ratio of 4 are reported as 2,000.
    return stream_ ? size_t(SDL_AudioStreamAvailable(stream_) / outPerIn_) : 0;
  }

  void PlayStream() override {
    std::lock_guard<std::mutex> lock(streamLock_);
    streamPlaying_ = stream_ != nullptr;
  }

  void StopStream() override {
    std::lock_guard<std::mutex> lock(streamLock_);
    // The queue is kept, so PlayStream goes on from where the music stopped.
    streamPlaying_ = false;
  }

  void CloseStream() override {
    std::lock_guard<std::mutex> lock(streamLock_);
    if (stream_) SDL_FreeAudioStream(stream_);
    stream_ = nullptr;
    streamPlaying_ = false;
  }

 private:
  struct Slot {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> samples;
  };

  // The mixer's music hook, on the audio thread: the buffer arrives silent.
  static void FeedMusic(void* self, Uint8* out, int length) {
    auto& audio = *static_cast<SdlAudio*>(self);
    std::lock_guard<std::mutex> lock(audio.streamLock_);
    // When the queue holds less than length, the rest of the buffer stays silent.
    if (audio.stream_ && audio.streamPlaying_) SDL_AudioStreamGet(audio.stream_, out, length);
  }

  // The wave in the card's format; empty when it cannot be converted.
  std::vector<Uint8> Convert(const WaveFormat& format, std::string_view pcm) const {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(SdlFormat(format), Uint8(format.channels), int(format.samplesPerSec),
                           format_, Uint8(channels_), rate_);
    if (!stream) return {};
    // Drops a trailing partial sample frame: 1,002 bytes with a blockAlign of 4 become 1,000.
    const size_t whole = pcm.size() - pcm.size() % format.blockAlign;
    std::vector<Uint8> samples;
    // The flush brings out the tail the converter holds back while waiting for more input; without
    // it the wave's end would be missing.
    if (SDL_AudioStreamPut(stream, pcm.data(), int(whole)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
      samples.resize(size_t(SDL_AudioStreamAvailable(stream)));
      const int got = SDL_AudioStreamGet(stream, samples.data(), int(samples.size()));
      // A failed read leaves the vector empty, which LoadWave takes as failure.
      samples.resize(got > 0 ? size_t(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return samples;
  }

  int rate_;
  SDL_AudioFormat format_;
  int channels_;
  std::array<Slot, kSlots> slots_;
  std::mutex streamLock_;
  SDL_AudioStream* stream_ = nullptr;
  double outPerIn_ = 1;  // bytes of the card's format per byte of the stream's
  bool streamPlaying_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may open with another format than the one asked for, and the conversions need the
  // real one.
  Mix_QuerySpec(&rate, &format, &channels);
  // Slot numbers serve as channel numbers, so the mixer needs a channel for each slot.
  Mix_AllocateChannels(AudioDevice::kSlots);
  return std::make_unique<SdlAudio>(rate, SDL_AudioFormat(format), channels);
}

}  // namespace platform
