/*
 * Draws placeholder-like scenes, figures and buttons with plain shapes and adds them, encoded, to
 * the archive writer the caller passes in. Each of the three public functions works alone and in
 * any order: one adds JPEG scenes, one 8-bit sheets, one counted menu entries. Moving pictures are
 * strips of equal cells side by side, built by OddRiverStrip, whose painter gets the cell's left
 * edge and number. Nearly all people come from PaintOddRiverFigure, so a change to its proportions
 * shows in the runner, assassins, fighters and travellers alike.
 */
#include "tools/make_content/odd_river_pictures.h"

#include <cmath>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// These colours are shared between games: changing kOddRiverRobe recolours the runner, the six
// fighters' mixed robes and the first role, and kOddRiverBlack the "Assa" figures, the trainer,
// the second role and "Hit1".
constexpr Rgb kOddRiverSkin{226, 184, 146}, kOddRiverRobe{60, 80, 150}, kOddRiverBlack{30, 30, 36};
constexpr Rgb kOddRiverSteel{200, 206, 220}, kOddRiverBlood{190, 20, 24};
constexpr Rgb kOddRiverGrass{70, 120, 60}, kOddRiverRoad{150, 120, 80},
    kOddRiverWater{50, 100, 160};
constexpr Rgb kOddRiverSky{140, 180, 220}, kOddRiverWood{130, 86, 44};

void AddOddRiverSprite(MrgWriter& sheets, const std::string& name, const Canvas& c) {
  sheets.Add(name, EightBitEntryOf(c));
}

// A standing figure scaled into a cell of height h at (x, y): head, robe, legs, and an arm that
// points at `reach` (dx, dy from the shoulder) holding a blade when armed.
void PaintOddRiverFigure(Canvas& c, int x, int y, int h, Rgb robe, double reachX, double reachY,
                         bool armed) {
  // The body is laid out on a height of 100 units and s turns units into pixels: at h = 150, s is
  // 1.5, the head's centre lies 45 right of x and the feet end 147 below y.
  const double s = h / 100.0;
  const double cx = x + 30 * s;
  c.Ellipse(cx, y + 10 * s, 8 * s, 9 * s, kOddRiverSkin);
  c.FillRect(int(cx - 10 * s), int(y + 20 * s), int(20 * s), int(42 * s), robe);
  c.Line(cx - 5 * s, y + 62 * s, cx - 9 * s, y + 98 * s, 5 * s, robe);
  c.Line(cx + 5 * s, y + 62 * s, cx + 9 * s, y + 98 * s, 5 * s, robe);
  // The shoulder is 8 units right of the body's middle, for either direction of the arm, so a
  // negative reachX draws the arm across the robe.
  const double sx = cx + 8 * s, sy = y + 26 * s;
  c.Line(sx, sy, sx + reachX * s, sy + reachY * s, 4 * s, robe);
  // The blade carries on along the arm's line to 2.2 times the reach: a reach of 10 puts the hand
  // 10 units and the tip 22 units from the shoulder. A longer reach therefore needs more than
  // twice the room.
  if (armed)
    c.Line(sx + reachX * s, sy + reachY * s, sx + reachX * 2.2 * s, sy + reachY * 2.2 * s, 2.5 * s,
           kOddRiverSteel);
}

// A strip of `cells` equal cells, the figure painted in each by the painter.
template <class Paint>
Canvas OddRiverStrip(int cellW, int cellH, int cells, Paint paint) {
  // The painter must add x to its own coordinates, since it draws on the whole strip and not on a
  // canvas of its own cell.
  Canvas c(cellW * cells, cellH);
  for (int i = 0; i < cells; ++i) paint(c, i * cellW, i);
  return c;
}

Canvas OddRiverScene(int w, int h, Rgb top, Rgb bottom, uint32_t seed) {
  Canvas c(w, h);
  c.VerticalGradient(0, 0, w, h, top, bottom);
  c.Grain(0, 0, w, h, 10, seed);
  return c;
}

std::string OddRiverJpeg(const Canvas& c) {
  return JpegData(c, kJpegQuality);
}

// The still scene above the road: sky and far hills; the road frames fill the lower part, their
// lane marks shifted by the frame.
Canvas OddRiverRoad(int frame) {
  if (frame == 0) {
    Canvas c = OddRiverScene(800, 600, kOddRiverSky, kOddRiverGrass, 31);
    for (int x = 0; x < 800; x += 120) c.Ellipse(x + 60, 250, 90, 60, kOddRiverGrass);
    return c;
  }
  Canvas c = OddRiverScene(800, 600, kOddRiverRoad, kBrown, uint32_t(31 + frame));
  // The marks repeat every 80 pixels and move 26 a frame, starting at -54, -28 and -2 for frames 1
  // to 3. Going back to frame 1 amounts to a step of 28, so the loop runs almost evenly. Starting
  // left of the picture keeps its left edge from losing a mark.
  for (int x = -80 + frame * 26; x < 800; x += 80) c.FillRect(x, 160, 40, 10, kParchmentDark);
  return c;
}

// The river runs from the top left to the bottom right: the near bank below it, the far bank
// above, the raft's lane across it.
Canvas OddRiverRiverField() {
  Canvas c = OddRiverScene(800, 600, kOddRiverSky, kOddRiverGrass, 47);
  c.Line(40, -60, 700, 560, 150, kOddRiverWater);
  c.Grain(0, 0, 640, 480, 6, 48);
  return c;
}

// A mud-coloured scene with scattered stones and shrubs, its tint by number.
Canvas OddRiverDollScene(int n) {
  // For scenes 1 to 18 the weight n * 12 runs from 12 to 216, which stays inside the 0 to 255 used
  // for the stones below.
  const Rgb top = Mix(kOddRiverGrass, kParchmentDark, n * 12);
  Canvas c = OddRiverScene(640, 480, top, kBrown, uint32_t(100 + n));
  for (int i = 0; i < 40; ++i) {
    // Position, size and tint come from hashes of the stone and scene numbers, not from a random
    // source, so a scene keeps its layout from run to run. The swapped arguments and the other
    // last number keep hx and hy from being the same value.
    const uint32_t hx = Hash(uint32_t(i), uint32_t(n), 7), hy = Hash(uint32_t(n), uint32_t(i), 9);
    c.Ellipse(hx % 640, hy % 480, 6 + hx % 14, 4 + hy % 9,
              Mix(kBrown, kOddRiverGrass, int(hx % 256)));
  }
  return c;
}

// kind indexes the three mud colours unchecked and must be 0 to 2.
Canvas OddRiverDoll(int kind) {
  const Rgb mud[3] = {{150, 100, 60}, {180, 130, 80}, {120, 80, 50}};
  Canvas c(14, 20);
  c.Ellipse(7, 4, 4, 4, mud[kind]);
  c.FillRect(3, 8, 8, 11, mud[kind]);
  return c;
}

void AddOddRiverAssassins(MrgWriter& sheets) {
  const struct {
    const char* prefix;
    Rgb robe;
    int w, h;
  } kinds[3] = {{"Assa", kOddRiverBlack, 421, 215},
                {"Assb", {90, 30, 40}, 404, 266},
                {"Assc", {40, 70, 40}, 323, 264}};
  for (const auto& kind : kinds) {
    for (int f = 1; f <= 4; ++f) {
      // The four single pictures grow with f, as if coming nearer: squares of 85, 110, 135 and 160
      // pixels.
      const int h = 60 + 25 * f;
      Canvas c(h, h);
      PaintOddRiverFigure(c, 0, 0, h, kind.robe, -14, 10, true);
      AddOddRiverSprite(sheets, kind.prefix + std::to_string(f), c);
    }
    // The fifth picture is a two-cell strike, with the arm raised a little in cell 0 and stretched
    // far out and down in cell 1. For "Assa" the sheet is 842 x 215.
    AddOddRiverSprite(sheets, std::string(kind.prefix) + "5",
                      OddRiverStrip(kind.w, kind.h, 2, [&](Canvas& c, int x, int cell) {
                        PaintOddRiverFigure(c, x + kind.w / 3, 0, kind.h, kind.robe,
                                            cell ? -40 : -10, cell ? 20 : -20, true);
                      }));
  }
  AddOddRiverSprite(sheets, "HideW", OddRiverStrip(66, 32, 2, [](Canvas& c, int x, int cell) {
                      c.Line(x + 6, 16 + cell * 4, x + 60, 16 - cell * 4, 4, kOddRiverSteel);
                    }));
  // The remainder wraps the drops' height into 30 to 69, so cell 1 shows them rearranged and not
  // just lowered: drop 2 goes from 56 to 36.
  AddOddRiverSprite(sheets, "Blooding", OddRiverStrip(144, 94, 2, [](Canvas& c, int x, int cell) {
                      for (int i = 0; i < 6; ++i)
                        c.Ellipse(x + 30 + 16 * i, 30 + (i * 13 + cell * 20) % 40, 8, 6,
                                  kOddRiverBlood);
                    }));
}

void AddOddRiverRunner(MrgWriter& sheets) {
  AddOddRiverSprite(sheets, "Killer1", OddRiverStrip(264, 265, 2, [](Canvas& c, int x, int cell) {
                      PaintOddRiverFigure(c, x + 90, 0, 260, kOddRiverRobe, 14, cell ? 8 : -8,
                                          true);
                    }));
  // The jump keeps the running cell's size but is drawn 200 high instead of 260 from the same top,
  // so the feet end at 196 instead of about 255 and look lifted.
  Canvas jump(264, 265);
  PaintOddRiverFigure(jump, 90, 0, 200, kOddRiverRobe, 10, -20, true);
  AddOddRiverSprite(sheets, "Killer2", jump);
  const struct {
    const char* name;
    int w, h;
  } slashes[] = {{"Killer3", 488, 478}, {"Killer4", 588, 350}, {"Killer5", 618, 228}};
  for (const auto& slash : slashes) {
    AddOddRiverSprite(sheets, slash.name,
                      OddRiverStrip(slash.w, slash.h, 2, [&](Canvas& c, int x, int) {
                        // The figure takes the lower three quarters of the cell, as in "Killer3"
                        // from 119 to 477 of 478. The cell number is unused, so both cells hold
                        // the same pose.
                        PaintOddRiverFigure(c, x + 60, slash.h / 4, slash.h * 3 / 4, kOddRiverRobe,
                                            60, -10, true);
                      }));
  }
}

void AddOddRiverFighters(MrgWriter& sheets) {
  for (int i = 1; i <= 6; ++i) {
    // The weight rises from 40 to 240, which gives each of the six fighters a robe of its own.
    const Rgb robe = Mix(kOddRiverRobe, kCinnabar, i * 40);
    Canvas standing(100, 150), knocked(100, 150);
    PaintOddRiverFigure(standing, 20, 0, 150, robe, 12, 12, false);
    PaintOddRiverFigure(knocked, 20, 0, 120, robe, -20, -30, false);
    AddOddRiverSprite(sheets, "IFMana" + std::to_string(i), standing);
    AddOddRiverSprite(sheets, "IFManb" + std::to_string(i), knocked);
  }
  AddOddRiverSprite(sheets, "IFLife", OddRiverStrip(35, 35, 16, [](Canvas& c, int x, int stage) {
                      c.Ring(x + 17.5, 17.5, 15, 15, 2, kGoldDark);
                      // The disc shrinks as the stage rises: radius 14 at stage 0, 7 at stage 8
                      // and 0.875 at stage 15, while the ring round it stays.
                      const double r = 14.0 * (16 - stage) / 16;
                      if (r > 0) c.Ellipse(x + 17.5, 17.5, r, r, kJade);
                    }));
  Canvas trainer(100, 180);
  PaintOddRiverFigure(trainer, 20, 0, 180, kOddRiverBlack, 20, 0, false);
  AddOddRiverSprite(sheets, "IFMan", trainer);
  AddOddRiverSprite(sheets, "IFRound", OddRiverStrip(63, 63, 2, [](Canvas& c, int x, int cell) {
                      c.Ring(x + 31, 31, 28 - cell * 4, 28 - cell * 4, 3, kGold);
                    }));
}

void AddOddRiverPeople(MrgWriter& sheets) {
  const Rgb robes[8] = {kOddRiverRobe,   kOddRiverBlack, {120, 90, 40},  {220, 120, 160},
                        {220, 140, 180}, {150, 60, 120}, {60, 130, 140}, {70, 140, 150}};
  for (int i = 0; i < 8; ++i) {
    Canvas nearLook(50, 100), farLook(50, 100);
    // The two looks differ just in the arm, which points right in "LRole" and left in "RRole". The
    // first two roles carry blades.
    PaintOddRiverFigure(nearLook, 0, 0, 100, robes[i], 10, 14, i == 0 || i == 1);
    PaintOddRiverFigure(farLook, 0, 0, 100, robes[i], -10, 14, i == 0 || i == 1);
    AddOddRiverSprite(sheets, "LRole" + std::to_string(i + 1), nearLook);
    AddOddRiverSprite(sheets, "RRole" + std::to_string(i + 1), farLook);
  }
  const struct { int cellW, cellH; } strips[3] = {{74, 111}, {78, 128}, {80, 116}};
  for (int i = 0; i < 3; ++i) {
    AddOddRiverSprite(
        sheets, "Hit" + std::to_string(i + 1),
        OddRiverStrip(strips[i].cellW, strips[i].cellH, 2, [&](Canvas& c, int x, int cell) {
          // The index picks robes 1, 2 and 5, so the three fights wear the colours of roles 2, 3
          // and 6. Just "Hit1" is armed, like role 2.
          PaintOddRiverFigure(c, x + 10, 0, strips[i].cellH, robes[i == 0 ? 1 : 2 + 3 * (i - 1)],
                              cell ? -20 : 20, cell ? -10 : 10, i == 0);
        }));
  }
  Canvas fight(160, 128);
  fight.Ring(80, 64, 60, 40, 4, kOddRiverBlood);
  AddOddRiverSprite(sheets, "RFight", fight);
  Canvas raft(210, 110);
  for (int i = 0; i < 7; ++i) raft.FillRect(10 + 28 * i, 60, 24, 44, kOddRiverWood);
  // Painted after the planks so that the beam lies over them and bridges their gaps of 4 pixels.
  raft.FillRect(4, 70, 200, 8, kBrown);
  AddOddRiverSprite(sheets, "RBoat", raft);
}

Canvas OddRiverButton(FontFace& face, int w, int h, const char* caption, bool simplified,
                      bool chosen) {
  Canvas c(w, h);
  c.Bevel(0, 0, w, h, chosen ? kCinnabar : kInkLight, chosen ? kGoldDark : kInk);
  // Text size and baseline follow the height: a 42 x 42 button gets size 21 on baseline 28, a 70 x
  // 45 one size 22 on baseline 30.
  c.Text(face, h / 2, w / 2, h * 2 / 3, Caption(caption, simplified), kGold, Align::kCentre);
  return c;
}

}  // namespace

void AddOddRiverScenes(MrgWriter& vornGB3) {
  vornGB3.Add("KABG", OddRiverJpeg(OddRiverRoad(0)));
  for (int f = 1; f <= 3; ++f)
    vornGB3.Add("BGMove" + std::to_string(f), OddRiverJpeg(OddRiverRoad(f)));
  vornGB3.Add("IFBG", OddRiverJpeg(OddRiverScene(800, 600, kParchmentDark, kBrown, 61)));
  vornGB3.Add("RBG", OddRiverJpeg(OddRiverRiverField()));
  vornGB3.Add("GMIST", OddRiverJpeg(OddRiverScene(640, 480, kInkLight, kInk, 62)));
  for (int n = 1; n <= 18; ++n)
    vornGB3.Add("DDBG" + std::to_string(n), OddRiverJpeg(OddRiverDollScene(n)));
}

void AddOddRiverSheets(MrgWriter& vornGame4, FontFace& face) {
  AddOddRiverRunner(vornGame4);
  AddOddRiverAssassins(vornGame4);
  AddOddRiverFighters(vornGame4);
  AddOddRiverPeople(vornGame4);
  // This is the traditional form; its simplified twin is "RPBtns", which AddOddRiverMenuPictures
  // puts in the menu archive in another encoding. A new caption has to be changed in both places.
  vornGame4.Add("RPButton", EightBitEntryOf(OddRiverButton(face, 42, 42, "过河", false, false)));
  for (int kind = 0; kind < 3; ++kind)
    AddOddRiverSprite(vornGame4, "DDoll" + std::to_string(kind + 1), OddRiverDoll(kind));
}

void AddOddRiverMenuPictures(MrgWriter& menu, FontFace& face) {
  const struct {
    const char* name;
    const char* caption;
    bool chosen;
  } bets[] = {{"gbl001", "单", false},
              {"gbl002", "单", true},
              {"gbl003", "双", false},
              {"gbl004", "双", true}};
  // Each bet has a plain and a chosen picture, and each of these a traditional and a simplified
  // one, so the loop adds eight entries.
  for (const auto& bet : bets) {
    menu.Add(bet.name, CountedEntry(OddRiverButton(face, 70, 45, bet.caption, false, bet.chosen)));
    menu.Add(std::string(bet.name) + "s",
             CountedEntry(OddRiverButton(face, 70, 45, bet.caption, true, bet.chosen)));
  }
  menu.Add("RPBtns", CountedEntry(OddRiverButton(face, 42, 42, "过河", true, false)));
}
