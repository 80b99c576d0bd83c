/*
 * Runs two modal windows of switches that edit a private copy of stored flags. Open copies the
 * flags in, MouseDown toggles the copy and Draw shows it, and only Confirm writes it back, so
 * cancelling drops the changes. The base class does the layout and hit testing; the derived
 * windows supply the load, the store and the release of their own global. OpenChannelForm and
 * OpenChannelHotKey create and register a window when none exists, then open it.
 */
#include "windows/chat/channel_forms.h"

#include <algorithm>
#include <string>

#include "net/msg_sender.h"
#include "ui/kit_draw.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "windows/chat/mail/mail_widgets.h"

namespace {

constexpr uint16_t kSwitchOn = 0x0841, kSwitchOff = 0xF800, kSwitchHotText = 0x001F,
                   kSwitchHotBox = 0x07E0;

// The labels of channel 1..13's switches, on and off; channel 9 has none.
constexpr const char* kChannelLabels[13][2] = {
    {"千里传音 开", "千里传音 关"}, {"天外飞仙 开", "天外飞仙 关"}, {"传音入密 开", "传音入密 关"},
    {"门派交谈 开", "门派交谈 关"}, {"组织交谈 开", "组织交谈 关"}, {"队伍交谈 开", "队伍交谈 关"},
    {"轻声细语 开", "轻声细语 关"}, {"拍卖资讯 开", "拍卖资讯 关"}, {"", ""},
    {"字花频道 开", "字花频道 关"}, {"情话绵绵 开", "情话绵绵 关"}, {"好友交谈 开", "好友交谈 关"},
    {"祈愿天灯 开", "祈愿天灯 关"}};
constexpr const char* kHotKeyLabels[8][2] = {
    {"千里传音 开", "千里传音 关"}, {"传音入密 开", "传音入密 关"}, {"轻声细语 开", "轻声细语 关"},
    {"门派交谈 开", "门派交谈 关"}, {"组织交谈 开", "组织交谈 关"}, {"队伍交谈 开", "队伍交谈 关"},
    {"好友交谈 开", "好友交谈 关"}, {"客服中心 开", "客服中心 关"}};

// Two columns of rows 20 pixels apart from `top`: the first column from x 20, the second from 130.
Rect SwitchRect(int32_t index, int32_t top) {
  // Even indexes go left and odd ones right: index 3 with top 25 is row 1, giving left 130, top
  // 45, right 226 and bottom 61.
  const int32_t row = index / 2, left = index % 2 == 0 ? 20 : 130;
  return Rect{left, top + 20 * row, left + 96, top + 16 + 20 * row};
}

// Switch k (1..12) of the channel window controls channel k up to 8, then channel k + 1.
std::vector<ChannelSwitchForm::Switch> ChannelSwitches() {
  std::vector<ChannelSwitchForm::Switch> switches;
  for (int32_t k = 1; k <= 12; ++k) {
    // Skips channel 9: switch 8 edits channel 8 at flag 7, while switch 9 edits channel 10 at flag
    // 9.
    const size_t channel = size_t(k <= 8 ? k : k + 1);
    const auto& labels = kChannelLabels[channel - 1];
    switches.push_back({SwitchRect(k - 1, 25), labels[0], labels[1], channel - 1});
  }
  return switches;
}

std::vector<ChannelSwitchForm::Switch> HotKeySwitches() {
  std::vector<ChannelSwitchForm::Switch> switches;
  for (int32_t i = 0; i < 8; ++i) {
    // The label row and the flag share index i, so reordering kHotKeyLabels would tie labels to
    // other stored flags.
    switches.push_back({SwitchRect(i, 50), kHotKeyLabels[i][0], kHotKeyLabels[i][1], size_t(i)});
  }
  return switches;
}

Twb_ModalButton* MakeModalButton(Twb_GrBasic* parent, const char* picture, int32_t left) {
  auto* button = new Twb_ModalButton(parent);
  button->SetBounds(left, 165, 48, 20);
  button->Picture = FindKitPicture(picture);
  return button;
}

}  // namespace

// ---- ChannelSwitchForm ----

ChannelSwitchForm::ChannelSwitchForm(int32_t top, std::vector<Switch> switches)
    : Switches(std::move(switches)) {
  SetBounds(290, top, 238, 210);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = FindKitPicture("add005");
  OkButton = MakeModalButton(this, "yes001", 50);
  // Confirm is virtual and is looked up at the click, when the derived window is complete. The
  // lambda holds a bare this, so the button must not outlive the window.
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = MakeModalButton(this, "yes002", 135);
  CancelButton->OnClick = [this] { Close(); };
}

void ChannelSwitchForm::Open() {
  // Loaded here and not in the constructor, where the derived StoredFlags could not be called yet;
  // each opening thus starts from the stored state.
  Flags = StoredFlags();
  SetVisible(true);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(OkButton);
  MenuHandler->SetModal(1, this);
}

void ChannelSwitchForm::Close() {
  // Close runs inside a button's own click, so the derived FreeWindow asks for a later release
  // instead of destroying the window on the spot.
  UnregisterForm(*this);
  FreeWindow();
}

int32_t ChannelSwitchForm::SwitchAt(int32_t x, int32_t y) const {
  for (size_t i = 0; i < Switches.size(); ++i) {
    const Rect& r = Switches[i].rect;
    // Right and bottom edges are excluded. Switches are 16 high in rows 20 apart, so a point in
    // the 4-pixel gap hits none.
    if (x >= Left + r.left && x < Left + r.right && y >= Top + r.top && y < Top + r.bottom)
      return int32_t(i);
  }
  return -1;
}

void ChannelSwitchForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void ChannelSwitchForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Form::Draw(handler);
  const int32_t hot = SwitchAt(handler.MouseX, handler.MouseY);
  for (size_t i = 0; i < Switches.size(); ++i) {
    const Switch& s = Switches[i];
    const bool on = s.flag < Flags.size() && Flags[s.flag] != 0;
    const bool isHot = int32_t(i) == hot;
    DrawKitText(0, Left + s.rect.left, Top + s.rect.top, isHot ? 0 : 1, on ? s.onLabel : s.offLabel,
                18, 128, isHot ? kSwitchHotBox : 0,
                isHot ? kSwitchHotText
                : on  ? kSwitchOn
                      : kSwitchOff,
                0);
  }
}

void ChannelSwitchForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t index = SwitchAt(x, y);
  if (index < 0) return;
  const size_t flag = Switches[size_t(index)].flag;
  // Any non-zero flag counts as on and toggles to 0; a switch whose flag lies past the end of
  // Flags is ignored here and drawn as off.
  if (flag < Flags.size()) Flags[flag] = Flags[flag] != 0 ? 0 : 1;
}

// ---- Twb_ChannelForm ----

Twb_ChannelForm::Twb_ChannelForm() : ChannelSwitchForm(200, ChannelSwitches()) {}

std::vector<uint8_t> Twb_ChannelForm::StoredFlags() const {
  const std::array<uint8_t, 13> flags = Reach<ShellPort>().ChannelFlags();
  return {flags.begin(), flags.end()};
}

void Twb_ChannelForm::Confirm() {
  std::array<uint8_t, 13> flags{};
  // The smaller size bounds the copy, and flags missing from the window's copy stay 0.
  std::copy_n(Flags.begin(), std::min(Flags.size(), flags.size()), flags.begin());
  Reach<ShellPort>().StoreChannelFlags(flags);
  std::string request;
  // Builds 26 bytes, a channel number followed by 0 or 1. Channel 9 goes out with the flag loaded
  // at opening, since no switch can change it.
  for (size_t channel = 1; channel <= flags.size(); ++channel) {
    request += char(channel);
    request += char(flags[channel - 1] != 0 ? 1 : 0);
  }
  if (MsgSender) MsgSender->SendChannelSettings(request);
  Close();
}

void Twb_ChannelForm::FreeWindow() {
  ChannelForm.FreeLater();
}

// ---- TVorn_ChannelHotKey ----

TVorn_ChannelHotKey::TVorn_ChannelHotKey() : ChannelSwitchForm(170, HotKeySwitches()) {}

std::vector<uint8_t> TVorn_ChannelHotKey::StoredFlags() const {
  const std::array<uint8_t, 8> flags = Reach<ShellPort>().HotKeyFlags();
  return {flags.begin(), flags.end()};
}

void TVorn_ChannelHotKey::Paint() {
  ChannelSwitchForm::Paint();
  DrawKitText(2, Left + 48, Top + 15, 0, "设定切换频道", 20, 160, kSwitchHotBox, kSwitchHotText, 0);
}

void TVorn_ChannelHotKey::Confirm() {
  std::array<uint8_t, 8> flags{};
  std::copy_n(Flags.begin(), std::min(Flags.size(), flags.size()), flags.begin());
  // These flags are only stored; unlike the channel window, nothing is sent to the server.
  Reach<ShellPort>().StoreHotKeyFlags(flags);
  Close();
}

void TVorn_ChannelHotKey::FreeWindow() {
  ChannelHotKey.FreeLater();
}

void OpenChannelForm() {
  if (!ChannelForm) {
    ChannelForm.Create();
    if (MenuHandler) MenuHandler->AddForm(ChannelForm.get());
  }
  ChannelForm->Open();
}

void OpenChannelHotKey() {
  if (!ChannelHotKey) {
    ChannelHotKey.Create();
    if (MenuHandler) MenuHandler->AddForm(ChannelHotKey.get());
  }
  ChannelHotKey->Open();
}
