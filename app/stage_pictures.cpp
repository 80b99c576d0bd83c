/*
 * Loads the JPEG backgrounds shown before the game: the intro from an entry of an archive, the
 * login background from a file of its own. Both loaders hand the caller a new picture to own, or
 * null when it cannot be had, so callers must be ready to have none. The text setting and the
 * language choose which variant is read.
 */
#include "app/stage_pictures.h"

#include <turbojpeg.h>

#include <exception>
#include <vector>

#include "app/settings_files.h"
#include "base/file_log.h"
#include "gfx/jpeg_entry.h"
#include "gfx/jpeg_picture.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "platform/files.h"

namespace {

// Far beyond any background; a header claiming more is taken as damaged.
constexpr int kMaxSide = 8192;

}  // namespace

std::unique_ptr<Twb_PlainPic> LoadIntroPicture() {
  try {
    Twb_MrgFile archive(DataRoot + "pic\\newinfo.mrg");
    const int entry = archive.IndexOf(TraditionalTextSetting == 0 ? "ver001s" : "ver001");
    if (entry < 0) return nullptr;
    TIJL_JpgToBmp decoder;
    decoder.Open(entry, archive);
    if (!decoder.Opened) return nullptr;
    auto picture = std::make_unique<Twb_PlainPic>();
    picture->SetSize(decoder.Width, decoder.Height);
    if (!DecodeJpegPicture(decoder, archive, entry, *picture)) return nullptr;
    return picture;
  } catch (const std::exception& error) {  // an archive that cannot be made or read
    WriteErrorLog(std::string("pic\\newinfo.mrg: ") + error.what());
    return nullptr;
  }
}

std::unique_ptr<Twb_PlainPic> LoadLoginPicture() {
  const std::string fileName = MainRoot + (LanguageType == 2 ? "backpic_gat.jpg" : "backpic.jpg");
  std::string data;
  // A file that cannot be read gives null without a log line; only a failed decode is logged
  // below.
  if (!platform::ReadWholeFile(fileName, data)) return nullptr;
  tjhandle handle = tjInitDecompress();
  if (!handle) return nullptr;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  int width = 0, height = 0, subsampling = 0, colourSpace = 0;
  std::unique_ptr<Twb_PlainPic> picture;
  if (tjDecompressHeader3(handle, bytes, data.size(), &width, &height, &subsampling,
                          &colourSpace) == 0 &&
      width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide) {
    // Casting the width first makes the whole product a size_t. Rows are packed without padding to
    // match the pitch of width * 3, so 800 by 600 takes 1,440,000 bytes.
    std::vector<uint8_t> bgr(size_t(width) * height * 3);
    if (tjDecompress2(handle, bytes, data.size(), bgr.data(), width, width * 3, height, TJPF_BGR,
                      0) == 0) {
      // Made only after a successful decode, so a null picture below means that the header, the
      // size check or the decode failed.
      picture = std::make_unique<Twb_PlainPic>();
      picture->SetSize(width, height);
      picture->FromBGR24(bgr.data());
    }
  }
  tjDestroy(handle);
  if (!picture) WriteErrorLog(fileName + ": not a picture the client can show");
  return picture;
}
