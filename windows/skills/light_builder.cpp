/*
 * Runs the screen on which lights are picked for a self-made art: the mouse drags a light from a
 * grid cell to a slot, the grid scrolls by rows and the pictures are animated. ComputeLimits turns
 * skill levels into the number of rows, which bounds the scrolling. firstShown ties the grid to
 * the light numbers, so a change to it is followed by ReloadCells. Tick moves one frame counter
 * shared by cells, slots and the dragged light, and none of them is drawn until its first step.
 */
#include "windows/skills/light_builder.h"

#include <cmath>
#include <cstdio>

#include "base/file_log.h"
#include "base/now_time.h"
#include "gfx/simplified_chinese.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "platform/keys.h"
#include "ui/kit_draw.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr const char* kLightArchive = "pic\\VornGame4.mrg";
constexpr size_t kBasicInnerForce = 5;
constexpr int32_t kFirstCellX = 66, kCellStep = 84, kUpperCellsTop = 204, kLowerCellsTop = 288;
constexpr int32_t kFirstSlotX = 120, kSlotStep = 160, kSlotsTop = 98;
constexpr int32_t kTitleWidth = 294, kTitleHeight = 60, kTitleX = 255, kTitleY = 27;
constexpr int32_t kRowTextX = 750, kRowTextY = 263, kRowTextStep = 15, kRowTextWidth = 20;
constexpr uint16_t kRowTextColour = 0x0841;

// A level up to `upTo` offers `rows` rows of eight lights and `sounds` sounds; above the last
// band the offer is the last band's.
struct OfferBand {
  int32_t upTo, rows, sounds;
};
// Order matters: OfferOf takes the first band whose upTo is not below the level. Level 37 passes
// 34 and stops at 39, giving 9 rows and 40 sounds; level 85 passes all bands and gets the maximum,
// 18 and 120.
constexpr OfferBand kOfferBands[] = {
    {34, 8, 30},  {39, 9, 40},   {44, 10, 50},  {49, 11, 60},  {54, 12, 70},  {59, 13, 80},
    {64, 14, 90}, {69, 15, 100}, {74, 16, 110}, {79, 17, 120}, {84, 18, 120},
};

void LoadNamed(Twb_MrgFile* archive, const char* name, Twb_Mem8bit& picture) {
  const int entry = archive ? archive->IndexOf(name) : -1;
  if (entry < 0) return;
  archive->Seek(entry, 0);
  picture.LoadFromMrg(*archive, entry);
}

}  // namespace

TVorn_BuildLight::TVorn_BuildLight() : archive(OpenOptionalArchive(kLightArchive)) {
  LoadNamed(archive.get(), "cwugon", background);
  LoadNamed(archive.get(), "cwtitle", title);
  drag.SetKeyFlag(1);
  drag.SetColorKey(0);
  for (Twb_Mem8bit& slot : slotPictures) {
    slot.SetKeyFlag(1);
    slot.SetColorKey(0);
  }
  ReloadCells();
}

TVorn_BuildLight::~TVorn_BuildLight() = default;

int32_t TVorn_BuildLight::CreationLevel(int32_t weapon, int32_t innerForce, int32_t reference) {
  // The weights add up to 0.5, so the level is about half of what goes in: 100, 80 and 90 give 2.5
  // + 2 + 40.5 = 45, which offers 11 rows and 60 sounds.
  const long double level = weapon * 0.025L + innerForce * 0.025L + reference * 0.45L;
  return int32_t(std::nearbyint(level));
}

TVorn_BuildLight::Offer TVorn_BuildLight::OfferOf(int32_t level) {
  for (const OfferBand& band : kOfferBands) {
    if (level <= band.upTo) return {band.rows, band.sounds};
  }
  return {kMaxRows, kMaxSounds};
}

void TVorn_BuildLight::ComputeLimits() {
  // kind, artId and the two levels must be set before this call. Without a role a change counts as
  // level 0 and still gets the lowest band.
  if (kind == kLightChange) {
    creationLevel = wb_Role1 ? wb_Role1->GetSkillLevel(artId) : 0;
  } else {
    const int32_t innerForce = wb_Role1 ? wb_Role1->basicSkills[kBasicInnerForce].level : 0;
    creationLevel = CreationLevel(weaponLevel, innerForce, referenceLevel);
  }
  const Offer offer = OfferOf(creationLevel);
  rowCount = offer.rows;
  soundsOffered = offer.sounds;
}

bool TVorn_BuildLight::Changeable(uint16_t art) {
  if (art != 0 && wb_Role1 && wb_Role1->GetSkillLevel(art) != 0) return true;
  WriteClientLog("light change: the role holds no art " + std::to_string(art) +
                 " to change, nothing opened");
  return false;
}

void TVorn_BuildLight::StartLightChange(uint16_t art) {
  artId = art;
  name = SkillData().GetKFName(art);
  kind = kLightChange;
  ComputeLimits();
}

Rect TVorn_BuildLight::CellSquare(int32_t cell) {
  // Cells count from 1: cell 10 is column 9 % 8 = 1 of the lower row, at x 66 + 84 = 150, y 288.
  // Squares are 80 wide on a step of 84, which leaves gaps that belong to no cell.
  const int32_t column = (cell - 1) % kPerRow;
  const int32_t x = kFirstCellX + kCellStep * column;
  const int32_t y = cell <= kPerRow ? kUpperCellsTop : kLowerCellsTop;
  return {x, y, x + kLightSize, y + kLightSize};
}

Rect TVorn_BuildLight::SlotSquare(int32_t slot) {
  const int32_t x = kFirstSlotX + kSlotStep * (slot - 1);
  return {x, kSlotsTop, x + kLightSize, kSlotsTop + kLightSize};
}

int32_t TVorn_BuildLight::CellAt(int32_t x, int32_t y) {
  for (int32_t cell = 1; cell <= kCells; ++cell)
    if (CellSquare(cell).Contains(x, y)) return cell;
  return 0;
}

int32_t TVorn_BuildLight::SlotAt(int32_t x, int32_t y) {
  for (int32_t slot = 1; slot <= kSlots; ++slot)
    if (SlotSquare(slot).Contains(x, y)) return slot;
  return 0;
}

bool TVorn_BuildLight::SlotsFilled() const {
  for (uint8_t light : chosen)
    if (light == 0) return false;
  return true;
}

bool TVorn_BuildLight::LoadLight(Twb_Mem8bit& picture, int32_t number) {
  char entryName[16];
  std::snprintf(entryName, sizeof entryName, "L%.2d", number);
  const int entry = archive ? archive->IndexOf(entryName) : -1;
  if (entry < 0) return false;
  archive->Seek(entry, 0);
  picture.LoadFromMrg(*archive, entry);
  picture.SetKeyFlag(1);
  picture.SetColorKey(0);
  return true;
}

void TVorn_BuildLight::ReloadCells() {
  for (int32_t cell = 1; cell <= kCells; ++cell)
    LoadLight(cellPictures[size_t(cell - 1)], LightOfCell(cell));
}

void TVorn_BuildLight::MouseDown(int32_t button, int32_t x, int32_t y) {
  if (button != platform::kButtonLeft) return;
  const int32_t cell = CellAt(x, y);
  if (cell == 0) return;
  LoadLight(drag, LightOfCell(cell));
  pickedCell = cell;
}

void TVorn_BuildLight::MouseMove(int32_t x, int32_t y) {
  if (pickedCell == 0) return;
  dragX = x;
  dragY = y;
}

void TVorn_BuildLight::MouseUp(int32_t button, int32_t x, int32_t y) {
  if (button != platform::kButtonLeft || pickedCell == 0) return;
  // A drop outside the slots changes none of them; a drop on a filled slot replaces its light. The
  // highest light is 18 * 8 = 144, so the number fits the byte.
  if (const int32_t slot = SlotAt(x, y)) {
    const int32_t light = LightOfCell(pickedCell);
    LoadLight(slotPictures[size_t(slot - 1)], light);
    chosen[size_t(slot - 1)] = uint8_t(light);
  }
  pickedCell = 0;
  dragX = dragY = 0;
}

void TVorn_BuildLight::RowUp() {
  if (row <= 1) return;
  --row;
  if (row < 2) return;
  firstShown -= kPerRow;
  ReloadCells();
}

void TVorn_BuildLight::RowDown() {
  if (row >= rowCount) return;
  ++row;
  // From row 2 on, row stands for the lower of the two shown rows. Row 2 still shows lights 1-16,
  // row 3 starts at light 9 and row 18 at 1 + 16 * 8 = 129, which ends the grid at light 144.
  if (row < 3) return;
  firstShown += kPerRow;
  ReloadCells();
}

void TVorn_BuildLight::Tick() {
  if (wb_NowTime - frameTime <= kFrameMs) return;
  // Goes from 0 to 1 on the first step, then up to 6 and back to 1; 0 does not return.
  frame = uint8_t(frame % kLightFrames + 1);
  frameTime = wb_NowTime;
}

void TVorn_BuildLight::DrawLightFrame(const Twb_Mem8bit& picture, int32_t x, int32_t y) const {
  if (frame == 0 || !picture.Pixels) return;
  // A light picture is a column of six 80-pixel frames; frame 3 is cut from y 160 to 240.
  const Rect source{0, (frame - 1) * kLightSize, kLightSize, frame * kLightSize};
  FramePic->DrawRectTo(x, y, picture, source, 0);
}

void TVorn_BuildLight::Draw() {
  if (!FramePic || !FramePic->Pixels) return;
  if (background.Pixels) FramePic->DrawTo(0, 0, background, 0);
  if (title.Pixels) {
    const int32_t top = IsSimplifiedChinese(0) ? kTitleHeight : 0;
    FramePic->DrawRectTo(kTitleX, kTitleY, title, Rect{0, top, kTitleWidth, top + kTitleHeight}, 0);
  }
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    if (chosen[size_t(slot - 1)] != 0)
      DrawLightFrame(slotPictures[size_t(slot - 1)], SlotSquare(slot).left, kSlotsTop);
  }
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const Rect square = CellSquare(cell);
    DrawLightFrame(cellPictures[size_t(cell - 1)], square.left, square.top);
  }
  // Both coordinates at 0 mean the mouse hasn't moved since the pick, so no light is drawn in the
  // corner. The dragged light is drawn last to lie over cells and slots, centred on the pointer.
  if (pickedCell != 0 && (dragX != 0 || dragY != 0) && frame != 0 && drag.Pixels) {
    const Rect source{0, (frame - 1) * kLightSize, kLightSize, frame * kLightSize};
    FramePic->DrawAdditiveRectTo(dragX - kLightSize / 2, dragY - kLightSize / 2, drag, source, 1);
  }
}

void TVorn_BuildLight::DrawTexts() const {
  const std::string lines[] = {std::to_string(row), "/", std::to_string(rowCount)};
  for (size_t i = 0; i < std::size(lines); ++i) {
    DrawKitText(0, kRowTextX, kRowTextY + kRowTextStep * int32_t(i), 1, lines[i], kRowTextStep,
                kRowTextWidth, 0, kRowTextColour, 0);
  }
}
