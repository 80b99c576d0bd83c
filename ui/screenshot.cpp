/*
 * Saves the back surface as a numbered 24-bit bitmap. TakeScreenshot settles the folder and file
 * name first, then has StampedPixels copy the surface, draw the time and the server name on the
 * copy and turn its 16-bit pixels into bytes for the bitmap writer. The server name comes from a
 * fixed text on the secondary socket and otherwise from "server.ini" by the connected address, so
 * it may be empty.
 */
#include "ui/screenshot.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "gfx/back_surface.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/bmp_writer.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/shell_port.h"
#include "ui/server_ini.h"

namespace {

constexpr int32_t kFirstNumber = 10001, kLastNumber = 99999;
constexpr uint16_t kStampColour = 0xF800;
constexpr int32_t kStampLineHeight = 16;

// The top bits are repeated below, so the range ends stay exact: 31 gives 248 | 7 = 255, 16 gives
// 128 | 4 = 132 and 0 stays 0.
uint8_t Widen5(uint8_t v) {
  return uint8_t(v << 3 | v >> 2);
}
uint8_t Widen6(uint8_t v) {
  return uint8_t(v << 2 | v >> 4);
}

std::string ServerName() {
  return Reach<NetPort>().UsesSecondarySocket()
             ? "WCG_PKServer"
             : FindServerName(Reach<NetPort>().ConnectedAddress());
}

// The first free "<prefix><number>.bmp" in the folder; empty when every number is taken.
std::string FreeName(const std::string& folder, const std::string& prefix) {
  // Each call probes from the start, so a number freed by a deleted file is used again before
  // higher ones.
  for (int32_t number = kFirstNumber; number <= kLastNumber; ++number) {
    const std::string name = folder + prefix + std::to_string(number) + ".bmp";
    if (!platform::FileExists(name)) return name;
  }
  return {};
}

// The back surface, stamped, as blue-green-red bytes. Each byte's lowest bit then carries the
// parity of its pixel's position and channel, which marks the picture as the client's own.
std::vector<uint8_t> StampedPixels(const std::string& server) {
  // The copy takes the back surface's own pixel format, which decides below how each pixel is
  // split; without a back surface it is RGB565.
  platform::Surface shot(kBackSurfaceWidth, kBackSurfaceHeight,
                         BackSurface ? BackSurface->Format() : platform::PixelFormat::kRgb565);
  if (BackSurface)
    shot.Blit(0, 0, *BackSurface, Rect{0, 0, kBackSurfaceWidth, kBackSurfaceHeight}, false);
  if (TextRenderer) {
    const platform::LocalTime t = platform::GetLocalTime();
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    TextRenderer->DrawText(0, 0, 0, kStampColour, 0, kBackSurfaceWidth, kStampLineHeight, stamp,
                           shot, 1);
    TextRenderer->DrawText(0, 16, 0, kStampColour, 0, kBackSurfaceWidth, kStampLineHeight, server,
                           shot, 1);
  }
  const bool rgb555 = shot.Format() == platform::PixelFormat::kRgb555;
  std::vector<uint8_t> bgr;
  bgr.reserve(size_t(kBackSurfaceWidth) * kBackSurfaceHeight * 3);
  const platform::LockedPixels pixels = shot.Lock();
  for (int32_t y = 0; y < kBackSurfaceHeight; ++y) {
    // The pitch counts bytes, so the row's address is worked out on a byte pointer before it is
    // read as 16-bit pixels.
    const auto* row = reinterpret_cast<const uint16_t*>(
        reinterpret_cast<const uint8_t*>(pixels.pixels) + y * pixels.pitch);
    for (int32_t x = 0; x < kBackSurfaceWidth; ++x) {
      const uint16_t p = row[x];
      // Five and six bits widened to eight, so that white stays white.
      const uint8_t r5 = uint8_t((p >> (rgb555 ? 10 : 11)) & 31);
      const uint8_t g = rgb555 ? Widen5(uint8_t((p >> 5) & 31)) : Widen6(uint8_t((p >> 5) & 63));
      const uint8_t r = Widen5(r5);
      const uint8_t b = Widen5(uint8_t(p & 31));
      int32_t channel = 0;
      // At x 3, y 2 the sums are 5, 6 and 7, so blue gets low bit 1, green 0 and red 1: blue 132
      // becomes 133, green 130 stays 130.
      for (uint8_t value : {b, g, r}) {
        bgr.push_back(uint8_t((value & ~1) | ((x + y + channel++) & 1)));
      }
    }
  }
  shot.Unlock();
  return bgr;
}

}  // namespace

std::string FindServerName(const std::string& address) {
  const auto entries = ReadServerIni(SIZE_MAX);
  if (!entries) return {};
  for (const ServerIniEntry& entry : *entries) {
    // The star test matters for an empty address: a line without "*" has an empty key and would
    // otherwise match it.
    if (entry.starred && entry.key == address) return entry.name;
  }
  return {};
}

std::string TakeScreenshot() {
  const bool battle = Reach<BattlePort>().BattleRunning();
  std::string folder = platform::ProgramFolder();
  std::string prefix = "bmp";
  std::string server;
  // An empty server name is a valid answer, so a flag, not the text, tells whether the lookup was
  // done.
  bool serverKnown = false;
  if (Reach<ShellPort>().GameMaster() && Reach<ShellPort>().OwnIdIn(GmSet::kScreenshotFolder) &&
      battle && Reach<BattlePort>().BattleKind() == 6) {
    server = ServerName();
    serverKnown = true;
    const platform::LocalTime t = platform::GetLocalTime();
    char name[160];
    // On 7 March, server "A", battle 12, this gives the folder "3-7-A-12" and files from
    // "3-7-A-12_10001.bmp".
    std::snprintf(name, sizeof name, "%d-%d-%s-%d", t.month, t.day, server.c_str(),
                  Reach<BattleStagePort>().BattleNumber());
    folder += name;
    if (!platform::DirectoryExists(folder)) platform::CreateDirectory(folder);
    folder += "\\";
    prefix = std::string(name) + "_";
  }
  // The name is found before the surface is copied, so a folder with no free number ends the work
  // early.
  const std::string file = FreeName(folder, prefix);
  if (file.empty()) return {};
  if (!serverKnown) server = ServerName();
  const std::vector<uint8_t> pixels = StampedPixels(server);
  Reach<ShellPort>().RecordSnapshot(file, battle ? 2 : 1);
  if (!platform::WriteBmp24(file, kBackSurfaceWidth, kBackSurfaceHeight, pixels)) return {};
  return file;
}
