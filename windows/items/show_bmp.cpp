/*
 * Shows a closed box that turns into an open one after a second, then sends a request chosen by
 * the box kind and removes itself. The constructor stamps the start time; Paint measures from it
 * to choose the picture, and Draw to end the display after 2400 ms.
 */
#include "windows/items/show_bmp.h"

#include <string>

#include "base/now_time.h"
#include "ui/kit_draw.h"
#include "ui/ports/net_port.h"

namespace {

constexpr uint32_t kClosedMs = 1000, kLifeMs = 2400;
constexpr int32_t kStripFrameWidth = 166, kStripFrameHeight = 139;
// Indexed by the box kind; the elements are single bytes, so sizeof gives their number.
constexpr uint8_t kRequests[] = {127, 153, 131, 177};

}  // namespace

TTal_ShowBmp::TTal_ShowBmp() {
  SetBounds(120, 10, 680, 520);
  SetBorderWidth(8);
  OpenedAt = wb_NowTime;
  ClosedPicture = FindKitPicture("trbox01");
  OpenPicture = FindKitPicture("trbox02");
  StripPicture = FindKitPicture("m10_016");
}

void TTal_ShowBmp::Show(uint8_t kind) {
  BoxKind = kind;
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TTal_ShowBmp::Finish() {
  // Kind 2 sends the bytes 49 and 131; a kind of 4 or above sends nothing but still closes.
  if (BoxKind < sizeof kRequests)
    Reach<NetPort>().SendRaw(std::string{char(49), char(kRequests[BoxKind])});
  // Modal state is cleared only while this form holds it, so another form's is left alone.
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  if (BoxPicture.get() == this) {
    BoxPicture.FreeLater();
  } else if (MenuHandler) {
    MenuHandler->FreeLater(this);
  }
}

void TTal_ShowBmp::Paint() {
  const bool open = wb_NowTime - OpenedAt > kClosedMs;
  const int32_t x = Left + 220, y = Top + 200;
  switch (BoxKind) {
    case 0:
    case 2:
      DrawKitPicture(open ? OpenPicture : ClosedPicture, x, y, true);
      break;
    case 1:
    case 3: {
      // The strip holds both states side by side, the open one starting at x 166.
      const int32_t from = open ? kStripFrameWidth : 0;
      DrawKitPictureRect(StripPicture, x, y,
                         Rect{from, 0, from + kStripFrameWidth, kStripFrameHeight}, true);
      break;
    }
    default:
      break;
  }
}

void TTal_ShowBmp::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (wb_NowTime - OpenedAt > kLifeMs) {
    Visible = false;  // drawn no more while it waits to be freed
    Finish();
    return;
  }
  Twb_Form::Draw(handler);
}

void OpenBoxPicture(uint8_t kind) {
  if (!BoxPicture) {
    BoxPicture.Create();
    if (MenuHandler) MenuHandler->AddForm(BoxPicture.get());
  }
  BoxPicture->Show(kind);
}
