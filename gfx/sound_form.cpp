/*
 * Plays short effects from wave slots and streams one music at a time. An effect is looked up by
 * upper-cased name, loaded whole into a device slot and then started by name; a music is opened as
 * a stream whose queue is filled before playback and topped up by Tick. Both switches start off,
 * so nothing loads until ToggleEffects or ToggleMusic has turned its side on. The free functions
 * share the one SoundForm and remember the last effect and the current music between calls.
 */
#include "gfx/sound_form.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/now_time.h"
#include "gfx/wave_stream.h"
#include "gfx/wb_file.h"

namespace {

constexpr uint32_t kThrottleMs = 720;
constexpr size_t kLastSoundLength = 100;
constexpr size_t kMusicNameLength = 15;
constexpr int32_t kMusicReadSize = 16384;

// Changes ASCII a to z only, whatever the locale; archive lookups, slot names and the throttle all
// use this form.
std::string UpperCase(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return upper;
}

void LogSound(const char* what, const std::string& name, const char* detail) {
  char line[256];
  std::snprintf(line, sizeof line, "sound: %s %s: %s", what, name.c_str(), detail);
  WriteErrorLog(line);
}

}  // namespace

TsoundForm::TsoundForm(const std::array<std::string, 7>& archives,
                       std::unique_ptr<platform::AudioDevice> device)
    : device_(std::move(device)) {
  for (size_t i = 0; i < archives.size(); ++i) {
    // An archive that throws leaves its pointer null, which Find skips, so the others keep their
    // search order.
    try {
      archives_[i] = std::make_unique<Twb_MrgFile>(archives[i]);
    } catch (const std::exception& e) {
      LogSound("cannot open archive", archives[i], e.what());
    }
  }
}

TsoundForm::~TsoundForm() {
  if (!device_) return;
  StopAll();
  device_->CloseStream();
  for (int slot = kFirstEffectSlot; slot <= kLastSlot; ++slot) device_->FreeWave(slot);
}

bool TsoundForm::ToggleEffects() {
  effectsOn_ = !effectsOn_;
  if (!effectsOn_) StopEffects();
  return effectsOn_;
}

bool TsoundForm::ToggleMusic() {
  musicOn_ = !musicOn_;
  if (!musicOn_) StopMusicStream();
  return musicOn_;
}

// The first archive holding the name wins, so a same-named entry further on is hidden; the index
// belongs to that archive only.
TsoundForm::Found TsoundForm::Find(const std::string& upperName) const {
  for (const auto& archive : archives_) {
    if (!archive) continue;
    const int entry = archive->IndexOf(upperName);
    if (entry >= 0) return {archive.get(), entry};
  }
  return {nullptr, -1};
}

bool TsoundForm::LoadSlot(int slot, const std::string& upperName, const Found& found) {
  // Forgets the old name first: if the load fails, the slot counts as empty and a later LoadEffect
  // can fill it.
  slots_[size_t(slot)] = {};
  device_->FreeWave(slot);
  try {
    Twb_WaveStream wave(*found.archive, found.entry);
    wave.Open();
    std::string pcm(size_t(wave.GetSize()), '\0');
    pcm.resize(size_t(wave.Read(pcm.data(), int32_t(pcm.size()))));
    if (!device_->LoadWave(slot, wave.Format(), pcm)) {
      LogSound("effect", upperName, "not a wave the device plays");
      return false;
    }
  } catch (const std::exception& e) {
    LogSound("effect", upperName, e.what());
    return false;
  }
  slots_[size_t(slot)].name = upperName;
  return true;
}

int TsoundForm::LoadEffect(std::string_view name, bool looped) {
  if (!device_ || !effectsOn_) return -1;
  const std::string upper = UpperCase(name);
  const Found found = Find(upper);
  if (!found.archive) return -1;
  int slot = -1;
  // Stops at the first slot that holds the name or is empty. An effect found here is not loaded
  // again; only its looped flag is set below.
  for (int s = kFirstEffectSlot; s <= kLastSlot && slot < 0; ++s) {
    const std::string& held = slots_[size_t(s)].name;
    if (held == upper) {
      slot = s;
    } else if (held.empty()) {
      if (!LoadSlot(s, upper, found)) return -1;
      slot = s;
    }
  }
  // Every slot holds another name, so the one at nextSlot_ is replaced. The position runs from 4
  // to 20 and back to 4, and moves on even if the load then fails.
  if (slot < 0) {
    slot = nextSlot_;
    nextSlot_ = nextSlot_ == kLastSlot ? kFirstEffectSlot : nextSlot_ + 1;
    if (!LoadSlot(slot, upper, found)) return -1;
  }
  slots_[size_t(slot)].looped = looped;
  return found.entry;
}

int TsoundForm::OpenMusic(std::string_view name, bool looped) {
  if (!device_ || !musicOn_) return -1;
  const std::string upper = UpperCase(name);
  const Found found = Find(upper);
  if (!found.archive) return -1;
  // The old stream goes before the new one is opened. If Open throws or the device refuses the
  // format, music_ stays null, and Tick, start and stop do nothing.
  device_->CloseStream();
  music_.reset();
  auto music = std::make_unique<Twb_WaveStream>(*found.archive, found.entry);
  music->Open();
  if (!device_->OpenStream(music->Format())) {
    LogSound("music", upper, "not a wave the device plays");
    return -1;
  }
  music_ = std::move(music);
  musicLooped_ = looped;
  FillMusic();
  return found.entry;
}

int TsoundForm::FindSlot(std::string_view name) const {
  if (!device_ || !effectsOn_) return -1;
  const std::string upper = UpperCase(name);
  for (int s = kFirstEffectSlot; s <= kLastSlot; ++s) {
    if (slots_[size_t(s)].name == upper) return s;
  }
  return -1;
}

void TsoundForm::PlaySlot(std::string_view name) {
  const int slot = FindSlot(name);
  if (slot >= 0) device_->PlayWave(slot, slots_[size_t(slot)].looped);
}

void TsoundForm::StopSlot(std::string_view name) {
  const int slot = FindSlot(name);
  if (slot >= 0) device_->StopWave(slot);
}

// Walks the slots itself rather than through FindSlot, which answers -1 once ToggleEffects has
// cleared effectsOn_.
void TsoundForm::StopEffects() {
  if (!device_) return;
  for (int s = kFirstEffectSlot; s <= kLastSlot; ++s) {
    if (!slots_[size_t(s)].name.empty()) device_->StopWave(s);
  }
}

void TsoundForm::StopAll() {
  StopMusicStream();
  StopEffects();
}

void TsoundForm::StartMusicStream() {
  if (device_ && music_) device_->PlayStream();
}

void TsoundForm::StopMusicStream() {
  if (device_ && music_) device_->StopStream();
}

void TsoundForm::Tick() {
  if (device_ && music_) FillMusic();
}

void TsoundForm::FillMusic() {
  const platform::WaveFormat& format = music_->Format();
  const size_t block = format.blockAlign;
  // Bytes for 2000 ms: at 22050 samples a second and 2-byte blocks, 22050 * 2 * 2000 / 1000 =
  // 88200.
  const size_t target = size_t(format.samplesPerSec) * block * kBufferMs / 1000;
  // Rounded down to whole blocks: 6-byte blocks give 16384 - 4 = 16380.
  std::vector<char> chunk(kMusicReadSize - kMusicReadSize % block);
  // At most one buffer's worth and one rewind without data a call, so that a music too short
  // to show in the device's count cannot keep the loop going. Only whole blocks are queued.
  size_t added = 0;
  bool rewound = false;
  while (added < target) {
    const size_t queued = device_->QueuedStreamBytes();
    if (queued >= target) return;
    size_t want = std::min({target - queued, target - added, chunk.size()});
    want -= want % block;
    if (want == 0) return;
    const int32_t got = music_->Read(chunk.data(), int32_t(want));
    const size_t whole = size_t(got) - size_t(got) % block;
    if (whole > 0) {
      device_->QueueStream(std::string_view(chunk.data(), whole));
      added += whole;
      rewound = false;
    } else if (got == 0) {
      // End of the data. A second empty read straight after the rewind means there is nothing to
      // queue, so the loop ends.
      if (!musicLooped_ || rewound) return;
      music_->Position = 0;
      rewound = true;
    }
  }
}

TsoundForm& CreateSoundForm() {
  std::array<std::string, 7> names;
  std::copy(kSoundArchives.begin(), kSoundArchives.end(), names.begin());
  return SoundForm.Create(names, platform::OpenAudioDevice());
}

void PlaySound(std::string_view name, bool throttle) {
  if (!SoundForm || !SoundForm->EffectsOn()) return;
  const std::string upper = UpperCase(name).substr(0, kLastSoundLength);
  // With the last play at 1000, a call at 1720 is dropped and one at 1721 plays. A dropped call
  // leaves LastSoundTime alone, so steady repeats still get through.
  if (throttle && upper == LastSoundName && wb_NowTime - LastSoundTime <= kThrottleMs) return;
  SoundForm->LoadEffect(name, false);
  SoundForm->PlaySlot(name);
  LastSoundName = upper;
  LastSoundTime = wb_NowTime;
}

void StopSound(std::string_view name) {
  if (SoundForm) SoundForm->StopSlot(name);
}

void PlayMusic(std::string_view name) {
  if (!SoundForm) return;
  if (!SoundForm->MusicOn()) {
    // Otherwise the same name would still count as current and not start once music is on again.
    CurrentMusicName.clear();
    return;
  }
  if (name == CurrentMusicName) return;
  if (!CurrentMusicName.empty()) SoundForm->StopMusicStream();
  // Set before opening, so a damaged entry is not tried again on every call with the same name.
  CurrentMusicName = std::string(name.substr(0, kMusicNameLength));
  try {
    SoundForm->OpenMusic(name, true);
  } catch (const StreamError& e) {
    LogSound("music", UpperCase(name), e.what());
    return;
  }
  SoundForm->StartMusicStream();
}

void StopMusic() {
  if (SoundForm) SoundForm->StopMusicStream();
}

std::string SceneMusicName(uint8_t sceneKind) {
  static constexpr const char* kNames[] = {"", "BAK001", "SCENE1", "sea", "SCENE2"};
  return sceneKind < std::size(kNames) ? kNames[sceneKind] : "";
}
