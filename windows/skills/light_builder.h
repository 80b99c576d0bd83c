// The light builder of a self-created art: the whole screen while the scene shows the light
// building (scene mode 11). The player drags lights from a grid of sixteen cells, two rows of
// eight out of the rows the art's creation level offers, onto four slots; the bar below
// (TVorn_LightForm) holds the buttons and the sounds. The builder and the bar live and die
// together.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"
#include "gfx/wb_pic.h"
#include "platform/rect.h"

class Twb_MrgFile;

class TVorn_BuildLight {
 public:
  enum Kind : uint8_t { kGeneral = 1, kCombined = 2, kLightChange = 3 };
  static constexpr int32_t kCells = 16, kSlots = 4, kPerRow = 8;
  static constexpr int32_t kLightSize = 80, kLightFrames = 6;
  static constexpr uint32_t kFrameMs = 200;
  static constexpr int32_t kMaxRows = 18, kMaxSounds = 120;

  // Opens the light archive, loads the background, the title and the cells of lights 1-16.
  TVorn_BuildLight();
  ~TVorn_BuildLight();
  TVorn_BuildLight(const TVorn_BuildLight&) = delete;
  TVorn_BuildLight& operator=(const TVorn_BuildLight&) = delete;

  // The level of a creation: weapon and basic inner force weigh 0.025 each, the reference art
  // 0.45, rounded to nearest, ties to even.
  static int32_t CreationLevel(int32_t weaponLevel, int32_t innerForceLevel,
                               int32_t referenceLevel);
  // The rows of lights and the number of sounds the level offers.
  struct Offer {
    int32_t rows, sounds;
  };
  static Offer OfferOf(int32_t creationLevel);
  // The creation level (a change: the role's level of the art) and what it offers.
  void ComputeLimits();
  // Whether the role holds the art, so that its lights can change; logged when not.
  static bool Changeable(uint16_t art);
  // A light change of the art: its name, kind 3, its limits.
  void StartLightChange(uint16_t art);

  // Screen coordinates; only the left button counts.
  void MouseDown(int32_t button, int32_t x, int32_t y);
  void MouseUp(int32_t button, int32_t x, int32_t y);
  void MouseMove(int32_t x, int32_t y);
  // Every 200 ms the lights step to their next frame, 1-6 around.
  void Tick();
  // The screen onto the frame picture, and the row numbers over it on the back surface.
  void Draw();
  void DrawTexts() const;

  void RowUp();
  void RowDown();
  // Loads light `number` (entry "L" and at least two digits) keyed on black; false, the picture
  // unchanged, when the archive lacks it.
  bool LoadLight(Twb_Mem8bit& picture, int32_t number);
  void ReloadCells();

  // The cell (1-16) or slot (1-4) whose square holds the screen point; 0 none.
  static int32_t CellAt(int32_t x, int32_t y);
  static int32_t SlotAt(int32_t x, int32_t y);
  static Rect CellSquare(int32_t cell);
  static Rect SlotSquare(int32_t slot);
  // The light a cell shows.
  int32_t LightOfCell(int32_t cell) const { return firstShown + cell - 1; }
  bool SlotsFilled() const;

  std::unique_ptr<Twb_MrgFile> archive;
  Twb_Mem8bit title, background, drag;
  std::array<Twb_Mem8bit, kSlots> slotPictures;
  std::array<Twb_Mem8bit, kCells> cellPictures;
  std::array<uint8_t, kSlots> chosen{};  // light numbers, 0 empty
  uint8_t frame = 0;                     // 0 before the first step: nothing drawn
  uint32_t frameTime = 0;
  int32_t firstShown = 1;
  int32_t pickedCell = 0;  // 1-16 while a light is dragged
  int32_t dragX = 0, dragY = 0;
  uint16_t artId = 0;  // the reference art of a creation, the changed art of a change
  uint16_t referenceLevel = 0;
  uint16_t weaponLevel = 0;
  std::string name;
  int32_t creationLevel = 0;
  int32_t row = 1;
  int32_t rowCount = kMaxRows;
  int32_t soundsOffered = kMaxSounds;
  uint8_t category = 0;
  uint8_t kind = kGeneral;
  uint16_t partnerArtId = 0;

 private:
  void DrawLightFrame(const Twb_Mem8bit& picture, int32_t x, int32_t y) const;
};

inline Global<TVorn_BuildLight> LightBuilder;
