// The sound device on SDL's dummy driver: what it accepts and refuses, and a device that cannot
// open.
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using platform::WaveFormat;

// Derives the block and byte rate so that the format is consistent: two channels of 16 bits at
// 22050 give a block of 4 and 88200 bytes a second.
WaveFormat Pcm(uint16_t channels, uint16_t bits, uint32_t rate) {
  const uint16_t block = uint16_t(channels * bits / 8);
  return {1, channels, rate, rate * block, block, bits};
}

TEST(PlayableFormat, PcmOfEightOrSixteenBitsInOneOrTwoChannels) {
  struct Case {
    WaveFormat format;
    bool playable;
  };
  // Each of the next three formats spoils one thing, so a refusal points at that check.
  WaveFormat compressed = Pcm(1, 16, 22050);
  compressed.formatTag = 2;
  WaveFormat badBlock = Pcm(2, 16, 22050);
  // Stereo 16-bit samples need a block of 4.
  badBlock.blockAlign = 2;
  WaveFormat noRate = Pcm(1, 8, 0);
  const Case cases[] = {{Pcm(1, 8, 11025), true},
                        {Pcm(2, 16, 44100), true},
                        {Pcm(1, 24, 44100), false},
                        {Pcm(3, 16, 44100), false},
                        {compressed, false},
                        {badBlock, false},
                        {noRate, false},
                        {Pcm(1, 16, 400000), false}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::PlayableFormat(c.format), c.playable)
        << c.format.formatTag << " " << c.format.channels << " " << c.format.bitsPerSample << " "
        << c.format.samplesPerSec << " " << c.format.blockAlign;
  }
}

// Sets the audio driver for the life of the object.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    had_ = saved != nullptr;
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (had_) saved_ = saved;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (had_) {
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    } else {
      // A variable that was not set before is removed, not left as an empty string.
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  bool had_ = false;
  std::string saved_;
};

// Opens a fresh device for each test. driver_ is declared before device_, so the dummy driver is
// chosen before SetUp opens the device and the device is destroyed before the variable is
// restored.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = platform::OpenAudioDevice();
    ASSERT_NE(device_, nullptr) << "the dummy driver opens";
  }
  AudioDriver driver_{"dummy"};
  std::unique_ptr<platform::AudioDevice> device_;
};

TEST_F(SdlAudioTest, SlotsTakePlayableWavesOnly) {
  // 2205 samples of two bytes, a tenth of a second at 22050.
  const std::string tone(2205 * 2, '\x10');
  EXPECT_TRUE(device_->LoadWave(4, Pcm(1, 16, 22050), tone));
  device_->PlayWave(4, true);
  device_->PlayWave(4, false);  // a second play restarts the slot
  device_->StopWave(4);
  EXPECT_FALSE(device_->LoadWave(5, Pcm(1, 24, 22050), tone));
  // Three bytes are less than one block of 4.
  EXPECT_FALSE(device_->LoadWave(5, Pcm(2, 16, 22050), std::string(3, '\0')));  // no whole block
  EXPECT_FALSE(device_->LoadWave(21, Pcm(1, 16, 22050), tone));
  EXPECT_FALSE(device_->LoadWave(-1, Pcm(1, 16, 22050), tone));
  // Both loads into slot 5 were refused, so it holds no wave. The play calls return nothing to
  // compare; the test just has to get through them.
  device_->PlayWave(5, false);  // empty: nothing
  device_->FreeWave(4);
  device_->PlayWave(4, false);
}

TEST_F(SdlAudioTest, TheStreamCountsWhatWaitsInItsOwnFormat) {
  EXPECT_EQ(device_->QueuedStreamBytes(), 0u);
  ASSERT_TRUE(device_->OpenStream(Pcm(1, 8, 11025)));
  device_->QueueStream(std::string(11025, '\x80'));  // one second
  // At one byte a sample the queue may come out a little short of 11025, but not above it.
  const size_t queued = device_->QueuedStreamBytes();
  EXPECT_GT(queued, 10000u);
  EXPECT_LE(queued, 11025u);
  device_->PlayStream();
  device_->StopStream();
  ASSERT_TRUE(device_->OpenStream(Pcm(2, 16, 44100)));
  EXPECT_EQ(device_->QueuedStreamBytes(), 0u) << "opening empties the queue";
  // The refused format must also leave no earlier stream open, as the ignored queueing below
  // shows.
  EXPECT_FALSE(device_->OpenStream(Pcm(1, 24, 44100)));
  device_->QueueStream("ignored without a stream");
  EXPECT_EQ(device_->QueuedStreamBytes(), 0u);
}

TEST(SdlAudioOpen, ADriverThatCannotOpenGivesNoDevice) {
  // Named so that it lives until the end of the test; a temporary would restore the variable
  // before the device is opened.
  const AudioDriver driver("no-such-driver");
  EXPECT_EQ(platform::OpenAudioDevice(), nullptr);
}

}  // namespace
