// The sound player: the sound effects in 17 wave slots and one background music streamed from
// its archive entry. Every wave is an entry of one of seven sound archives. The rest of the
// program calls the four free functions at the end.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "platform/audio.h"

class Twb_MrgFile;
class Twb_WaveStream;

// Searched in this order.
inline constexpr std::array<const char*, 7> kSoundArchives = {
    "Sound\\Sounds.mrg", "pic\\Laba.mrg",     "Sound\\Lighten.mrg", "Sound\\Radar.mrg",
    "Sound\\Sound4.mrg", "Sound\\Sound3.mrg", "Sound\\Sound2.mrg"};

class TsoundForm {
 public:
  static constexpr int kFirstEffectSlot = 4;
  static constexpr int kLastSlot = 20;
  static constexpr uint32_t kBufferMs = 2000;  // the music queue is kept this long

  // Opens the archives under DataRoot (one that cannot be opened is logged and left out). A
  // null device is one that failed to open: every operation then does nothing.
  TsoundForm(const std::array<std::string, 7>& archives,
             std::unique_ptr<platform::AudioDevice> device);
  ~TsoundForm();
  TsoundForm(const TsoundForm&) = delete;
  TsoundForm& operator=(const TsoundForm&) = delete;

  bool DeviceReady() const { return device_ != nullptr; }
  // Each flips its switch and answers the new state; switching off stops what it plays.
  bool ToggleEffects();
  bool ToggleMusic();
  bool EffectsOn() const { return effectsOn_; }
  bool MusicOn() const { return musicOn_; }

  // Puts the effect into its slot: the slot already holding the name, else the first empty one,
  // else the one at the next-slot position, which then moves on. The entry index, or -1 (device
  // not ready, effects off, no archive holds the name, or the entry is no playable wave).
  int LoadEffect(std::string_view name, bool looped);
  // Makes the entry the music stream and fills its queue. The entry index, or -1 (device not
  // ready, music off, no archive holds the name, a format the device cannot play); StreamError
  // for an entry that is no wave.
  int OpenMusic(std::string_view name, bool looped);
  // The slot holding the name, or -1 (also while the effects are off).
  int FindSlot(std::string_view name) const;
  void PlaySlot(std::string_view name);
  void StopSlot(std::string_view name);
  void StopAll();
  void StartMusicStream();
  void StopMusicStream();
  // Keeps kBufferMs of music queued, from the start again at the end of a looped music; the
  // game stage's tick calls it.
  void Tick();

  int NextSlot() const { return nextSlot_; }
  // The upper-cased name of what slot 4 .. 20 holds; empty for an empty slot.
  const std::string& SlotName(int slot) const { return slots_.at(size_t(slot)).name; }

 private:
  struct Slot {
    std::string name;
    bool looped = false;
  };
  struct Found {
    Twb_MrgFile* archive;
    int entry;
  };

  Found Find(const std::string& upperName) const;
  bool LoadSlot(int slot, const std::string& upperName, const Found& found);
  void StopEffects();
  void FillMusic();

  std::array<std::unique_ptr<Twb_MrgFile>, 7> archives_;
  int nextSlot_ = kFirstEffectSlot;
  bool effectsOn_ = false;
  bool musicOn_ = false;
  std::array<Slot, kLastSlot + 1> slots_;
  std::unique_ptr<platform::AudioDevice> device_;
  std::unique_ptr<Twb_WaveStream> music_;
  bool musicLooped_ = false;
};

inline Global<TsoundForm> SoundForm;

// What the main window creates at display set-up: the fixed archives and the system's device.
TsoundForm& CreateSoundForm();

// The module's memory of the last effect played (at most 100 characters, upper case), when it
// played on the main loop's clock, and the current music (at most 15 characters, empty: none).
inline std::string LastSoundName;
inline uint32_t LastSoundTime = 0;
inline std::string CurrentMusicName;

// Plays an effect once, unless throttle is set and the same name played no more than 720 ms
// ago. Does nothing without the player or with the effects off.
void PlaySound(std::string_view name, bool throttle);
void StopSound(std::string_view name);
// Starts the music unless it is the current one; with the music off only forgets the current
// name. A damaged entry is logged and leaves the client without music.
void PlayMusic(std::string_view name);
void StopMusic();

// The default music of a scene kind: 1 "BAK001", 2 "SCENE1", 3 "sea", 4 "SCENE2"; empty for
// the other kinds.
std::string SceneMusicName(uint8_t sceneKind);
