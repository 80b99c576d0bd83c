/*
 * Paints the pictures of a table game and of shared widgets, and gathers them with those of other
 * games in one archive. WriteWexGameArchive owns the MrgWriter and passes it through each Add
 * function before it builds and writes the file once, so all their names share one archive and
 * must not clash. Entries painted here go through Sprite, which fixes their encoding. Many
 * pictures are strips of equal frames side by side, so their frame sizes and counts must match
 * what the reader expects.
 */
#include "tools/make_content/wex_game_pictures.h"

#include <cstdio>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/go_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"
#include "tools/make_content/poker_pictures.h"
#include "tools/make_content/shark_game_pictures.h"
#include "tools/make_content/shark_race_pictures.h"

namespace {

using namespace palette;

constexpr Rgb kWexFelt{34, 96, 60};
constexpr Rgb kWexWood{118, 74, 38};
constexpr Rgb kWexRed{190, 40, 30};
constexpr Rgb kWexBlack{30, 30, 30};
constexpr Rgb kWexYellow{250, 220, 90};
constexpr Rgb kWexWhite{240, 240, 240};

// The two colours' ranks in code order: general, advisor, elephant, chariot, horse, cannon,
// soldier.
constexpr const char* kWexPieceNames[14] = {"帅", "仕", "相", "俥", "傌", "炮", "兵",
                                            "将", "士", "象", "车", "马", "砲", "卒"};

std::string Sprite(const Canvas& canvas) {
  return EightBitEntryOf(canvas);
}

// The piece runs from 1 to 14, 1 to 7 being the red side; 0 or 15 would index outside the names. x
// and y are the cell's top left corner, and everything scales from w and h, so one painter serves
// both sheet sizes.
void PaintPiece(Canvas& c, FontFace& face, int x, int y, int w, int h, int piece) {
  const Rgb ink = piece <= 7 ? kWexRed : kWexBlack;
  c.Ellipse(x + w / 2.0, y + h / 2.0, w / 2.0 - 1, h / 2.0 - 1, kCream);
  c.Ring(x + w / 2.0, y + h / 2.0, w / 2.0 - 4, h / 2.0 - 4, 1.5, ink);
  // Text size and position follow the cell in whole numbers: at h = 47 the size is 26 and the text
  // stands at y + 33; at h = 94 they are 52 and y + 64.
  c.Text(face, h * 5 / 9, x + w / 2, y + h * 2 / 3 + 2, kWexPieceNames[piece - 1], ink,
         Align::kCentre);
}

// Seven pieces a row, the first colour on top.
Canvas PieceSheet(FontFace& face, int w, int h) {
  Canvas c(7 * w, 2 * h);
  for (int piece = 1; piece <= 14; ++piece) {
    // Piece 9 is index 8: column 8 % 7 = 1 in the lower row, so on the small sheet it starts at
    // (43, 47).
    PaintPiece(c, face, (piece - 1) % 7 * w, piece <= 7 ? 0 : h, w, h, piece);
  }
  return c;
}

Canvas FaceDown(Rgb back) {
  // The size of one cell of the small piece sheet, so a covered piece fits a face-up one's place.
  Canvas c(43, 47);
  c.Ellipse(21.5, 23.5, 20.5, 22.5, back);
  c.Ring(21.5, 23.5, 16, 18, 1.5, kGold);
  return c;
}

Canvas Digits(FontFace& face) {
  Canvas c(550, 55);
  for (int d = 0; d < 10; ++d) {
    const char text[2] = {char('0' + d), 0};
    // Cells are 55 wide with the digit in the middle: 3 is centred at 55 x 3 + 27 = 192.
    c.Text(face, 48, 55 * d + 27, 48, text, kWexYellow, Align::kCentre, true);
  }
  return c;
}

// Frames side by side, each a ring growing with the frame.
Canvas RingStrip(int frames, int size, Rgb colour) {
  Canvas c(frames * size, size);
  for (int f = 0; f < frames; ++f) {
    // The last frame's radius is size / 2 - 2 and earlier ones step back evenly, by a quarter of
    // the size over the frame count: 4 frames of 64 give 18, 22, 26 and 30.
    const double r = size / 2.0 - 2 - (frames - 1 - f) * (size / 4.0) / frames;
    c.Ring(f * size + size / 2.0, size / 2.0, r, r, 3, colour);
  }
  return c;
}

Canvas ArrowStrip(FontFace& face) {
  Canvas c(8 * 30, 30);
  for (int f = 0; f < 8; ++f) {
    // Odd frames sit one pixel lower, which makes the arrow bob.
    c.Text(face, 24, f * 30 + 15, 24 + (f % 2), "▼", kWexYellow, Align::kCentre, true);
  }
  return c;
}

Canvas TextPicture(FontFace& face, int w, int h, std::string_view text, Rgb colour) {
  Canvas c(w, h);
  // Text size and position are both three quarters of the picture's height, cut to whole pixels:
  // 13 for a height of 18.
  c.Text(face, h * 3 / 4, w / 2, h * 3 / 4, text, colour, Align::kCentre, true);
  return c;
}

Canvas Box(int w, int h) {
  Canvas c(w, h, kInk);
  c.FrameRect(0, 0, w, h, 2, kGold);
  return c;
}

// Two 20 x 20 frames per emote row: hovered left, idle right.
Canvas EmoteButtons(FontFace& face) {
  Canvas c(40, 160);
  for (int i = 0; i < 8; ++i) {
    for (int frame = 0; frame < 2; ++frame) {
      c.FillRect(frame * 20, i * 20, 20, 20, frame == 0 ? kGold : kInkLight);
      const char text[2] = {char('1' + i), 0};
      c.Text(face, 14, frame * 20 + 10, i * 20 + 15, text, frame == 0 ? kInk : kCream,
             Align::kCentre);
    }
  }
  return c;
}

// The background tells man from woman and the shoulders the first set from the second; n tells
// apart portraits that are otherwise alike.
Canvas Portrait(FontFace& face, bool woman, bool second, int n) {
  Canvas c(60, 60, woman ? Rgb{150, 70, 110} : Rgb{60, 90, 150});
  c.Ellipse(30, 24, 12, 13, kCream);
  c.Ellipse(30, 58, 22, 18, second ? kGoldDark : kInkLight);
  c.Text(face, 12, 54, 12, std::to_string(n), kWexWhite, Align::kRight);
  return c;
}

}  // namespace

void AddWexWidgetPictures(MrgWriter& archive, FontFace& face) {
  archive.Add("Str_Num", Sprite(Digits(face)));
  archive.Add("F_feeling", Sprite(Box(106, 54)));
  archive.Add("Btn_feeling", Sprite(EmoteButtons(face)));
  for (int seat = 1; seat <= 4; ++seat) {
    Canvas bubble(90, 60);
    bubble.Ellipse(45, 28, 43, 26, kWexWhite);
    archive.Add("F_Tk" + std::to_string(seat), Sprite(bubble));
  }
  // Frames per emote: the second strip is 30 x 32 = 960 pixels wide, the others 640.
  const int emoteFrames[4] = {20, 30, 20, 20};
  for (int e = 0; e < 4; ++e) {
    archive.Add("A_feeling" + std::to_string(e + 1),
                Sprite(RingStrip(emoteFrames[e], 32, e % 2 ? kWexRed : kJade)));
  }
  const char* emoteTexts[4] = {"牌是你养的", "拿去买药", "山水有相逢", "骗吃骗吃"};
  for (int e = 0; e < 4; ++e) {
    const std::string name = "Str_felling" + std::to_string(e + 1);
    // The texts are written in simplified characters: Caption with false gives the traditional
    // ones for the plain name, and the name with "s" takes them unchanged.
    archive.Add(name, Sprite(TextPicture(face, 72, 18, Caption(emoteTexts[e], false), kWexBlack)));
    archive.Add(name + "s", Sprite(TextPicture(face, 72, 18, emoteTexts[e], kWexBlack)));
  }
  archive.Add("A_pass", Sprite(TextPicture(face, 40, 20, "过", kWexRed)));
}

void AddChessMjPictures(MrgWriter& archive, FontFace& face) {
  Canvas table(535, 480, kWexWood);
  table.FrameRect(0, 0, 535, 480, 4, kGoldDark);
  archive.Add("F_back", Sprite(table));
  Canvas felt(370, 270, kWexFelt);
  felt.FrameRect(0, 0, 370, 270, 3, kGold);
  archive.Add("F_back2", Sprite(felt));
  Canvas head(70, 90, kInk);
  head.FrameRect(0, 0, 70, 90, 2, kGold);
  head.FrameRect(4, 25, 62, 62, 1, kGoldDark);
  archive.Add("F_Head", Sprite(head));
  archive.Add("F_master", Sprite(TextPicture(face, 24, 24, Caption("庄", false), kWexRed)));
  archive.Add("F_masters", Sprite(TextPicture(face, 24, 24, "庄", kWexRed)));
  archive.Add("F_Chess", Sprite(PieceSheet(face, 43, 47)));
  // Twice the cell of F_Chess in both directions, with the same order of pieces.
  archive.Add("F_ChessB", Sprite(PieceSheet(face, 86, 94)));
  archive.Add("F_ChessC", Sprite(FaceDown(kWexWood)));
  archive.Add("F_ChessR", Sprite(FaceDown(Rgb{96, 60, 30})));
  archive.Add("F_ChessU", Sprite(FaceDown(Rgb{96, 60, 30})));
  archive.Add("F_ChessL", Sprite(FaceDown(Rgb{96, 60, 30})));
  struct Group {
    const char* stem;
    int count;
    bool woman, second;
  };
  // Runs on across the groups, 1 to 18, so bman01 shows 10 after 4 men and 5 women.
  int n = 1;
  for (const Group& g : {Group{"man", 4, false, false}, Group{"woman", 5, true, false},
                         Group{"bman", 4, false, true}, Group{"bwoman", 5, true, true}}) {
    for (int i = 1; i <= g.count; ++i) {
      char name[16];
      // At least two digits, so the names run man01, man02; the longest, bwoman05, fills 9 of the
      // 16 bytes with its terminator.
      std::snprintf(name, sizeof name, "%s%.2d", g.stem, i);
      archive.Add(name, Sprite(Portrait(face, g.woman, g.second, n++)));
    }
  }
  archive.Add("A_wash", Sprite(RingStrip(6, 90, kGold)));
  for (int seat = 1; seat <= 4; ++seat) {
    archive.Add("A_Arr" + std::to_string(seat), Sprite(ArrowStrip(face)));
  }
  archive.Add("A_fu", Sprite(RingStrip(4, 64, kWexYellow)));
  archive.Add("A_Gun", Sprite(RingStrip(4, 64, kWexRed)));
  struct Button {
    const char* name;
    const char* caption;
  };
  for (const Button& b : {Button{"Eat", "吃"}, Button{"Get", "摸"}, Button{"Leave", "离开"}}) {
    const std::string name = std::string("Btn_") + b.name;
    archive.Add(name, Sprite(ButtonStrip(face, 70, 34, Caption(b.caption, false))));
    archive.Add(name + "s", Sprite(ButtonStrip(face, 70, 34, b.caption)));
  }
  // These four have one picture each, in the simplified text, with no "s" twin.
  for (const Button& b : {Button{"Btn_LYes", "离开"}, Button{"Btn_LNO", "留下"},
                          Button{"Btn_Again", "再玩"}, Button{"Btn_Over", "结束"}}) {
    archive.Add(b.name, Sprite(ButtonStrip(face, 70, 34, b.caption)));
  }
  Canvas confirm = Box(186, 90);
  confirm.Text(face, 16, 93, 24, "确定离开吗？", kCream, Align::kCentre);
  archive.Add("F_Confirm", Sprite(confirm));
  archive.Add("Btn_fu", Sprite(TextPicture(face, 60, 24, "胡", kWexYellow)));
  archive.Add("Btn_gun", Sprite(TextPicture(face, 60, 24, "放枪", kWexRed)));
  archive.Add("Str_draw", Sprite(TextPicture(face, 100, 32, "流局", kWexWhite)));
}

void WriteWexGameArchive(const OutputFolder& data, FontFace& face) {
  MrgWriter archive;
  AddWexWidgetPictures(archive, face);
  AddChessMjPictures(archive, face);
  AddGoTablePictures(archive, face);
  AddPokerPictures(archive, face);
  AddSharkGamePictures(archive, face);
  AddSharkRacePictures(archive, face);
  data.Write("pic\\WexGame.mrg", archive.Build());
}
