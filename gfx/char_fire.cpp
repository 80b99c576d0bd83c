/*
 * Writes a short text in the sky with sparks and steps the show frame by frame. StartCharFireShow
 * stores the text length in a slot, then Launch sizes the dot plane from it and BuildCharFireShape
 * turns set glyph bits into sparks; that order is required, because each step uses what the one
 * before it stored. After that, Tick moves the show through waiting, fly-in, alternating lines and
 * removal, using flags kept in the show. Timing is read from wb_NowTime, and all lines share one
 * flat spark list that LineEnds divides up.
 */
#include "gfx/char_fire.h"

#include <algorithm>
#include <string>

#include "base/gb_big5.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/step_towards.h"
#include "gfx/wb_tpu_chin.h"

namespace {

constexpr uint32_t kWaitMs = 2000;
constexpr uint32_t kBatchMs = 60;
constexpr uint32_t kFrameMs = 300;
constexpr int32_t kLaunchBatch = 30;
constexpr int32_t kDotSpacing = 5;
constexpr int32_t kMaxLines = 12;
constexpr int32_t kBytesPerLine = 8;

// The two show types: 1 the small font, 2 the large one.
struct ShowType {
  int32_t originDx, originDy;
  int32_t rows;
  int32_t doubleCell, singleCell;  // dot columns of a character's cell
  int32_t reserved;                // dot columns per text byte
  int32_t flyInDx;
  int32_t firstLineSpeed;
  int32_t removalBatch;
  // Where a glyph's bitmap lies in the font and its size: rows of rowBytes bytes.
  int32_t doubleBase, doubleBytes, singleBytes, glyphRows;
  uint8_t doubleKind, singleKind;  // for GetGlyphBits
  int32_t doubleWidth, singleWidth;
};
// The bitmap sizes follow from the widths: 16 pixels are 2 bytes, times 15 rows gives 30, and 8
// pixels give 15. The double-byte glyphs start at 3840, just after 256 single-byte ones of 15
// bytes. A cell must not exceed reserved times its byte count (18 against 20 here), or the glyphs
// would outgrow the dot plane.
constexpr ShowType kSmall{.originDx = -185,
                          .originDy = -260,
                          .rows = 17,
                          .doubleCell = 18,
                          .singleCell = 10,
                          .reserved = 10,
                          .flyInDx = 170,
                          .firstLineSpeed = 120,
                          .removalBatch = 30,
                          .doubleBase = 3840,
                          .doubleBytes = 30,
                          .singleBytes = 15,
                          .glyphRows = 15,
                          .doubleKind = 1,
                          .singleKind = 2,
                          .doubleWidth = 16,
                          .singleWidth = 8};
constexpr ShowType kLarge{.originDx = -250,
                          .originDy = -300,
                          .rows = 24,
                          .doubleCell = 24,
                          .singleCell = 16,
                          .reserved = 16,
                          .flyInDx = 210,
                          .firstLineSpeed = 250,
                          .removalBatch = 50,
                          .doubleBase = 12288,
                          .doubleBytes = 72,
                          .singleBytes = 48,
                          .glyphRows = 24,
                          .doubleKind = 3,
                          .singleKind = 4,
                          .doubleWidth = 24,
                          .singleWidth = 16};

const ShowType& TypeOf(uint8_t type) {
  return type == 2 ? kLarge : kSmall;
}

// Spark pictures by kind: kinds 1 and 2 have 7-pixel cells, 3 and 4 9-pixel ones.
int32_t CellOf(uint8_t kind) {
  return kind <= 2 ? 7 : 9;
}

// The text's length up to 96 bytes, cut before a double-byte character that would pass it.
size_t FittingLength(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    // A lead byte at the very end of the text has no partner and counts as one byte. With 95
    // single bytes before a pair, 95 + 2 passes 96, so the result is 95.
    const size_t width = uint8_t(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
    if (i + width > TCharFireSlots::kLongestText) break;
    i += width;
  }
  return i;
}

}  // namespace

// ---- TVorn_CharFire ----

TVorn_CharFire::TVorn_CharFire(uint8_t colour, uint8_t kind) : Kind(kind) {
  // Each picture holds two kinds of six colour rows, counted from 1: kind 4 with colour 5 gives (4
  // - 3) * 6 + 5 = 11.
  Row = uint8_t((kind <= 2 ? kind - 1 : kind - 3) * 6 + colour);
  if (CachePicDB) Picture = CachePicDB->FindPicture(kind <= 2 ? "cfr001" : "cfr002");
}

void TVorn_CharFire::Step() {
  if (State != kFlying) return;
  const FlightPoint target{TargetX, TargetY};
  // The position is worked out from the start point and the whole flying time, not from the last
  // position, so uneven frame times do not add up to an error.
  const FlightPoint at = StepTowards({StartX, StartY}, target, wb_NowTime - StartTime, Speed);
  X = at.x;
  Y = at.y;
  if (at == target) State = kResting;
}

void TVorn_CharFire::Draw(int32_t changeLine, TVorn_LetCharFire& show, int32_t viewX,
                          int32_t viewY) {
  if (CachePicDB && BackSurface) {
    CachePicDB->DrawPictureRect(Picture, *BackSurface, X - viewX, Y - viewY, FrameRect, true);
  }
  // At most one frame is turned per call, however long the spark went undrawn. The rectangle is
  // set after the drawing, so a new frame appears with the next call.
  if (wb_NowTime - FrameTime > kFrameMs) {
    FrameTime = wb_NowTime;
    if (++Frame >= FrameCount) {
      Frame = 0;
      if (changeLine != 0) show.LineChangeRequest = !show.LineChangeRequest;
    }
  }
  const int32_t cell = CellOf(Kind);
  // Row counts from 1 and Frame from 0: kind 3 in row 2 at frame 1 gives 9, 9, 18, 18.
  FrameRect = {Frame * cell, (Row - 1) * cell, (Frame + 1) * cell, Row * cell};
}

// ---- TVorn_LetCharFire ----

void TVorn_LetCharFire::Launch(uint8_t type, int32_t x, int32_t y) {
  Type = type == 2 ? 2 : 1;
  const ShowType& t = TypeOf(Type);
  const int32_t length = CharFireSlots && Slot >= 1 && Slot <= TCharFireSlots::kSlots
                             ? std::clamp<int32_t>(CharFireSlots->TextLength[size_t(Slot - 1)], 0,
                                                   int32_t(TCharFireSlots::kLongestText))
                             : 0;
  // Rounds up to whole lines: 17 bytes make 3. An empty text still gets one line, so that
  // LineEnds[0] exists for the code that reads it unconditionally.
  Lines = std::clamp((length + kBytesPerLine - 1) / kBytesPerLine, 1, kMaxLines);
  OriginX = x + t.originDx;
  OriginY = y + t.originDy;
  if (Type == 2) {
    // Only the large type falls back to the unshifted coordinate, each axis on its own: x = 200
    // would give -50, so OriginX becomes 200.
    if (OriginX < 1) OriginX = x;
    if (OriginY < 1) OriginY = y;
  }
  Rows = t.rows;
  Columns = length * t.reserved;
  Dots.assign(size_t(Rows) * Columns, 0);
  LineWidths.assign(size_t(Lines), 0);
  LineEnds.assign(size_t(Lines), -1);
}

void BuildCharFireShape(TVorn_LetCharFire& show, uint8_t colour, std::string_view text) {
  const ShowType& t = TypeOf(show.Type);
  if (show.Type == 2) colour = 5;
  show.Colour = colour;
  // Columns was sized from the slot's text length, so cutting to that many bytes keeps every dot
  // and line index below inside its vector.
  text = text.substr(0, size_t(show.Columns / t.reserved));

  // Glyphs side by side into the dot plane, each counted to the line of its last byte.
  int32_t bandX = 0;
  for (size_t i = 0; i < text.size();) {
    int32_t glyph = -1;
    // Whether two bytes form one character is decided by the glyph index they lead to, not by the
    // lead byte. Otherwise the first byte alone is drawn as a single-byte glyph.
    if (i + 1 < text.size()) {
      const uint16_t big5 = GBPairToBig5Code(uint8_t(text[i]), uint8_t(text[i + 1]));
      const uint16_t index = Twb_Chinese::GetGlyphIndex(uint8_t(big5 >> 8), uint8_t(big5));
      if (index <= kSmallFontLastGlyph) glyph = index;  // only these count as glyphs
    }
    uint8_t bits[72] = {};
    int32_t width, cell, rowBytes;
    size_t lastByte;
    if (glyph >= 0) {
      // The offset passed is that of the bitmap's last byte: small glyph 2 gives 3840 + 60 + 29 =
      // 3929.
      Twb_Chinese::GetGlyphBits(bits, t.doubleBase + t.doubleBytes * glyph + t.doubleBytes - 1,
                                t.doubleKind);
      width = t.doubleWidth;
      cell = t.doubleCell;
      lastByte = i + 1;
    } else {
      const int32_t code = uint8_t(text[i]);
      Twb_Chinese::GetGlyphBits(bits, t.singleBytes * code + t.singleBytes - 1, t.singleKind);
      width = t.singleWidth;
      cell = t.singleCell;
      lastByte = i;
    }
    rowBytes = (width + 7) / 8;
    for (int32_t r = 0; r < t.glyphRows && r < show.Rows; ++r) {
      for (int32_t c = 0; c < width; ++c) {
        // The leftmost pixel is the highest bit of its byte: column 10 is bit 5 of the row's
        // second byte.
        if ((bits[r * rowBytes + c / 8] >> (7 - c % 8)) & 1) {
          show.Dots[size_t(r) * show.Columns + size_t(bandX + c)] = 1;
        }
      }
    }
    // A double-byte character on bytes 7 and 8 belongs wholly to the second line, since 8 / 8 = 1.
    // Line widths therefore vary, and the start of a line in the plane is the sum of the widths
    // before it.
    show.LineWidths[lastByte / kBytesPerLine] += uint16_t(cell);
    bandX += cell;
    i = lastByte + 1;
  }

  // One spark per set dot, line by line, row by row.
  const uint32_t now = wb_NowTime;
  show.Sparks.clear();
  int32_t lineStart = 0;
  for (int32_t line = 0; line < show.Lines; ++line) {
    for (int32_t row = 0; row < show.Rows; ++row) {
      for (int32_t col = 0; col < show.LineWidths[size_t(line)]; ++col) {
        if (!show.Dots[size_t(row) * show.Columns + size_t(lineStart + col)]) continue;
        TVorn_CharFire& spark =
            show.Sparks.emplace_back(std::in_place, colour, uint8_t(SharedRandom(4) + 1)).value();
        // The column counts from the line's own start, so all lines are written over the same
        // patch of sky and must be shown in turn.
        spark.TargetX = show.OriginX + kDotSpacing * col;
        spark.TargetY = show.OriginY + kDotSpacing * row;
        spark.X = spark.StartX = spark.TargetX;
        spark.Y = spark.StartY = spark.TargetY;
        spark.DotRow = uint16_t(row);
        spark.DotCol = uint16_t(col);
        spark.FrameTime = now;
        // Only the first line starts away from its dots, at one common point. It is visible at
        // once, so its sparks are drawn there until their batch sends them off; later lines wait
        // hidden on their dots.
        if (line == 0) {
          spark.X = spark.StartX = show.OriginX + t.flyInDx;
          spark.Y = spark.StartY = show.OriginY - 20;
          spark.Visible = true;
          spark.Speed = t.firstLineSpeed;
        }
      }
    }
    show.LineEnds[size_t(line)] = int32_t(show.Sparks.size()) - 1;
    lineStart += show.LineWidths[size_t(line)];
  }

  show.RemovalOrder = RandomPermutation(int32_t(show.Sparks.size()));
  // LineEnds[0] + 1 is the number of sparks in the first line, 0 if it has none. LastBatch is set
  // to 0 below so that the first batch need not wait out the batch interval.
  show.LaunchOrder = RandomPermutation(show.LineEnds[0] + 1);
  show.StartTime = now;
  show.LastBatch = 0;
}

// With LineEnds of 4, 4, 9 the second line gives 5 and 4, an empty range that loops skip, and the
// third gives 5 and 9.
std::pair<int32_t, int32_t> TVorn_LetCharFire::LineSparks(int32_t line) const {
  return {line == 0 ? 0 : LineEnds[size_t(line - 1)] + 1, LineEnds[size_t(line)]};
}

bool TVorn_LetCharFire::Tick(int32_t viewX, int32_t viewY) {
  if (Finished) return true;
  const uint32_t now = wb_NowTime;
  // Nothing is drawn during the wait. The unsigned difference stays right when the millisecond
  // clock wraps round.
  if (now - StartTime < kWaitMs) return false;
  if (Assembled) {
    ShowLines(viewX, viewY, now);
    return false;
  }
  if (!Launched && now - LastBatch > kBatchMs) LaunchBatch(now);
  FlyIn(viewX, viewY);
  return false;
}

void TVorn_LetCharFire::LaunchBatch(uint32_t now) {
  for (int32_t n = 0; n < kLaunchBatch && BatchPosition < LaunchOrder.size(); ++n) {
    TVorn_CharFire& spark = *Sparks[size_t(LaunchOrder[BatchPosition++])];
    spark.State = TVorn_CharFire::kFlying;
    spark.StartTime = now;
  }
  // 95 sparks leave in batches of 30, 30, 30 and 5. The position goes back to 0 because the
  // removal reuses it; an empty order counts as launched straight away.
  if (BatchPosition >= LaunchOrder.size()) {
    Launched = true;
    BatchPosition = 0;
  }
  LastBatch = now;
}

void TVorn_LetCharFire::FlyIn(int32_t viewX, int32_t viewY) {
  const auto [first, last] = LineSparks(0);
  bool resting = true;
  for (int32_t i = first; i <= last; ++i) {
    // The optional can be dereferenced unchecked here, because sparks are removed only after
    // Assembled is set, and FlyIn no longer runs then.
    TVorn_CharFire& spark = *Sparks[size_t(i)];
    if (spark.Visible) {
      spark.Step();
      spark.Draw(0, *this, viewX, viewY);
    }
    resting = resting && spark.State == TVorn_CharFire::kResting;
  }
  // Sparks that have not been launched are in the resting state too, so Launched must also hold
  // before the line counts as complete.
  if (resting && Launched) Assembled = true;
}

void TVorn_LetCharFire::ShowLines(int32_t viewX, int32_t viewY, uint32_t now) {
  int32_t drawn = 0;
  for (int32_t line = 0; line < Lines; ++line) {
    const auto [first, last] = LineSparks(line);
    for (int32_t i = first; i <= last; ++i) {
      std::optional<TVorn_CharFire>& spark = Sparks[size_t(i)];
      if (!spark || !spark->Visible) continue;
      // Only a line's last spark gets a non-zero value, its index. If several sparks passed one,
      // their toggles could cancel each other out.
      spark->Draw(i == last ? i : 0, *this, viewX, viewY);
      ++drawn;
    }
  }
  // A line without a spark to draw would never ask for the next one.
  if (drawn == 0) LineChangeRequest = true;
  // VisibleLine starts at -1, so the first change shows the first line again; three lines then run
  // 0, 1, 2, 0. A show without sparks gets here on every call and so still reaches its limit.
  if (LineChangeRequest) {
    LineChangeRequest = false;
    VisibleLine = VisibleLine + 1 >= Lines ? 0 : VisibleLine + 1;
    for (int32_t line = 0; line < Lines; ++line) {
      const auto [first, last] = LineSparks(line);
      for (int32_t i = first; i <= last; ++i) {
        if (Sparks[size_t(i)]) Sparks[size_t(i)]->Visible = line == VisibleLine;
      }
    }
    ++LineChanges;
  }
  // A large show of three lines starts losing sparks after 12 line changes, a small one after 10.
  // The lines keep alternating during the removal.
  const int32_t limit = Type == 2 ? 4 * Lines : 10;
  if (LineChanges < limit || now - LastBatch <= kBatchMs) return;
  const int32_t batch = TypeOf(Type).removalBatch;
  for (int32_t n = 0; n < batch && BatchPosition < RemovalOrder.size(); ++n) {
    // Resetting the optional instead of erasing it keeps every index in LineEnds and RemovalOrder
    // valid.
    Sparks[size_t(RemovalOrder[BatchPosition++])].reset();
  }
  // This call still ends with Tick returning false; the next Tick reports the finish.
  if (BatchPosition >= RemovalOrder.size()) Finished = true;
  LastBatch = now;
}

// ---- Slots ----

int FreeCharFireSlot() {
  // Without the slots object no show exists, so slot 1 is free; StartCharFireShow creates the
  // object.
  if (!CharFireSlots) return 1;
  for (int slot = 1; slot <= TCharFireSlots::kSlots; ++slot) {
    if (!CharFireSlots->Shows[size_t(slot - 1)]) return slot;
  }
  return 0;
}

void StartCharFireShow(int slot, uint8_t type, int32_t x, int32_t y, uint8_t colour,
                       std::string_view text) {
  // Slot 0, which FreeCharFireSlot returns when all are taken, is ignored here.
  if (slot < 1 || slot > TCharFireSlots::kSlots) return;
  if (!CharFireSlots) CharFireSlots.Create();
  text = text.substr(0, FittingLength(text));
  CharFireSlots->TextLength[size_t(slot - 1)] = int32_t(text.size());
  auto& show = CharFireSlots->Shows[size_t(slot - 1)];
  // Frees any show still in the slot. Slot must be set before Launch, which looks up the text
  // length through it.
  show = std::make_unique<TVorn_LetCharFire>();
  show->Slot = slot;
  show->Launch(type, x, y);
  BuildCharFireShape(*show, colour, text);
  CharFireSlots->Running = true;
}
