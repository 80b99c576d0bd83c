/*
 * Accepts a wave format only when all fields agree: 16-bit stereo, for instance, needs a
 * blockAlign of 2 * 16 / 8 = 4.
 */
#include "platform/audio.h"

namespace platform {

bool PlayableFormat(const WaveFormat& format) {
  if (format.formatTag != 1) return false;
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return false;
  if (format.channels != 1 && format.channels != 2) return false;
  if (format.samplesPerSec == 0 || format.samplesPerSec > 192000) return false;
  return format.blockAlign == format.channels * format.bitsPerSample / 8;
}

}  // namespace platform
