// The named picture database. Every entry of fifteen picture archives under "pic" has one global
// index; a caller looks a name up once and draws by index. Drawing loads the picture into a
// pixel pool, gives it a video surface and keeps it alive while it keeps being drawn; pictures
// not drawn for a while give up their surface first and their pool space later, both only when
// space is short. The same object shows the full-screen news pictures.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "gfx/jpeg_entry.h"
#include "gfx/pixel_routines.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/rect.h"
#include "platform/surface.h"

inline constexpr int32_t kPicCapacity = 4500;  // indexes and loaded pictures
inline constexpr int kPicBlocks = 15;
inline constexpr int32_t kNewsWidth = 800;
inline constexpr int32_t kNewsHeight = 600;
inline constexpr int32_t kNewsSurfaceBytes = kNewsWidth * kNewsHeight * 2;

// The pool's size in pixels; the main window sets it before it creates the database.
inline int32_t PoolPixels = 1000000;

// Memory class 0 to 3: 1,000,000, 2,000,000, 4,000,000 and 4,000,000 pixels.
int32_t PoolPixelsFor(int32_t memoryClass);

struct VideoBudget {
  int32_t bytesLimit;
  bool directMode;
};
// Video class 0 to 2: 430,080 bytes with direct mode, 1,572,864 and 5,242,880 without.
VideoBudget VideoBudgetFor(int32_t videoClass);

struct TPicRecord {
  int32_t Address = -1;  // byte position of the pixels in the pool; -1 while not loaded
  int32_t Bytes = 0;     // pool bytes taken
  int32_t Slot = 0;      // while loaded
  bool Broken = false;   // the entry is missing or damaged: logged once and not tried again
};

// A loaded picture; slots in use lie in the pool in slot order.
struct TPicSlot {
  std::unique_ptr<platform::Surface> Surface;
  // The runs of the surface's non-black pixels with those pixels, made with it for a picture
  // with many black ones (keyed draws then copy only the runs); empty otherwise and while there
  // is no surface.
  KeyRuns Runs;
  int32_t Picture = 0;  // global index
  int32_t Width = 0, Height = 0;
  // Raised by every draw and lowered by Upkeep once a frame down to -1, when the pool space may
  // go; below 1 the surface may go.
  int32_t KeepAlive = -1;
};

class Twb_CachePicDB {
 public:
  // archiveName is block 1 (the caller passes DataRoot + "pic\menu.mrg"); the other archives
  // follow by their fixed names. More indexes than the tables hold is a RangeError.
  explicit Twb_CachePicDB(const std::string& archiveName);
  ~Twb_CachePicDB();
  Twb_CachePicDB(const Twb_CachePicDB&) = delete;
  Twb_CachePicDB& operator=(const Twb_CachePicDB&) = delete;

  // The index of the name in the first archive that holds it (menu7 is searched before menu6);
  // -1 when none does.
  int32_t FindPicture(std::string_view name) const;
  // The position in newinfo, else newinfo's entry count + the position in newinfo2; -1.
  int32_t FindNewsPicture(std::string_view name) const;
  // Set 0 or 1, group 0 to 4, number 1 to 16; anything else is a RangeError.
  int32_t GetPresetPicture(int set, int group, int number) const;
  // From the pool copy of a picture drawn this frame: false for a picture not in the pool or a
  // point outside it, else whether the pixel is not black. GetPixel answers 0 where HitTest
  // answers false.
  bool HitTest(int32_t index, int32_t x, int32_t y) const;
  uint16_t GetPixel(int32_t index, int32_t x, int32_t y) const;

  // Once a frame after the windows are drawn: every keep-alive count goes one down, to -1 at
  // least; the news surface goes when its count reaches -1.
  void Upkeep();
  // Puts a picture that is not loaded into the pool, in a new slot with keep-alive 2. False
  // when the entry is missing or damaged, or when the pool has no room even after compacting.
  bool LoadPicture(int32_t index);
  // The pool position for that many bytes, compacting once when short; -1 when still short.
  int32_t AllocPixels(int32_t bytes);
  // Evicts the pictures whose keep-alive reached -1 and slides the others down.
  void Compact();
  // Frees the surfaces of pictures whose keep-alive fell below 1 (the pixels stay in the pool).
  void FreeIdleSurfaces();

  // Drawing by index. A negative index draws nothing; 4500 or more is a RangeError. Rectangles
  // are parts of the picture; positions may be negative. Transparent and keyed draws leave out
  // black pixels. Over the video budget in direct mode a picture without a surface is written
  // straight into the locked target.
  void DrawPicture(int32_t index, platform::Surface& target, int32_t x, int32_t y,
                   bool transparent);
  void DrawPictureRect(int32_t index, platform::Surface& target, int32_t x, int32_t y,
                       const Rect& sourceRect, bool transparent);
  void StretchDrawPicture(int32_t index, platform::Surface& target, const Rect& destRect,
                          const Rect& sourceRect, bool transparent);
  // Copies into a 16-bit picture: no surface is made and nothing is converted. A target
  // without pixels throws std::runtime_error("memory not load").
  void DrawPictureToPic(int32_t index, Twb_PlainPic& target, int32_t x, int32_t y, bool keyed);
  void DrawPictureRectToPic(int32_t index, Twb_PlainPic& target, int32_t x, int32_t y,
                            const Rect& sourceRect, bool keyed);
  // The news picture at (0, 0), opaque; decoded only when the index changes. An index no news
  // archive holds draws nothing; an entry that cannot be decoded shows black.
  void DrawNewsPicture(int32_t newsIndex, platform::Surface& target);
  // The picture's top-left 36 x 36 pixels, opaque, onto the cursor-icon surface.
  void SetCursorIconFromPicture(int32_t index);

  std::array<std::array<std::array<int32_t, 16>, 5>, 2> PresetPics{};
  uint8_t DirectMode = 0;
  int32_t VideoBytesUsed = 0;  // bytes of every surface held, news surface included
  int32_t VideoBytesLimit = 0;
  TIJL_JpgToBmp JpegDecoder;
  std::array<std::unique_ptr<Twb_MrgFile>, kPicBlocks> Archives;
  std::array<int32_t, kPicBlocks> Base{};  // first index of each block
  std::array<std::unique_ptr<Twb_MrgFile>, 2> NewsArchives;
  Twb_Mem8bit ScratchPic;
  int32_t Total = 0;  // entries of all blocks
  int32_t PoolBytesUsed = 0;
  std::unique_ptr<uint16_t[]> Pool;
  int32_t LoadedCount = 0;
  Twb_PlainPic NewsPic;
  std::unique_ptr<platform::Surface> NewsSurface;
  int32_t NewsIndex = -1;
  int32_t NewsKeepAlive = -1;
  std::vector<TPicRecord> PicRecords;
  std::vector<TPicSlot> Slots;
  int32_t QrIndex1 = 0;  // Total + 1 and Total + 2: the payment QR pictures
  int32_t QrIndex2 = 0;

 private:
  struct PictureSource;

  void FillPresets();
  // Where a picture's size and pixels come from; false, with a log line, when the entry is
  // missing or damaged.
  bool FindSource(int32_t index, PictureSource& source);
  // The draw's first step: loads the picture or raises its keep-alive. Its slot, or -1.
  int32_t Touch(int32_t index);
  // Touches the picture and gives it a surface. Null when there is nothing to draw; direct is
  // set when the picture must be written straight into the target instead.
  TPicSlot* PrepareSurfaceDraw(int32_t index, bool& direct);
  // Frees a slot's surface and its runs, counting the surface's bytes off.
  void FreeSurface(TPicSlot& slot);
  // A surface draw of a prepared slot.
  static void BlitSlot(TPicSlot& slot, platform::Surface& target, int32_t x, int32_t y,
                       const Rect& sourceRect, bool transparent);
  platform::PixelView PoolView(const TPicSlot& slot) const;
  void CopyToPic(int32_t index, Twb_PlainPic& target, int32_t x, int32_t y, const Rect* sourceRect,
                 bool keyed);
};

inline Global<Twb_CachePicDB> CachePicDB;

// What the main window does when it sets up its drawing surface: PoolPixels by the memory class,
// the database over DataRoot + "pic\menu.mrg", then its video budget and direct mode by the
// video class.
Twb_CachePicDB& CreateCachePicDB(int32_t memoryClass, int32_t videoClass);
