#include "ui/kit_answers.h"

#include <memory>
#include <utility>

#include "base/port.h"
#include "ui/kit_records.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"

namespace {

// The tool cursors that the amusement hall ends: the timed tool work, the practice and the
// advanced-skill composition.
bool IsToolCursor(int32_t kind) {
  return kind == 22 || kind == 47 || kind == 88;
}

class KitAnswers final : public KitPort {
 public:
  void SetLoveFlag(bool on) override {
    if (Cursor) Cursor->LoveFlag = on;
  }
  std::pair<int32_t, int32_t> LastGroundPoint() const override {
    return Cursor ? std::pair{Cursor->LastGroundX, Cursor->LastGroundY} : std::pair{0, 0};
  }
  // The window manager's one target is the last game-master order's.
  int32_t EscapeTarget() const override { return MenuHandler ? MenuHandler->GmLastTarget : 0; }
  bool CursorCarries() const override { return Cursor && Cursor->Carrying; }
  void SetCursorCarrying(bool carrying, bool showIcon) override {
    if (!Cursor) return;
    Cursor->SetCarrying(carrying);
    if (showIcon) Cursor->ShowCarriedIcon = true;
  }
  void EndToolModes() override {
    if (Cursor && IsToolCursor(Cursor->Kind)) {
      Cursor->SetCommandMode(false);
      // A tool shape kept without command mode is left as well.
      Cursor->SetCursorKind(0);
    }
    Reach<SkillsPort>().EndSkillToolModes();
  }
  void KeepGmOrder(const GmOrder& order) override {
    if (!MenuHandler) return;
    MenuHandler->GmLastTarget = order.target;
    MenuHandler->GmLastFunction = order.command;
    if (order.days) MenuHandler->GmLastValue = *order.days;
    if (order.text) MenuHandler->GmLastText = *order.text;
  }
};

}  // namespace

void InstallKitAnswers() {
  AdoptAnswer<KitPort>(std::make_unique<KitAnswers>());
}
