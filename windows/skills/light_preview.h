// The light preview of a self-created art (scene mode 10, light editing): a scenery, the
// creator in front and the partner of a joint art behind him, three target figures, and the
// four chosen light parts played over them one after the other on two alternating layers. The
// demonstration window (TTAL_KFDemo) is its bar with the replay and close buttons.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"
#include "gfx/wb_pic.h"
#include "platform/rect.h"
#include "world/skills/frame_watch.h"

class TTAL_EditLight {
 public:
  static constexpr int32_t kParts = 4;
  static constexpr uint8_t kNoPart = 5;
  static constexpr int32_t kPartSize = 350;  // a part's frames are 350 x 350, one under another
  static constexpr uint8_t kPlaying = 5, kEnded = 7;
  static constexpr int32_t kBackgroundWidth = 1200, kBackgroundHeight = 600;
  static constexpr int32_t kBackgroundLeft = -300, kBackgroundTop = -100;
  // The arrow keys pan the scenery within these bounds, so that it always covers the screen.
  static constexpr int32_t kBackgroundMinX = -400, kBackgroundMaxX = -40, kPanStep = 50;

  // The scenery decoded, the scene mode saved and set to light editing, the demonstration
  // window made and shown, the system buttons and the notice window hidden, the bar picture.
  TTAL_EditLight();

  // The parts of the four lights (6 frames up to light 80, 12 above), the people and the sound,
  // which plays; the light starts from its first step.
  void Load(int32_t creator, int32_t partner, const std::array<uint8_t, kParts>& lights,
            const std::string& soundName, bool firstTime);
  // One step after each drawn frame: the layers, the people's frame and the bar counter.
  void Step();
  // The stage onto the frame picture.
  void DrawScene();
  // The light from its first part again, with its sound.
  void Replay();
  // The light centred on a clicked stage point.
  void MoveLightTo(int32_t x, int32_t y);
  // Left (key 37) and right (39) pan the scenery.
  void Pan(uint16_t key);

  static int32_t FramesOfLight(uint8_t light) { return light > 80 ? 12 : 6; }
  static Rect FrameRect(uint8_t frame);
  // The step interval: 50 ms, or 10 ms when the parts hold more than 24 frames.
  uint32_t StepMs() const { return partEnds[3] > 24 ? 10 : 50; }
  // The own role's lower bar: 36 / (maximum 气 / 气) pixels longer than its base; with 气 0 at
  // its shortest, above its maximum at its longest.
  static int32_t OwnBarLength(int32_t qiMax, int32_t qi);

  Twb_PlainPic background;
  std::array<std::unique_ptr<Twb_Mem8bit>, kParts> parts;  // no pixels: not found
  std::array<int32_t, kParts> partEnds{};
  Twb_Mem8bit barPicture;
  FrameWatch stepWatch;
  uint8_t pose = kPlaying;
  int32_t figureFrame = 0;
  int32_t backgroundX = kBackgroundLeft;
  int32_t barCounter = 0;
  int32_t lightX = 200, lightY = 50;
  int32_t creatorId = 0, partnerId = 0;
  std::string soundName;
  Rect frameA, frameB;
  uint8_t partA = kNoPart, partB = kNoPart;
  uint8_t frameOfA = 0, frameOfB = 0;
  int32_t stepCount = 0;

 private:
  void PlaceLayers(int32_t c);
  void AdvanceFrames(int32_t c);
  void DrawPerson(int32_t id, int32_t x, int32_t y, int32_t barX, int32_t barY) const;
};

inline Global<TTAL_EditLight> LightEditor;
