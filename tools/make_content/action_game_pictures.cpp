/*
 * Paints the sprite sheets and backdrops of the number board, the drinking contest and the paper
 * game, and writes the archives that hold them. WriteActionGamePictures owns the two archive
 * writers and lends them to one painter after another, then builds and writes both files. A sheet
 * packs its frames at fixed offsets, so moving or resizing a frame here means changing whatever
 * cuts it out. Sprites are stored as 8-bit entries, backdrops as JPEG data.
 */
#include "tools/make_content/action_game_pictures.h"

#include <cmath>
#include <string>
#include <utility>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/arrow_games_pictures.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/jump_bird_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"
#include "tools/make_content/toad_valley_pictures.h"

namespace {

using namespace palette;

constexpr Rgb kGameWine{150, 30, 50}, kGameWineLight{200, 70, 80}, kGameSkin{226, 180, 140};
constexpr Rgb kGameRobeNpc{60, 90, 150}, kGameRobePlayer{140, 60, 40}, kGamePaper{244, 238, 220};
constexpr Rgb kGameSteel{200, 210, 220}, kGameWood{120, 80, 40};

// The sheets painted in this file all go in through here, which keeps their encoding the same.
void AddGameSprite(ActionGameArchives& out, const char* name, const Canvas& c) {
  out.sprites.Add(name, EightBitEntryOf(c));
}

// A scene backdrop: a gradient room with a floor and a title in the corner.
Canvas GameBackdrop(FontFace& face, Rgb top, Rgb bottom, const char* title) {
  // The wall takes rows 0 to 329 and the floor 330 to 479. The grain follows both gradients so
  // that it covers them, and precedes the title so that the letters stay free of it.
  Canvas c(640, 480);
  c.VerticalGradient(0, 0, 640, 330, top, bottom);
  c.VerticalGradient(0, 330, 640, 150, kBrown, kInk);
  c.Grain(0, 0, 640, 480, 10, 15);
  c.Text(face, 16, 620, 470, title, kParchmentDark, Align::kRight);
  return c;
}

// A seated figure: a head over a robe, in a box of w x h whose bottom is the seat.
void SeatedFigure(Canvas& c, int x, int y, int w, int h, Rgb robe, double armAngle) {
  // Head and robe scale with the box. The robe's centre at 0.7 of the height and its radius of 0.3
  // add up to 1, which puts its lower edge on the seat.
  c.Ellipse(x + w / 2.0, y + h * 0.28, w * 0.18, h * 0.14, kGameSkin);
  c.Ellipse(x + w / 2.0, y + h * 0.7, w * 0.35, h * 0.3, robe);
  // The angle is in radians: 0 points right, and a positive one raises the arm, since y grows
  // downwards. At 0.3 the hand is about 38 pixels right of the shoulder and 12 above it. The
  // length of 40 does not scale: a level arm ends at 0.8 * w + 40, which stays within the box only
  // from a width of 200 up.
  const double ax = x + w / 2.0 + w * 0.3, ay = y + h * 0.55;
  c.Line(ax, ay, ax + 40 * std::cos(armAngle), ay - 40 * std::sin(armAngle), 8, robe);
}

// wineTop is the row where the wine begins, so a smaller value means a fuller cup: 0 is full, and
// a value equal to h is empty and skips the fill.
Canvas WineCup(int w, int h, int wineTop) {
  Canvas c(w, h);
  c.FillRect(2, 0, w - 4, h, kGameSteel);
  if (wineTop < h) c.FillRect(5, wineTop, w - 10, h - wineTop, kGameWine);
  return c;
}

}  // namespace

void AddNumberBoardPictures(ActionGameArchives& out, FontFace& face) {
  Canvas board(60, 60);
  PaintPanel(board, 0, 0, 60, 60, kInkLight, kInk);
  board.FrameRect(0, 0, 60, 60, 2, kGold);
  AddGameSprite(out, "NumBoard", board);
  // There is no zero on this sheet, so digit n sits in cell n - 1: the 5 is centred at 4 * 48 + 24
  // = 216.
  Canvas large(9 * 48, 48);
  for (int n = 1; n <= 9; ++n)
    large.Text(face, 40, (n - 1) * 48 + 24, 42, std::to_string(n), kGold, Align::kCentre, true);
  AddGameSprite(out, "Number01", large);
  // Here zero has a cell, so the digit is its own cell index: the 7 is centred at 7 * 24 + 12 =
  // 180.
  Canvas small(10 * 24, 48);
  for (int d = 0; d <= 9; ++d)
    small.Text(face, 30, d * 24 + 12, 38, std::to_string(d), kCream, Align::kCentre, true);
  AddGameSprite(out, "Number", small);
}

void AddDrinkingPictures(ActionGameArchives& out, FontFace& face) {
  // The NPC: three drinking heads of 119 x 145, the idle head, the body and its cup.
  Canvas npc(557, 297);
  // The cup rises 15 pixels a frame, its top at 60, 45 and 30, and is painted after the head so
  // that it covers the face.
  for (int f = 0; f < 3; ++f) {
    npc.Ellipse(119 * f + 60, 80, 40, 50, kGameSkin);
    npc.FillRect(119 * f + 70, 60 - 15 * f, 30, 40, kGameSteel);
  }
  npc.Ellipse(217, 217, 50, 60, kGameSkin);
  npc.Ellipse(200, 205, 6, 6, kInk);
  npc.Ellipse(234, 205, 6, 6, kInk);
  npc.Paste(WineCup(33, 49, 0), 111, 241, true);
  // The box ends at 290 + 267 = 557 and 145 + 152 = 297, exactly the sheet's lower right corner.
  SeatedFigure(npc, 290, 145, 267, 152, kGameRobeNpc, 0.3);
  AddGameSprite(out, "Drink01", npc);
  // The player: three drinking poses and the drained one of 193 x 289, the idle pose, the full
  // cup, the empty cup and two spill frames.
  Canvas player(1012, 289);
  // Four cells of 193 end at 772, where the idle pose begins; its 172 pixels end at 944, the
  // column of the cups.
  for (int f = 0; f < 4; ++f)
    SeatedFigure(player, 193 * f, 0, 193, 289, kGameRobePlayer, 0.8 + 0.3 * f);
  // The negative angle lowers the arm, unlike in the drinking poses.
  SeatedFigure(player, 772, 0, 172, 289, kGameRobePlayer, -0.4);
  player.Paste(WineCup(61, 53, 0), 944, 0, true);
  player.Paste(WineCup(61, 53, 53), 944, 53, true);
  for (int f = 0; f < 2; ++f) {
    // A spill frame is 68 high: 15 rows for the splash above the 53 of the cup. The cups therefore
    // start at 121 and 189.
    player.Paste(WineCup(61, 53, 10), 944, 106 + 68 * f + 15, true);
    player.Ellipse(975 + 10 * f, 118 + 68 * f, 25, 10, kGameWineLight);
  }
  AddGameSprite(out, "Drink02", player);
  Canvas gauge(69, 236);
  PaintPanel(gauge, 0, 0, 40, 236, kGoldDark, kBrown);
  gauge.FillRect(6, 7, 28, 221, kInk);
  // The wine is kept beside the gauge as a piece of its own, with the same top and height as the
  // dark opening, 7 and 221.
  gauge.VerticalGradient(42, 7, 27, 221, kGameWineLight, kGameWine);
  AddGameSprite(out, "WineQty", gauge);
  out.backgrounds.Add("DrinkBG",
                      JpegData(GameBackdrop(face, kParchmentDark, kGoldDark, "酒"), kJpegQuality));
}

void AddPaperPictures(ActionGameArchives& out, FontFace& face) {
  // Two strips of 11 rows lie one above the other, each with its own frame, so that either can be
  // cut out alone.
  Canvas upDown(618, 22, kGameWood);
  upDown.FrameRect(0, 0, 618, 11, 2, kGoldDark);
  upDown.FrameRect(0, 11, 618, 11, 2, kGoldDark);
  AddGameSprite(out, "UDframe", upDown);
  Canvas leftRight(22, 480, kGameWood);
  leftRight.FrameRect(0, 0, 11, 480, 2, kGoldDark);
  leftRight.FrameRect(11, 0, 11, 480, 2, kGoldDark);
  AddGameSprite(out, "LRframe", leftRight);
  // The holder at (2, 0)-(42, 236), the stack of paper from (43, 7) down.
  Canvas holder(70, 236);
  holder.FillRect(2, 0, 40, 236, kGameWood);
  holder.FillRect(43, 7, 27, 180, kGamePaper);
  // Lines every 6 rows, from 7 to 181, show the edges of the stacked sheets.
  for (int y = 7; y < 187; y += 6) holder.FillRect(43, y, 27, 1, kParchmentDark);
  AddGameSprite(out, "Cut03", holder);
  Canvas blade(37, 13);
  blade.FillRect(0, 4, 37, 5, kGameSteel);
  blade.FillRect(0, 0, 8, 13, kGameWood);
  AddGameSprite(out, "Cut06", blade);
  Canvas waiting(4 * 390, 260);
  for (int f = 0; f < 4; ++f)
    SeatedFigure(waiting, 390 * f + 100, 20, 200, 240, kGameRobePlayer, 0.5 * f);
  AddGameSprite(out, "WaitCut", waiting);
  Canvas stroke(3 * 360, 300);
  // The arm sinks from 1.2 to 0 radians while the blade tips over: its left end rises from 250 to
  // 130 and its right end drops from 120 to 200.
  for (int f = 0; f < 3; ++f) {
    SeatedFigure(stroke, 360 * f + 80, 40, 200, 260, kGameRobePlayer, 1.2 - 0.6 * f);
    stroke.Line(360 * f + 40, 250 - 60 * f, 360 * f + 320, 120 + 40 * f, 6, kGameSteel);
  }
  AddGameSprite(out, "BigCut", stroke);
  Canvas sheets(4 * 192, 212);
  // Within its cell the sheet moves 10 right and 20 down each frame, from (40, 60) to (70, 120).
  for (int f = 0; f < 4; ++f)
    sheets.FillRect(192 * f + 40 + 10 * f, 60 + 20 * f, 110, 16, kGamePaper);
  AddGameSprite(out, "Cut05", sheets);
  // Failure is written differently in simplified and traditional characters and needs two banners;
  // success is the same in both.
  const std::pair<const char*, const char*> banners[] = {
      {"Cut01", "失败"}, {"Cut02", "失敗"}, {"Cut04", "成功"}};
  for (const auto& [name, text] : banners) {
    Canvas banner(280, 120);
    PaintPanel(banner, 0, 0, 280, 120, kCinnabar, kBrown);
    banner.Text(face, 56, 140, 84, text, kGold, Align::kCentre, true);
    AddGameSprite(out, name, banner);
  }
  out.backgrounds.Add("CutPaper", JpegData(GameBackdrop(face, kJade, kInk, "纸"), kJpegQuality));
}

void WriteActionGamePictures(const OutputFolder& data, FontFace& face) {
  MrgWriter sprites, backgrounds;
  // Holds references only, so both writers must outlive it. Painters that take a writer directly
  // add to the same two archives.
  ActionGameArchives out{sprites, backgrounds};
  AddNumberBoardPictures(out, face);
  AddDrinkingPictures(out, face);
  AddPaperPictures(out, face);
  AddJumpBirdPictures(sprites, backgrounds, face);
  AddArrowGameBackgrounds(backgrounds);
  AddArrowGameSheets(sprites, face);
  AddPoisonPictures(out, face);
  // Building comes after the last painter, so that the files hold the entries of all of them.
  data.Write("pic\\VornGame.mrg", sprites.Build());
  data.Write("pic\\VornGB.mrg", backgrounds.Build());
}
