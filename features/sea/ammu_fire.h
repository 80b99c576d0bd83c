// The short animation at a muzzle, on a hit or on a splash. It runs its frames once and may
// follow a ship (or, for the land effects, a character) while that one exists.
#pragma once

#include <cstdint>
#include <memory>

class AmmuOwner;
class Twb_Mem8bit;
class Twb_MrgFile;

// What the owner does after an effect's step.
enum class EffectEnd : uint8_t {
  kRunning,
  kFinished,     // free this effect
  kRemoveById,   // free every effect of its id
};

class TVorn_AmmuFire {
 public:
  // Size, frames and picture by kind (1..16 or 21). Kinds 1..10 read the ship archives the
  // owner keeps open; a null archive is opened for the load and closed again.
  void Create(uint8_t kind, AmmuOwner* owner = nullptr, Twb_MrgFile* shipArchive1 = nullptr,
              Twb_MrgFile* shipArchive2 = nullptr);
  // Frame advance, following, finishing; a finished effect does nothing.
  EffectEnd Step();
  // Step, then the current frame added onto the scene picture (the ship manager's hit effects
  // and the facilities' effects).
  EffectEnd Draw(int32_t viewX, int32_t viewY);
  EffectEnd DrawOnScene(int32_t viewX, int32_t viewY) { return Draw(viewX, viewY); }
  // Step, then the current frame added onto the back surface above the control bar.
  EffectEnd DrawOnSurface(int32_t viewX, int32_t viewY);

  uint8_t kind = 0;
  int32_t effectId = 0;
  int32_t x = 0, y = 0;
  uint16_t frameWidth = 0, frameHeight = 0;
  uint32_t frameTime = 0;
  uint8_t frame = 0;
  uint8_t frameCount = 0;
  std::shared_ptr<const Twb_Mem8bit> picture;  // shared by the effects of one kind
  bool finished = false;
  int32_t attachedSlot = -1;  // ship slot, or for kinds 13 and 21 the character index
  int32_t offsetX = 0, offsetY = 0;
  bool attachedToComputerShip = false;

 private:
  EffectEnd StepShipKind();
  EffectEnd StepLandKind();
  void DrawFrame(int32_t viewX, int32_t viewY, bool onSurface) const;

  AmmuOwner* owner_ = nullptr;
};
