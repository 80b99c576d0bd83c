/*
 * Builds strokes, the small records that describe one drawing step, and paints them. The builder
 * functions start from a default Stroke and fill in what its kind needs; Paint picks the painter
 * by that kind, which draws through MainRole, FramePic or the text calls. Sheet pictures belong to
 * the battle screen, and the ordinary fighter sheets are loaded there the first time one is asked
 * for. The painters draw nothing while a renderer or picture they need is absent.
 */
#include "battle/stage/fighter_paint.h"

#include <memory>
#include <string_view>
#include <utility>

#include "battle/stage/battle_screen.h"
#include "battle/stage/battle_text.h"
#include "battle/stage/fighter_looks.h"
#include "battle/stage/fighter_plan.h"
#include "battle/stage/status_display.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "world/scene/archive_pictures.h"

namespace {

// Where a sheet comes from and how its frames lie: side by side, or stacked in rows.
struct SheetSource {
  const char* archive;
  const char* entry;
  int32_t width, height;
  bool stacked;
};

// The FighterSheet value indexes both this table and the stage's FighterSheets, so the rows must
// keep the enum's order. Rows of one archive must also stay adjacent, or the loader opens it
// again.
constexpr std::array<SheetSource, TLUMEK::kFighterSheetFiles> kSheetSources{{
    {"pic\\king.mrg", "king", 160, 180, true},
    {"pic\\Tenth.mrg", "1", 136, 92, false},
    {"pic\\Tenth.mrg", "2", 178, 194, false},
    {"pic\\Tenth.mrg", "3", 206, 210, false},
    {"pic\\KongFu.mrg", "076", 150, 150, false},
    {"pic\\KongFu3.mrg", "217", 200, 200, true},
    {"pic\\KongFu3.mrg", "218", 200, 200, true},
    {"pic\\KongFu3.mrg", "238", 350, 350, true},
}};
// PaintSheet reads only the frame size and layout from here; the picture itself is the stage's
// SpecialPicture.
constexpr SheetSource kSpecialSource{"", "", 250, 390, false};

// The war sheets in their enum order, frames side by side; a width of 0 draws the whole picture.
struct WarSheetSource {
  int32_t width, height;
  bool additive;
};
// War sheets are recognised by being at or above this value, so they must close the enum without a
// gap, and the ordinary sheets and Special must lie below it.
constexpr size_t kFirstWarSheet = size_t(FighterSheet::WarAura51);
constexpr WarSheetSource kWarSheetSources[] = {
    {290, 290, true}, {290, 290, true}, {290, 290, true}, {640, 480, false},
    {500, 400, true}, {250, 390, true}, {0, 0, true},
};

bool IsWarSheet(FighterSheet sheet) { return size_t(sheet) >= kFirstWarSheet; }

// The slot of the battle screen a war sheet is loaded into.
const Twb_Mem8bit* WarSheetPicture(const TLUMEK& stage, FighterSheet sheet) {
  // The slot numbers start at 31 and 1, the arrays at 0: WarAura51 is TwelveLarge[20] and WarOwn
  // is TwelveSmall[8].
  constexpr int32_t kFirstLarge = 31, kFirstSmall = 1;
  switch (sheet) {
    case FighterSheet::WarAura51:
      return stage.TwelveLarge[51 - kFirstLarge].get();
    case FighterSheet::WarAura52:
      return stage.TwelveLarge[52 - kFirstLarge].get();
    case FighterSheet::WarAura53:
      return stage.TwelveLarge[53 - kFirstLarge].get();
    case FighterSheet::WarScreen:
      return stage.TwelveSmall[8 - kFirstSmall].get();
    case FighterSheet::WarCentre:
      return stage.TwelveLarge[62 - kFirstLarge].get();
    case FighterSheet::WarOwn:
      return stage.TwelveSmall[9 - kFirstSmall].get();
    default:
      // Any war sheet without a case of its own ends here, so a new enumerator needs its case as
      // well as its row in kWarSheetSources.
      return stage.Vaskerod[0].get();
  }
}

// The returned picture stays owned by the stage; callers must not keep it beyond the stage's life.
// It may lack pixels, which PaintSheet checks.
const Twb_Mem8bit* SheetPicture(FighterSheet sheet) {
  if (!BattleScreen) return nullptr;
  TLUMEK& stage = *BattleScreen;
  if (sheet == FighterSheet::Special) return stage.SpecialPicture.get();
  if (IsWarSheet(sheet)) return WarSheetPicture(stage, sheet);
  if (!stage.FighterSheetsLoaded) {
    // Set before loading, so a sheet that could not be loaded is not tried again at every stroke.
    stage.FighterSheetsLoaded = 1;
    // The sources are grouped by archive: each is opened once.
    std::unique_ptr<Twb_MrgFile> archive;
    std::string_view opened;
    for (size_t i = 0; i < kSheetSources.size(); ++i) {
      if (opened != kSheetSources[i].archive) {
        opened = kSheetSources[i].archive;
        archive = OpenOptionalArchive(kSheetSources[i].archive);
      }
      LoadKeyedPicture(archive.get(), kSheetSources[i].entry, stage.FighterSheets[i]);
    }
  }
  return &stage.FighterSheets[size_t(sheet)];
}

void PaintWarSheet(const Stroke& s, const Twb_Mem8bit& picture) {
  const WarSheetSource& src = kWarSheetSources[size_t(s.sheet) - kFirstWarSheet];
  const int32_t f = s.sheetFrame;
  // Frame 2 of a 290-wide sheet cuts x from 580 to 870. With width 0 the frame number has no
  // effect on the cut.
  const Rect cut = src.width == 0 ? Rect{0, 0, picture.Width, picture.Height}
                                  : Rect{f * src.width, 0, (f + 1) * src.width, src.height};
  // A frame past the picture's last draws nothing.
  if (cut.right > picture.Width) return;
  if (src.additive)
    FramePic->DrawAdditiveRectTo(s.x, s.y, picture, cut, 1);
  else
    FramePic->DrawRectTo(s.x, s.y, picture, cut, 1);
}

void PaintSheet(const Stroke& s) {
  const Twb_Mem8bit* picture = SheetPicture(s.sheet);
  // A negative frame would place the cut before the picture's edge.
  if (!picture || !picture->Pixels || !FramePic || s.sheetFrame < 0) return;
  // Must come before the lookup below: a war sheet's value lies past the end of kSheetSources.
  if (IsWarSheet(s.sheet)) return PaintWarSheet(s, *picture);
  const SheetSource& src =
      s.sheet == FighterSheet::Special ? kSpecialSource : kSheetSources[size_t(s.sheet)];
  const int32_t f = s.sheetFrame;
  // Frame 3 of the stacked 160 by 180 sheet cuts rows 540 to 720; frame 3 of the 136-wide one cuts
  // columns 408 to 544.
  const Rect cut = src.stacked ? Rect{0, f * src.height, src.width, (f + 1) * src.height}
                               : Rect{f * src.width, 0, (f + 1) * src.width, src.height};
  FramePic->DrawAdditiveRectTo(s.x, s.y, *picture, cut, 1);
}

void PaintSprite(const Stroke& s) {
  // Model 0 stands for no model, the value ClassLookModel returns for a class without one.
  if (!MainRole || !FramePic || s.model == 0) return;
  const uint8_t body = s.parts & Stroke::kBody ? 1 : 0;
  const uint8_t shadow = s.parts & Stroke::kShadow ? 1 : 0;
  if (s.kind == Stroke::kSprite2) {
    MainRole->DrawSpritePart2(s.x, s.y, nullptr, s.model, s.anim, s.direction, s.frame, *FramePic,
                              s.effect, 0, body, shadow, s.shadowKind, 0);
  } else {
    MainRole->DrawSpritePart(s.x, s.y, nullptr, s.model, s.anim, s.direction, s.frame, *FramePic,
                             s.effect, 0, body, shadow, s.shadowKind, 0);
  }
}

void PaintFigure(const Stroke& s) {
  if (!MainRole || !FramePic || s.model == 0) return;
  // The stroke is const and may be painted again, so the composer gets a copy to change.
  std::array<uint16_t, 3> look = s.look;  // the composer normalises it in place
  const bool body = s.parts & Stroke::kBody;
  MainRole->DrawManFrame(s.x, s.y, nullptr, s.model, s.anim, s.direction, s.frame, look, *FramePic,
                         s.effect, !body, s.parts & Stroke::kShadow ? 1 : 0, body, s.shadowKind, 0);
}

}  // namespace

void Paint(const Stroke& stroke) {
  switch (stroke.kind) {
    case Stroke::kSprite:
    case Stroke::kSprite2:
      PaintSprite(stroke);
      break;
    case Stroke::kFigure:
      PaintFigure(stroke);
      break;
    case Stroke::kLabel:
      DrawBattleText(stroke.x, stroke.y, stroke.text, stroke.colour, 1, 15);
      break;
    case Stroke::kLargeLabel:
      // This text goes straight to the renderer and the frame picture, so both are checked here.
      if (TextRenderer && FramePic)
        TextRenderer->DrawTextLargeToPic(stroke.x, stroke.y, 1, stroke.colour, 0, 600, 100,
                                         stroke.text, *FramePic, 1);
      break;
    case Stroke::kSheet:
      PaintSheet(stroke);
      break;
  }
}

// Leaves the drawn parts and the shadow kind at the Stroke's defaults; callers change them
// afterwards where needed.
Stroke SpriteStroke(int32_t model, uint8_t anim, const FighterAt& at, uint8_t effect) {
  Stroke s;
  s.kind = Stroke::kSprite;
  s.model = model;
  s.anim = anim;
  s.direction = at.direction;
  s.frame = at.frame;
  s.effect = effect;
  s.x = at.x;
  s.y = at.y;
  return s;
}

// The caller's position is taken as it is: nothing here applies the jump height, only the 10
// pixels down and the other shadow kind.
Stroke JumpingSpriteStroke(int32_t model, uint8_t anim, const FighterAt& at, uint8_t effect) {
  Stroke s = SpriteStroke(model, anim, at, effect);
  s.y += 10;
  s.shadowKind = 1;
  return s;
}

// On the ground body and shadow stay in one stroke, and lift and shadowKind go unused. In a jump
// they part: with y 300 and lift 40 the shadow lies at 310 and the body at 260.
void AddFigureStrokes(Strokes& out, Stroke figure, bool jumping, int32_t lift, uint8_t shadowKind) {
  figure.kind = Stroke::kFigure;
  if (!jumping) {
    out.push_back(figure);
    return;
  }
  Stroke shadow = figure;
  shadow.y += 10;
  shadow.parts = Stroke::kShadow;
  shadow.shadowKind = shadowKind;
  // Pushed ahead of the body, so that painting in list order puts the shadow underneath.
  out.push_back(shadow);
  figure.y -= lift;
  figure.parts = Stroke::kBody;
  out.push_back(figure);
}

Stroke LabelStroke(int32_t x, int32_t y, std::string text, uint16_t colour) {
  Stroke s;
  s.kind = Stroke::kLabel;
  s.x = x;
  s.y = y;
  s.text = std::move(text);
  s.colour = colour;
  return s;
}

Stroke SheetStroke(FighterSheet sheet, int32_t frame, int32_t x, int32_t y) {
  Stroke s;
  s.kind = Stroke::kSheet;
  s.sheet = sheet;
  s.sheetFrame = frame;
  s.x = x;
  s.y = y;
  return s;
}

// Rises with the jump: at y 300 and a jump height of 40 the label stands at 200. Its colour comes
// from BlinkColour at the moment the stroke is built.
Stroke JumpLabelStroke(const TLUMEK_Fight& state, const Human& h, bool own, const FighterAt& at) {
  return LabelStroke(at.x - 30, at.y - h.JumpHeight - 60, JumpLabel(own), BlinkColour(state));
}
