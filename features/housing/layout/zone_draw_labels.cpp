// The name label of a guardian beast, over its sprite at the place the sprite's drawing left.
#include <string>

#include "base/port.h"
#include "features/housing/layout/zone_draw_tables.h"
#include "features/housing/layout/zone_layout.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/ports/shell_port.h"

namespace {

constexpr int32_t kBeastLabelWidth = 300;
constexpr int32_t kSmallLabelLine = 15, kLargeLabelLine = 26;
constexpr uint8_t kLabelStyle = 1;  // outlined

}  // namespace

// The model gives the record number, the record gives series and level, and BeastLabelOf turns
// these into text, colour and offset. The series is passed there as the status. A model without a
// record asks for beast 0, and its label comes back with `shown` false, so nothing is drawn.
void TRusk_KBuildingNPC::DrawBeastLabel(const TRusk_NPCModule& module) const {
  const HolyBeastRecord beast = Reach<ShellPort>().HolyBeast(BeastRecordOfModel(module.model));
  const BeastLabel label = BeastLabelOf(module.model, beast.series, beast.level);
  if (!label.shown || !TextRenderer || !FramePic) return;
  const std::string name(label.name);
  // The offsets are mostly negative, which moves the label left and up from the stored position.
  const int32_t x = labelX + label.dx, y = labelY + label.dy;
  if (label.large) {
    TextRenderer->DrawTextLargeToPic(x, y, kLabelStyle, label.colour, 0, kBeastLabelWidth,
                                     kLargeLabelLine, name, *FramePic, 1);
  } else {
    TextRenderer->DrawTextToPic(x, y, kLabelStyle, label.colour, 0, kBeastLabelWidth,
                                kSmallLabelLine, name, *FramePic, 1);
  }
}
