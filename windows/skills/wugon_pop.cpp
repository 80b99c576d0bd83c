#include "windows/skills/wugon_pop.h"

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

namespace {

struct PopLook {
  int32_t height;
  const char* picture;
};
constexpr PopLook kArtListLook{120, "cwugon6"}, kSoundListLook{180, "cwugon29"};
constexpr int32_t kPopWidth = 184, kRowsTop = 22, kRowLeft = 5, kRowRight = 132,
                  kRowBand = 16, kLevelColumn = 141;

const PopLook& LookOf(uint8_t kind) {
  return kind == TVorn_WugonPop::kSoundList ? kSoundListLook : kArtListLook;
}

}  // namespace

TVorn_WugonPop::TVorn_WugonPop(uint8_t kind) : Kind(kind) {
  Twb_GrBasic::SetBounds(90, 50, kPopWidth, LookOf(kind).height);
  Picture = FindKitPicture(LookOf(kind).picture);
  CreateControls();
}

void TVorn_WugonPop::CreateControls() {
  TVorn_PopForm::CreateControls();
  TrackPicture = FindKitPicture("cwugon21");
  UpButton->SetBounds(Width - 16, 2, 15, 15);
  UpButton->Picture = FindKitPicture("cwugon22");
  DownButton->SetBounds(Width - 16, Height - 17, 15, 15);
  DownButton->Picture = FindKitPicture("cwugon23");
  Thumb->SetBounds(Width - 15, 20, 13, 13);
  Thumb->Picture = FindKitPicture("cwugon24");
}

void TVorn_WugonPop::SetEntries(std::vector<std::string> entries) {
  Entries = std::move(entries);
  SetItemCount(int32_t(Entries.size()));
  PlaceThumb();
}

int32_t TVorn_WugonPop::RowAt(int32_t x, int32_t y) const {
  const int32_t localX = x - Left, localY = y - Top;
  if (localX < kRowLeft || localX > kRowRight) return -1;
  for (int32_t r = 0; r < ShownLines; ++r) {
    const int32_t top = kRowsTop + kRowStep * r;
    if (localY >= top && localY <= top + kRowBand) return r;
  }
  return -1;
}

void TVorn_WugonPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (Kind == kSoundList) {
    DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, kPopWidth, Height}, false);
  } else {
    DrawKitPicture(Picture, Left, Top, false);
  }
  DrawKitPictureRect(TrackPicture, Left + Width - 16, Top + 20, Rect{0, 0, 15, Height - 49},
                     false);
  DrawKitPictureRect(TrackPicture, Left + Width - 16, Top + Height - 29, Rect{0, 190, 15, 200},
                     false);
  const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t r = 0; r < ShownLines; ++r) {
    const size_t entry = size_t(r + Position);
    if (entry >= Entries.size()) break;
    const int32_t y = Top + kRowsTop + kRowStep * r;
    DrawKitText(1, Left + kRowLeft, y, r == hot ? 0 : 1, Entries[entry], 15, 200,
                r == hot ? kHotBox : 0, r == hot ? kHotText : kRowText, 0);
    if (Kind == kArtList && entry < Levels.size()) {
      DrawKitText(1, Left + kLevelColumn, y, 1, std::to_string(Levels[entry]), 15, 128, 0,
                  Levels[entry] < kReferenceLevel ? kLowLevel : kRowText, 0);
    }
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void TVorn_WugonPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t r = RowAt(x, y);
  if (r < 0) return;
  const int32_t entry = r + Position;
  if (entry >= int32_t(Entries.size())) return;
  Selected = entry;
  if (OnChoose) OnChoose(entry);
}
