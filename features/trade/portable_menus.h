// The two menus carried items open anywhere in place of walking to an NPC: the portable escort
// agency (item 58518) and the portable logistics service (item 58519). Each line does what the
// NPC service of the same name does; the menu closes after it, except when an escort line is
// refused by the request rate limit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

// What the two menus share: the frame, the title, the fixed lines and their hit rectangles.
class PortableServiceMenu : public Twb_Form {
 public:
  PortableServiceMenu(const char* title, const char* const* lines, int32_t lineCount);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Focused and modal.
  void Open();
  // The line's rectangle relative to the menu.
  Rect LineRect(int32_t line) const;
  // The line under the surface point, -1 in a gap or outside.
  int32_t LineAt(int32_t x, int32_t y) const;

 protected:
  // Runs the line; false keeps the menu open.
  virtual bool RunLine(int32_t line) = 0;
  virtual void Close() = 0;

 private:
  const char* title_;
  const char* const* lines_;
  int32_t lineCount_;
  int32_t background_ = -1;
};

class Tmev_VIBodyGuard : public PortableServiceMenu {
 public:
  Tmev_VIBodyGuard();
  void Close() override;

 protected:
  bool RunLine(int32_t line) override;
};

class Tmev_VIExpress : public PortableServiceMenu {
 public:
  Tmev_VIExpress();
  void Close() override;

 protected:
  bool RunLine(int32_t line) override;
};

inline FormGlobal<Tmev_VIBodyGuard> VIBodyGuard;
inline FormGlobal<Tmev_VIExpress> VIExpress;

// The item-use opener: the menu of item 58518 or 58519 made and registered when missing, then
// opened; other items do nothing.
void OpenPortableServiceMenu(uint16_t item);
