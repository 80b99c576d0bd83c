// A sound device for tests: it plays nothing and writes down what it is asked, as lines like
// "load 4 2205", "play 4 once", "stop 4", "stream play". The stream queue is a byte count that
// the test drains with Consume, standing in for the card playing it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

class RecordingAudio final : public platform::AudioDevice {
 public:
  // The log outlives the device, which the sound player owns and frees.
  struct Log {
    std::vector<std::string> calls;
    size_t queued = 0;
    size_t streamed = 0;  // every byte ever queued
    platform::WaveFormat streamFormat;
    std::string lastWave;  // the PCM of the last wave loaded
  };

  explicit RecordingAudio(std::shared_ptr<Log> log) : log_(std::move(log)) {}

  bool LoadWave(int slot, const platform::WaveFormat& format, std::string_view pcm) override {
    const bool ok = slot >= 0 && slot < kSlots && platform::PlayableFormat(format) &&
                    pcm.size() >= format.blockAlign;
    Add((ok ? "load " : "refuse ") + std::to_string(slot) + " " + std::to_string(pcm.size()));
    if (ok) log_->lastWave = std::string(pcm);
    return ok;
  }
  void FreeWave(int slot) override { Add("free " + std::to_string(slot)); }
  void PlayWave(int slot, bool looped) override {
    Add("play " + std::to_string(slot) + (looped ? " looped" : " once"));
  }
  void StopWave(int slot) override { Add("stop " + std::to_string(slot)); }
  bool OpenStream(const platform::WaveFormat& format) override {
    const bool ok = platform::PlayableFormat(format);
    Add(ok ? "stream open" : "stream refuse");
    log_->queued = 0;
    if (ok) log_->streamFormat = format;
    return ok;
  }
  void QueueStream(std::string_view pcm) override {
    log_->queued += pcm.size();
    log_->streamed += pcm.size();
  }
  size_t QueuedStreamBytes() override { return log_->queued; }
  void PlayStream() override { Add("stream play"); }
  void StopStream() override { Add("stream stop"); }
  void CloseStream() override { Add("stream close"); }

 private:
  void Add(std::string call) { log_->calls.push_back(std::move(call)); }
  std::shared_ptr<Log> log_;
};

// The played part of the queue leaves it.
inline void Consume(RecordingAudio::Log& log, size_t bytes) {
  log.queued -= std::min(bytes, log.queued);
}
