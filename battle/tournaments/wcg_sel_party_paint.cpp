// The camp chooser's frame: the fixed texts, the map size and status rule, then each place with
// its strip, name, camp, confirmation and closed marks; the hovered player's line on top.
#include <cstdio>
#include <string>

#include "battle/tournaments/wcg_place_layout.h"
#include "battle/tournaments/wcg_sel_party.h"
#include "ui/kit_draw.h"
#include "world/scene/wcg_battle_table.h"

namespace {

// Sixteen-bit colours with five bits of red, six of green and five of blue: 0xFFE0 is full red
// plus full green, hence yellow.
constexpr uint16_t kWcgPaintWhite = 0xFFFF, kWcgPaintGreen = 0x07E0, kWcgPaintYellow = 0xFFE0,
                   kWcgPaintBlue = 0x001F, kWcgPaintRed = 0xF800, kWcgPaintOrange = 0xFD20,
                   kWcgPaintBlack = 0x0000;
// Indexed by the remainder PaintFixedTexts takes from Options, so the order of the names matters.
constexpr const char* kWcgMapSizeNames[] = {"地图:大", "地图:中", "地图:小"};

// Text at a point of the window; a back colour other than 0 fills behind it.
void WcgPaintText(const Twb_Form& form, int32_t x, int32_t y, std::string_view text,
                  uint16_t colour, uint16_t back = 0) {
  // Zero means no fill, so a black back cannot be asked for; kWcgPaintBlack serves as a text
  // colour only.
  DrawKitText(0, form.Left + x, form.Top + y, back == 0 ? 1 : 0, text, 16, 480, back, colour, 0);
}

void WcgPaintPicture(const Twb_Form& form, int32_t picture, int32_t x, int32_t y) {
  DrawKitPicture(picture, form.Left + x, form.Top + y, true);
}

// "『server  胜_w 败_l 名次：r』"
std::string WcgPaintHint(const TTal_WCGSelParty::Member& m) {
  // Three numbers of at most 11 characters each and the fixed text fit in 96 bytes; the server
  // name, whose length is not bounded here, is joined outside the buffer.
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, "  胜_%d 败_%d 名次：%d』", m.wins, m.losses, m.rank);
  return "『" + m.server + numbers;
}

}  // namespace

int32_t TTal_WCGSelParty::HintedPlace(int32_t own, int32_t hoverX, int32_t hoverY) const {
  // Places count from 1, so 0 is free to mean none; an own place of 0 excludes nothing. The lowest
  // matching place wins.
  for (int32_t k = 1; k <= WcgBattle::kPlaces; ++k)
    if (k != own && !Members[size_t(k)].name.empty() &&
        WcgPlaceAt(k).nameBox.Contains(hoverX, hoverY))
      return k;
  return 0;
}

void TTal_WCGSelParty::PaintFixedTexts(int32_t hoverX, int32_t hoverY) const {
  for (const int32_t x : {96, 337}) WcgPaintText(*this, x, 30, "玩家名称", kWcgPaintGreen);
  for (const int32_t x : {206, 447}) WcgPaintText(*this, x, 30, "阵营", kWcgPaintGreen);
  for (const int32_t x : {30, 265}) {
    WcgPaintText(*this, x, 17, "确", kWcgPaintYellow);
    WcgPaintText(*this, x, 38, "认", kWcgPaintYellow);
  }
  WcgPaintPicture(*this, pictures_.bottomBar, 32, 396);
  WcgPaintText(*this, 25, 375, "《 ◎确认选择；■选择阵营 》", kWcgPaintWhite);
  // Options packs two settings: the remainder is the map size, and reaching kStatusExempt switches
  // the rule. A value of exactly kStatusExempt gives size 0, the first name, with the exempt rule.
  const int32_t size = Options % WcgBattle::kStatusExempt;
  // A remainder beyond the three names draws no size instead of reading past the array.
  if (size < int32_t(std::size(kWcgMapSizeNames)))
    WcgPaintText(*this, 40, 408, kWcgMapSizeNames[size], kWcgPaintYellow);
  const bool exempt = Options >= WcgBattle::kStatusExempt;
  const char* rule = exempt ? "『状态免除』" : "『一般状态』";
  const uint16_t ruleColour = exempt ? kWcgPaintYellow : kWcgPaintBlue;
  uint16_t ruleBack = exempt ? 0 : kWcgPaintGreen;
  // Set after the rule's normal back so that the red replaces it; only the leader sees it.
  if (Leader && kWcgStatusRule.Contains(hoverX, hoverY)) ruleBack = kWcgPaintRed;
  WcgPaintText(*this, kWcgStatusRule.left, kWcgStatusRule.top, rule, ruleColour, ruleBack);
  if (Leader) WcgPaintText(*this, 254, 375, "※点选其他■即关闭该阵营栏位", kWcgPaintOrange);
}

void TTal_WCGSelParty::PaintPlace(int32_t k, int32_t own, int32_t hinted, int32_t hoverX,
                                  int32_t hoverY) const {
  const WcgPlaceLayout at = WcgPlaceAt(k);
  const WcgBattle* battle = Battle();
  // Camp, man and confirmation come from the battle table, name and closed flag from the window's
  // copy. Without a battle the strip, name, empty camp box and closed mark are still painted.
  const WcgPlace* place = battle ? battle->Place(k) : nullptr;
  const Member& member = Members[size_t(k)];
  DrawKitPictureRect(pictures_.strip, Left + at.stripX, Top + at.rowTop, {0, 0, 120, 35}, true);
  DrawKitPictureRect(pictures_.strip, Left + at.stripX2, Top + at.rowTop, {120, 0, 180, 35}, true);
  // HintedPlace skips the own place, so a strip gets at most one of these two marks.
  if (k == own) WcgPaintPicture(*this, pictures_.own, at.stripX, at.rowTop);
  if (k == hinted) WcgPaintPicture(*this, pictures_.hovered, at.stripX, at.rowTop);
  if (!member.name.empty())
    WcgPaintText(*this, at.nameX, at.rowTop + 11, member.name, kWcgPaintWhite);
  WcgPaintPicture(*this, pictures_.campBox, at.campBox.left, at.campBox.top);
  // Any other camp value leaves the box empty.
  if (place && (place->camp == 1 || place->camp == 2))
    WcgPaintPicture(*this, place->camp == 1 ? pictures_.campOne : pictures_.campTwo,
                    at.campBox.left + 2, at.campBox.top + 2);
  // Tests the man's id, not the kept name: a player whose name is unknown still shows his
  // confirmation.
  if (place && place->manId != 0) {
    WcgPaintPicture(*this, place->confirmed ? pictures_.confirmed : pictures_.unconfirmed,
                    at.confirmX, at.campBox.top);
    if (at.confirmBox.Contains(hoverX, hoverY)) {
      const int32_t x = at.confirmBox.left - 5, y = at.rowTop + 15;
      if (place->confirmed) {
        WcgPaintText(*this, x, y, "已确认", kWcgPaintBlack, kWcgPaintYellow);
      } else {
        WcgPaintText(*this, x, y, "未确认", kWcgPaintWhite, kWcgPaintRed);
      }
    }
  }
  if (member.closed) {
    WcgPaintPicture(*this, pictures_.closed, at.closedX, at.campBox.top);
    WcgPaintText(*this, at.closedWordX, at.rowTop + 9, "关闭", kWcgPaintGreen);
  }
}

void TTal_WCGSelParty::PaintHint(int32_t k) const {
  const WcgPlaceLayout at = WcgPlaceAt(k);
  // Places 1 to 8 get a green back, 9 to 16 a white one.
  WcgPaintText(*this, at.hintX, at.rowTop, WcgPaintHint(Members[size_t(k)]), kWcgPaintBlue,
               k > 8 ? kWcgPaintWhite : kWcgPaintGreen);
}

void TTal_WCGSelParty::Paint() {
  WcgPaintPicture(*this, Picture, 0, 0);
  // Made relative to the window, as the place boxes are: a mouse at 150 with Left 100 gives 50.
  // Without a menu handler both are -1.
  const int32_t hoverX = MenuHandler ? MenuHandler->MouseX - Left : -1;
  const int32_t hoverY = MenuHandler ? MenuHandler->MouseY - Top : -1;
  PaintFixedTexts(hoverX, hoverY);
  // Found once per frame and handed to each place, so that the marks and the line drawn last
  // agree.
  const int32_t own = OwnPlace();
  const int32_t hinted = HintedPlace(own, hoverX, hoverY);
  for (int32_t k = 1; k <= WcgBattle::kPlaces; ++k) PaintPlace(k, own, hinted, hoverX, hoverY);
  // The line lies over the other column's strips: drawn last.
  if (hinted) PaintHint(hinted);
}
