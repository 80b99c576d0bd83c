/*
 * Drives the sound player through its global functions and its form, then reads the outcome from
 * the recording device's log and from the globals that hold the last effect, the current music and
 * the clock. Open writes the archives before it creates the form, so a test calls it first.
 * Effects are followed from archive to numbered slot to play call, music from its name to the
 * stream queue. Time moves only when a test changes wb_NowTime, and the queue shrinks only through
 * Consume, which makes the expected counts exact.
 */
#include "gfx/sound_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "gfx/tests/picture_fixtures.h"
#include "gfx/tests/recording_audio.h"
#include "gfx/tests/wave_entries.h"

namespace {

using namespace wave_fixtures;
using picture_fixtures::Entries;

// The seven sound archives under a fresh data root; the player runs on a recording device with
// both switches on.
class SoundTest : public picture_fixtures::PictureFolderTest {
 protected:
  // The names and times are globals, so what an earlier test left in them could throttle an effect
  // or make a music look current already.
  SoundTest() {
    LastSoundName.clear();
    LastSoundTime = 0;
    CurrentMusicName.clear();
    wb_NowTime = 100000;
  }
  ~SoundTest() override {
    FreeAllGlobals();
    LastSoundName.clear();
    CurrentMusicName.clear();
    wb_NowTime = 0;
  }

  // Entries of "Sound\Sounds.mrg" first, of "Sound\Sound2.mrg" (searched last) second.
  TsoundForm& Open(const Entries& sounds, const Entries& sound2 = {}, bool device = true) {
    dir_.MakeDir("Sound");
    WriteArchive("Sound/Sounds.mrg", sounds);
    WriteArchive("Sound/Sound2.mrg", sound2);
    // All seven names are handed over, though only the first and last archives are written here.
    std::array<std::string, 7> names;
    std::copy(kSoundArchives.begin(), kSoundArchives.end(), names.begin());
    TsoundForm& form =
        SoundForm.Create(names, device ? std::make_unique<RecordingAudio>(log_) : nullptr);
    // One toggle each turns the switches on. A test that toggles again turns them off and gets
    // false back.
    form.ToggleEffects();
    form.ToggleMusic();
    return form;
  }

  // The prefix must match at position 0, so "play" finds "play 4 once" but not "stream play".
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : log_->calls) {
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
  }
  size_t Plays() const { return Calls("play").size(); }

  // The test holds its own share of the log, so it can read the calls whoever owns the device, and
  // with no device the log is simply empty.
  std::shared_ptr<RecordingAudio::Log> log_ = std::make_shared<RecordingAudio::Log>();
};

TEST_F(SoundTest, TheThrottleHoldsBackTheSameEffectFor720Ms) {
  struct Case {
    std::vector<std::pair<const char*, uint32_t>> plays;  // name, ms after the previous play
    bool throttle;
    size_t played;
  };
  // A repeat needs more than 720 ms: a gap of 720 is held back and 721 plays. "HIT" counts as
  // "hit". In the third row the second "hit" comes only 200 ms after the first, yet it plays,
  // because "miss" has become the last name by then.
  const Case cases[] = {
      {{{"hit", 0}, {"hit", 300}}, true, 1},
      {{{"hit", 0}, {"hit", 300}}, false, 2},
      {{{"hit", 0}, {"miss", 100}, {"hit", 100}}, true, 3},
      {{{"hit", 0}, {"HIT", 720}}, true, 1},
      {{{"hit", 0}, {"hit", 721}}, true, 2},
  };
  Open({{"HIT", MonoWave(64)}, {"MISS", MonoWave(64)}});
  for (const Case& c : cases) {
    log_->calls.clear();
    // Without this the first play of a row could be taken as a repeat of the row before it; the
    // ten seconds added at the end of each row keep them apart too.
    LastSoundName.clear();
    for (const auto& [name, gap] : c.plays) {
      wb_NowTime += gap;
      PlaySound(name, c.throttle);
    }
    EXPECT_EQ(Plays(), c.played) << c.plays.size() << " plays, throttle " << c.throttle;
    wb_NowTime += 10000;
  }
}

TEST_F(SoundTest, AnEffectKeepsItsSlotAndTheEighteenthReplacesSlotFour) {
  Entries sounds;
  for (int i = 1; i <= 19; ++i) {
    // Entry i holds 2 * i bytes, whole 16-bit samples, so each wave has its own size in the log.
    sounds.push_back({"E" + std::to_string(100 + i), MonoWave(size_t(2 * i))});
  }
  TsoundForm& form = Open(sounds);
  // Effects go into slots 4 to 20, so seventeen of them fill the range exactly: E101 lands in 4
  // and E117 in 20.
  for (int i = 1; i <= 17; ++i) EXPECT_GE(form.LoadEffect("e" + std::to_string(100 + i), false), 0);
  EXPECT_EQ(form.SlotName(4), "E101");
  EXPECT_EQ(form.SlotName(20), "E117");
  const size_t loads = Calls("load").size();
  form.LoadEffect("E105", false);
  EXPECT_EQ(Calls("load").size(), loads) << "a held effect is not read again";

  // With the range full, the next slot wraps to 4. E101 is dropped from the lookup, and the
  // following load takes slot 5.
  form.LoadEffect("e118", false);
  EXPECT_EQ(form.SlotName(4), "E118");
  EXPECT_EQ(form.NextSlot(), 5);
  EXPECT_EQ(form.FindSlot("E101"), -1);
  form.LoadEffect("e119", false);
  EXPECT_EQ(form.SlotName(5), "E119");
  EXPECT_EQ(form.NextSlot(), 6);
  PlaySound("E118", false);
  EXPECT_EQ(log_->calls.back(), "play 4 once");
}

TEST_F(SoundTest, TheFirstArchiveInOrderThatHoldsTheNameIsUsed) {
  TsoundForm& form =
      Open({{"BOTH", MonoWave(4, 'a')}}, {{"BOTH", MonoWave(4, 'b')}, {"LAST", MonoWave(4, 'c')}});
  form.LoadEffect("both", false);
  EXPECT_EQ(log_->lastWave, "aaaa");
  // "LAST" is only in the second archive, so the search has to go on past the first one.
  form.LoadEffect("last", false);
  EXPECT_EQ(log_->lastWave, "cccc");
}

TEST_F(SoundTest, LoopedEffectsLoopAndStopByName) {
  TsoundForm& form = Open({{"RAIN", MonoWave(8)}});
  // Looping is chosen at load and kept with the slot, as PlaySlot is given only a name. The three
  // spellings of the name reach the same slot.
  form.LoadEffect("rain", true);
  form.PlaySlot("Rain");
  EXPECT_EQ(log_->calls.back(), "play 4 looped");
  StopSound("RAIN");
  EXPECT_EQ(log_->calls.back(), "stop 4");
}

// Three ways to fail: a name in neither archive, a RIFF header with no chunks after it, and 24-bit
// samples. Each load gives -1, yet PlaySound still records the name in capitals.
TEST_F(SoundTest, UnknownAndDamagedEffectsPlayNothingButCountAsPlayed) {
  TsoundForm& form =
      Open({{"BAD", "RIFF....WAVE"},
            {"ODD", Riff(Chunk("fmt ", PcmFormat(1, 24, 8000)) + Chunk("data", "abcdef"))}});
  for (const char* name : {"none", "bad", "odd"}) {
    EXPECT_EQ(form.LoadEffect(name, false), -1) << name;
    PlaySound(name, true);
    EXPECT_EQ(LastSoundName, std::string(name) == "none"  ? "NONE"
                             : std::string(name) == "bad" ? "BAD"
                                                          : "ODD");
  }
  EXPECT_EQ(Plays(), 0u);
  EXPECT_EQ(form.SlotName(4), "") << "a wave that did not load leaves its slot empty";
}

TEST_F(SoundTest, SwitchedOffEffectsAreStoppedAndNotRemembered) {
  TsoundForm& form = Open({{"HIT", MonoWave(8)}, {"BELL", MonoWave(8)}});
  PlaySound("hit", false);
  form.LoadEffect("bell", false);
  log_->calls.clear();
  EXPECT_FALSE(form.ToggleEffects());
  // Both held slots are stopped, though only "hit" was ever played.
  EXPECT_EQ(Calls("stop"), (std::vector<std::string>{"stop 4", "stop 5"}));
  // Emptied so that the check below can tell whether a switched-off PlaySound writes the name.
  LastSoundName.clear();
  PlaySound("hit", false);
  EXPECT_EQ(Plays(), 0u);
  EXPECT_EQ(LastSoundName, "");
  // Switching off also empties the slots, so an effect has to be loaded again afterwards.
  EXPECT_EQ(form.FindSlot("hit"), -1);
}

TEST_F(SoundTest, WithoutADeviceNothingPlaysButTheNamesAreKept) {
  TsoundForm& form = Open({{"HIT", MonoWave(8)}, {"SEA", MonoWave(8)}}, {}, false);
  EXPECT_FALSE(form.DeviceReady());
  PlaySound("hit", true);
  EXPECT_EQ(LastSoundName, "HIT");
  EXPECT_EQ(form.LoadEffect("hit", false), -1);
  PlayMusic("sea");
  // The music name keeps the spelling it was given, while the effect name above was turned into
  // capitals.
  EXPECT_EQ(CurrentMusicName, "sea");
  form.Tick();
  StopMusic();
  EXPECT_TRUE(log_->calls.empty());
}

TEST_F(SoundTest, PlayingTheCurrentMusicDoesNotRestartIt) {
  Open({{"SEA", MonoWave(4000)}, {"BAK001", MonoWave(4000)}});
  PlayMusic("sea");
  EXPECT_EQ(Calls("stream open").size(), 1u);
  EXPECT_EQ(log_->calls.back(), "stream play");
  PlayMusic("sea");
  EXPECT_EQ(Calls("stream open").size(), 1u);
  StopMusic();
  // The name still matches, so the call returns without touching the stream, and "stream stop"
  // stays the last entry in the log.
  PlayMusic("sea");
  EXPECT_EQ(Calls("stream open").size(), 1u) << "the current name stays after StopMusic";
  EXPECT_EQ(log_->calls.back(), "stream stop");
  PlayMusic("BAK001");
  EXPECT_EQ(Calls("stream open").size(), 2u);
  EXPECT_EQ(CurrentMusicName, "BAK001");
}

TEST_F(SoundTest, SwitchingMusicOffForgetsTheNameSoTheSameMusicStartsAgain) {
  TsoundForm& form = Open({{"SEA", MonoWave(4000)}});
  PlayMusic("sea");
  EXPECT_FALSE(form.ToggleMusic());
  EXPECT_EQ(log_->calls.back(), "stream stop");
  PlayMusic("sea");
  // While music is off, PlayMusic does not record the name either; otherwise the call after the
  // next toggle would count as a repeat and start nothing.
  EXPECT_EQ(CurrentMusicName, "");
  form.ToggleMusic();
  PlayMusic("sea");
  EXPECT_EQ(Calls("stream open").size(), 2u);
}

TEST_F(SoundTest, TheTickKeepsTwoSecondsQueuedAndLoopsTheMusic) {
  // 22,050 Hz mono 16-bit: 88,200 bytes make two seconds; the music holds 50,000.
  TsoundForm& form = Open({{"SCENE1", MonoWave(50000)}});
  PlayMusic("scene1");
  // The first fill already loops: 50,000 bytes and then 38,200 of the second pass. After 30,000
  // are consumed the tick adds as many, the 11,800 left of that pass and 18,200 of a third, so
  // 88,200 + 30,000 = 118,200 have been streamed.
  EXPECT_EQ(log_->queued, 88200u);
  Consume(*log_, 30000);
  form.Tick();
  EXPECT_EQ(log_->queued, 88200u);
  EXPECT_EQ(log_->streamed, 118200u) << "past the end the music starts again";
  form.Tick();
  EXPECT_EQ(log_->streamed, 118200u) << "a full queue takes nothing";
}

// A fill that goes back to the start whenever the data ends would never finish on zero bytes, so
// reaching the last line is part of the check.
TEST_F(SoundTest, AMusicWithoutDataDoesNotHangTheTick) {
  TsoundForm& form =
      Open({{"EMPTY", Riff(Chunk("fmt ", PcmFormat(1, 16, 8000)) + Chunk("data", ""))}});
  PlayMusic("empty");
  form.Tick();
  EXPECT_EQ(log_->streamed, 0u);
}

TEST_F(SoundTest, ADamagedMusicEntryLeavesTheClientWithoutMusic) {
  Open({{"SEA", MonoWave(4000)}, {"BROKEN", "RIFF\x04\0\0\0WAVX"}});
  PlayMusic("sea");
  // Cleared so that the counts below cover only the switch away from "sea".
  log_->calls.clear();
  PlayMusic("broken");
  // The new name is recorded even though nothing can be played from its entry.
  EXPECT_EQ(CurrentMusicName, "broken");
  EXPECT_EQ(Calls("stream play").size(), 0u);
  EXPECT_EQ(Calls("stream close").size(), 1u) << "the previous music is let go";
}

TEST(SceneMusic, ByTheSceneKind) {
  // Kinds 1 to 4 have music; the values on either side give an empty name.
  const std::pair<uint8_t, const char*> cases[] = {
      {0, ""}, {1, "BAK001"}, {2, "SCENE1"}, {3, "sea"}, {4, "SCENE2"}, {5, ""}, {255, ""}};
  for (const auto& [kind, music] : cases) EXPECT_EQ(SceneMusicName(kind), music) << int(kind);
}

}  // namespace
