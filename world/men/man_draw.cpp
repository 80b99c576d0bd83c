// One man drawn on the map: his figure in the depth-sorted pass, then the overlay passes over
// every man in view (emotion, talk bubble, status icon, names and titles, fight mark).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_canvas.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_flash.h"
#include "world/men/man_manager.h"
#include "world/men/man_models.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_marks.h"
#include "world/men/managers/player_manager.h"
#include "world/men/managers/rank_union.h"
#include "world/men/race_marks.h"
#include "world/men/training_pills.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"
#include "world/skills/man_show.h"

namespace {

// A man whose StatusKind() equals this gets no figure, overlays, bubble, icons, name lines or
// fight mark; the passes below test it for themselves, so a new pass needs its own test.
constexpr uint8_t kHiddenStatus = 10;
constexpr uint32_t kEmotionMs = 4000, kFightMarkMs = 8000, kFaceMs = 15000;
constexpr uint32_t kStatusFrameMs = 240;
constexpr int32_t kLineStep = 18;
// The sprite sets' animation sets of a man's body.
constexpr int32_t kWalkAction = 1, kStandAction = 7, kRidingWalkAction = 8, kRidingStandAction = 9;

uint8_t ManSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

// Status kinds with an icon, their frame counts.
int32_t StatusFrames(int32_t kind) {
  switch (kind) {
    case 2:
      return 6;
    case 13:
      return 2;
    case 3:
    case 4:
    case 5:
    case 6:
    case 11:
    case 15:
      return 3;
    default:
      return 0;
  }
}

// The three top players' titles; the life-skill titles of the rank number, its trade and grade.
constexpr const char* kTopTitles[3] = {"武林盟主", "武林霸主", "武林少主"};
constexpr const char* kTradeTitles[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                          "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr const char* kGradeTitles[10] = {"新手", "初学者", "见习生", "学徒", "好手",
                                          "高手", "专家",   "名人",   "大师", "宗师"};
constexpr int32_t kOptionSkillTitles = 9;

void DrawLine(int32_t x, int32_t y, uint16_t colour, int32_t width, std::string_view text) {
  DrawMapText(x, y, colour, width, kLineStep, text);
}

// An orgId of 0 stands for no organisation, so a man without one does not match a firstOrgId that
// is still 0.
bool InFirstOrganisation(const Twb_Player* p) {
  return p && OrgManager && p->orgId != 0 && p->orgId == OrgManager->firstOrgId;
}

// The organisation manager's banner territories (slots 1..5 and 9) and their pictures.
constexpr size_t kBannerSlots[6] = {1, 2, 3, 4, 5, 9};
// Indexed by territory slot: slots 1 to 5 use pictures 0 to 4 and slot 9 uses picture 8. The zeros
// at 0, 6, 7 and 8 are only fillers, as kBannerSlots does not list those slots.
constexpr size_t kBannerPictureOfSlot[10] = {0, 0, 1, 2, 3, 4, 0, 0, 0, 8};
constexpr int32_t kBannerRaise[3] = {74, 92, 110};

// A banner over the names for each banner territory his organisation owns: the first raised by
// 74, 92 or 110 pixels over the top line as one, two or three and more are shown, each next one
// a line lower.
void DrawOrgBanners(uint16_t orgId, int32_t x, int32_t top) {
  if (orgId == 0 || !OrgManager || !CachePicDB || !BackSurface) return;
  std::vector<int32_t> shown;
  for (size_t slot : kBannerSlots)
    if (OrgManager->territories[slot] == orgId)
      shown.push_back(OrgManager->pictures[kBannerPictureOfSlot[slot]]);
  if (shown.empty()) return;
  // Two banners start at top - 92 and continue at top - 74; three start at top - 110 and also end
  // at top - 74. From the fourth on the start stays at 110, so the fourth lies at top - 56, nearer
  // the names.
  int32_t y = top - kBannerRaise[std::min<size_t>(shown.size(), 3) - 1];
  for (int32_t picture : shown) {
    // A negative picture number is not drawn but still uses up its line, so the banners after it
    // keep their places.
    if (picture >= 0) CachePicDB->DrawPicture(picture, *BackSurface, x, y, true);
    y += kLineStep;
  }
}

}  // namespace

// Picks one status out of the man's current list and changes it over time. The place in the list
// is found again by value on each call, so the list may be rebuilt every frame; a status that has
// dropped out of it gives way to the first entry.
void ShownStatus::Choose(const int32_t* list, int32_t count, uint32_t now) {
  if (count == 0) {
    status = 0;
    return;
  }
  // A single status leaves the time alone. When a second one joins it later, the first can
  // therefore give way at once if the stored time is already 2001 ms old.
  if (count == 1) {
    status = list[0];
    return;
  }
  const int32_t* at = std::find(list, list + count, status);
  if (at == list + count) {
    status = list[0];
    time = now;
  } else if (now - time >= 2001) {
    // The step wraps at the end: with {2, 5, 6} and 5 showing, the next is 6, and after that 2.
    status = at + 1 == list + count ? list[0] : at[1];
    time = now;
  }
}

// Fills the list from the front and returns the count for ShownStatus::Choose. Seven usable flags,
// two status bits and the seven entries of kExtraStatus come to sixteen, the size of the array, so
// a further source needs a larger one.
int32_t Twb_Man::BuildStatusList(std::array<int32_t, 16>& list) const {
  int32_t n = 0;
  static constexpr int32_t kFlagStatus[8] = {2, 7, 3, 5, 0, 1, 10, 4};
  // The shift binds before the mask, so this tests one bit: statusFlags 0x05 gives kinds 2 and 3.
  // Bit 4 maps to 0 and is passed over, because 0 is what Choose uses for no status.
  for (int32_t bit = 0; bit < 8; ++bit)
    if (kFlagStatus[bit] != 0 && (statusFlags >> bit & 1)) list[size_t(n++)] = kFlagStatus[bit];
  if (status & 0x40) list[size_t(n++)] = 6;
  if (status & 0x80) list[size_t(n++)] = 9;
  static constexpr int32_t kExtraStatus[7] = {28, 24, 7, 1, 26, 27, 25};
  // The same index reads both arrays, so extraStatuses must not grow beyond kExtraStatus.
  for (size_t i = 0; i < extraStatuses.size(); ++i)
    if (extraStatuses[i]) list[size_t(n++)] = kExtraStatus[i];
  return n;
}

void Twb_Man::Draw(int32_t viewX, int32_t viewY) {
  HitTestX = MouseX;
  HitTestY = MouseY;
  if (cart == 0 || RideViewShown()) DrawBody(viewX, viewY);
  // His skill show plays at him: in map coordinates while the own role rides a vehicle.
  if (skillShow.active) {
    const bool riding = OwnVehicleNumber() != 0;
    PlayManSkillShow(x_ - (riding ? 0 : viewX) + skillShow.dx,
                     y_ - (riding ? 0 : viewY) + skillShow.dy, skillShow.showId,
                     skillShow.kind != 0);
  }
  // The flag is worked out again from the clock after the play. A show whose time has just run out
  // has thus had one last frame, and a fresh startTime and duration are enough to make a show
  // active for the next draw.
  skillShow.active = wb_NowTime - skillShow.startTime < skillShow.duration ? 1 : 0;
}

std::array<uint16_t, 3> Twb_Man::WornEffectItems() const {
  // Two sects show their first worn effect only on the holders of their own rank.
  const bool hidden = player && ((player->sectId == 10 && factionRank != 1) ||
                                 (player->sectId == 19 && factionRank != 2));
  // Only the first effect can be withheld; the second and third are passed on whatever the sect
  // and rank.
  return {hidden ? kNoWornEffect : equipEffects[0].item, equipEffects[1].item,
          equipEffects[2].item};
}

// A jump counts as walking only for its first jump.walkTime milliseconds and as standing
// afterwards. A rider's action skips HitPoseAction, so that call has no say in it.
int32_t Twb_Man::BodyAction() {
  const bool walking =
      actionState == kManWalking ||
      (actionState == kManJumping && wb_NowTime - legStartTime < uint32_t(jump.walkTime));
  if (riding) return walking ? kRidingWalkAction : kRidingStandAction;
  return HitPoseAction(*this, walking ? kWalkAction : kStandAction);
}

// Draws the figure and also moves state on: the appearance hold, the look, the shown status and,
// through DrawSpiral, the climb. An early return therefore leaves the steps after it undone for
// that frame, and the order of the tests matters.
void Twb_Man::DrawBody(int32_t viewX, int32_t viewY) {
  // While HeldBack() is true nothing of the body is drawn. The first time it is false the hold is
  // cleared, so later frames no longer ask. The own man is not held.
  if (appearHold && !IsOwnMan()) {
    if (HeldBack()) return;
    appearHold = 0;
    appearTime = 0;
  }
  if (id_ >= 100 && id_ <= 400) SetLook(250);
  if (StatusKind() == kHiddenStatus) return;
  std::array<int32_t, 16> list{};
  shownStatus.Choose(list.data(), BuildStatusList(list), wb_NowTime);
  // The player manager's figure slot shows its player in the fixed figure of his sex.
  if (PlayerManager && PlayerManager->figureSlot != 0 && PlayerManager->figureSlot == id_)
    SetLook(GetLook() & 0x80 ? 131 : 5);

  const uint8_t mode = ManSceneMode();
  const int32_t sx = x_ - viewX, sy = y_ - viewY;
  if (mode == 0 && wb_Role1 && wb_Role1->race.racing) {
    if (IsOwnMan()) DrawAspectMark(viewX, viewY);
    DrawRaceStarters(viewX, viewY);
  } else if (mode == 0 && IsOwnMan() && ManManager && ManManager->leapArmed) {
    // The armed leap's cells lie under him, and under what stands in front of him.
    ManManager->DrawLeapRange(viewX, viewY);
  }
  // Called before the figure so that the whirl lies under him. It also runs the climb's clock and
  // starts the descent, so it is more than drawing.
  if (effects & kSpiralEffect) DrawSpiral(viewX, viewY);
  // Normal maps show figures at three quarters (the first sprite set).
  const uint8_t spriteSet = mode == 0 ? 0 : 1;
  // Worked out once and shared by the figure, companion, accessory and back item, so that they are
  // all drawn for the same action.
  const int32_t action = BodyAction();
  const int32_t mount = GetPartyMarkRank(id_);
  // The first match wins: a teleport hides a disguise, a disguise hides a mount, and the plain
  // figure comes last. The companion, accessory and back item follow in each case.
  if (teleport.active) {
    DrawTeleportingMan(*this, viewX, viewY, spriteSet);
  } else if (fixedLook) {
    DrawDisguisedMan(*this, viewX, viewY, spriteSet, action);
  } else if (mount != 0) {
    DrawMountedMan(*this, viewX, viewY, mount, spriteSet, action);
  } else if (MainRole && FramePic) {
    std::array<uint16_t, 3> items = WornEffectItems();
    if (spriteSet == 0) {
      MainRole->DrawManFrame2(sx, sy, static_cast<MapDrawable*>(this), GetLook(), action, facing,
                              frame, items, *FramePic, 0, false, 1, true, 0, 0);
    } else {
      MainRole->DrawManFrame(sx, sy, static_cast<MapDrawable*>(this), GetLook(), action, facing,
                             frame, items, *FramePic, 0, false, 1, true, 0, 0);
    }
  }
  DrawManCompanionFigure(*this, viewX, viewY, action);
  DrawManAccessory(*this, viewX, viewY, accessoryKind, action);
  DrawManBackItem(*this, viewX, viewY, backItemKind, action);
  DrawRankingSheets(viewX, viewY);
  if (IsOwnMan()) {
    EndBattleEffectTimer();
    EndKillerPill();
  }
  if (effects & kGroundRing) DrawGroundRing(viewX, viewY);
}

void Twb_Man::DrawEffects(int32_t viewX, int32_t viewY) {
  DrawOverlays(viewX, viewY);
}
void Twb_Man::DrawTexts(int32_t viewX, int32_t viewY) {
  DrawTalkBubble(viewX, viewY);
}
void Twb_Man::DrawIcons() {
  if (!MapCtrl) return;
  DrawStatusIcon(MapCtrl->ViewX, MapCtrl->ViewY);
  // DrawStatusIcon makes the hidden test itself; for this second icon it is made here.
  if (StatusKind() != kHiddenStatus)
    DrawManStatusIcon(*this, MapCtrl->ViewX, MapCtrl->ViewY, statusIcon);
}
void Twb_Man::DrawName() {
  if (MapCtrl) DrawNames(MapCtrl->ViewX, MapCtrl->ViewY);
}
void Twb_Man::DrawTimedIcon() {
  if (MapCtrl) DrawFightMark(MapCtrl->ViewX, MapCtrl->ViewY);
}

void Twb_Man::DrawOverlays(int32_t viewX, int32_t viewY) {
  if (StatusKind() == kHiddenStatus) return;
  if (effects & kRisingEffect) DrawRisingEffect(viewX, viewY);
  if (effects & kSpiralEffect) DrawSpiralName(viewX, viewY);
  if (effects & kLargeEffect) DrawLargeEffect(viewX, viewY);
  DrawManEffects(*this, viewX, viewY);
  DrawFlashPictures(*this, viewX, viewY);
  if (kongFuShow.active) DrawKongFuEffect(*this, viewX, viewY);
  if (!emotionShown) return;
  const uint32_t age = wb_NowTime - emotionTime;
  if (age >= kEmotionMs) {
    emotionShown = 0;
    return;
  }
  // At least one frame, because the count is a divisor in the next statement. With 6 frames and an
  // age of 1000 ms, 1000 / 120 = 8 and 8 % 6 = 2, so frame 2 is shown.
  const int32_t frames = std::max(emotionFrames, 1);
  DrawMapStripFrame(emotionPicture, int32_t(age / 120) % frames, 88, 88, x_ - viewX - 50,
                    y_ - viewY - 200);
}

void Twb_Man::DrawTalkBubble(int32_t viewX, int32_t viewY) {
  if (StatusKind() == kHiddenStatus) return;
  if (bubbleShown && !bubbleText.empty()) {
    const int32_t bx = x_ - viewX + bubbleDx, by = y_ - viewY + bubbleDy;
    // The speaker's colour depends on goodEvil alone, while the name over his head also takes
    // killer into account.
    const uint16_t speaker = goodEvil > 0 ? kNameWhite : goodEvil < 0 ? kNameCyan : kNameYellow;
    DrawLine(bx + 10, by + 8, speaker, 128, GetDisplayName());
    DrawLine(bx + 6, by + 26, kNameWhite, 168, bubbleText);
  }
  // The face: the trigger starts it once; four 88-pixel frames of 200 ms each for 15 s.
  if (faceTrigger) {
    // The trigger is used up here, so setting it again restarts the 15 seconds. The picture is
    // looked up only while its number is negative, and a later trigger tries again if the lookup
    // could not be made.
    faceTrigger = 0;
    faceShown = 1;
    faceTime = wb_NowTime;
    if (facePicture < 0 && CachePicDB) facePicture = CachePicDB->FindPicture("ptface1");
  }
  if (!faceShown) return;
  const uint32_t age = wb_NowTime - faceTime;
  if (age >= kFaceMs) {
    faceShown = 0;
    return;
  }
  DrawMapStripFrame(facePicture, int32_t(age / 200) % 4, 88, 88, x_ - viewX - 50, y_ - viewY - 200);
}

void Twb_Man::DrawStatusIcon(int32_t viewX, int32_t viewY) {
  const int32_t kind = ShownStatusKind();
  const int32_t frames = StatusFrames(kind);
  if (StatusKind() == kHiddenStatus || frames == 0 || !ManManager) return;
  const uint32_t now = wb_NowTime;
  // At most one step per draw, however long the gap since the last one, so a man who was out of
  // view does not skip frames to catch up.
  if (now - statusFrameTime >= kStatusFrameMs) {
    statusFrameTime = now;
    statusFrame = uint8_t((statusFrame + 1) % frames);
  }
  // The kind can change between steps: frame 5 of kind 2, which has six frames, does not exist in
  // kind 13 with its two, so the strip starts over.
  if (statusFrame >= frames) statusFrame = 0;
  const int32_t frameW = kind == 2 ? 80 : 64, frameH = kind == 2 ? 60 : 64;
  const bool small = ManSceneMode() == 0;
  const int32_t left = x_ - viewX - (small || kind == 11 ? 16 : 24);
  const int32_t top = y_ - viewY - (small ? 120 : 150);
  // The frame is copied at its own size from its place over the head.
  DrawMapStripFrame(ManManager->StatusPicture(kind), statusFrame, frameW, frameH, left, top);
}

// Builds the lines from top to bottom, with the display name last. In a cart the honour lines are
// left out.
std::vector<Twb_Man::NameLine> Twb_Man::NameLines(bool inCart) const {
  std::vector<NameLine> lines;
  const Twb_Player* p = player;
  if (GmSwitch != 0) lines.push_back({std::to_string(id_), kNameYellow});
  if (!inCart) AddHonourLines(lines);
  if (p && p->sectId != 0) {
    std::string title = FactionTitleOf(*p);
    if (FactionManager) title += FactionManager->GetSectTitle(id_, GetLook());
    if (!title.empty()) lines.push_back({title, kTitleGreen});
  }
  const bool firstOrg = InFirstOrganisation(p);
  // Outside a cart a member of the first organisation already has its honour line, so the
  // organisation's name is dropped. In a cart that line is missing, so the name stays, in red.
  if (p && !p->orgName.empty() && (inCart || !firstOrg))
    lines.push_back({p->orgName, inCart ? kNameRed : kTitleGreen});
  if (rankNumber != 0 && Reach<ShellPort>().RoleOption(kOptionSkillTitles) != 0) {
    // Numbers start at 1 with ten grades to a trade: 23 gives trade 2 and grade 2, shown as 织布见习生.
    // Above 110 the trade falls outside the table and no line is added.
    const int32_t trade = (rankNumber - 1) / 10, grade = (rankNumber - 1) % 10;
    if (trade < int32_t(std::size(kTradeTitles)))
      lines.push_back({std::string(kTradeTitles[trade]) + kGradeTitles[grade], kTitleOrange});
  }
  const uint16_t colour = NameColourOf(killer, goodEvil);
  if (p && !p->nickname.empty()) lines.push_back({p->nickname, colour});
  lines.push_back({GetDisplayName(), colour});
  return lines;
}

void Twb_Man::AddHonourLines(std::vector<NameLine>& lines) const {
  const Twb_Player* p = player;
  if (FactionManager && id_ != 0 && FactionManager->founderId == id_)
    lines.push_back({"自创第一人", kTitleOrange});
  if (PlayerManager) {
    // The position in topIds selects the title, so kTopTitles needs an entry for each place there.
    // Empty places hold 0 and are skipped.
    for (size_t i = 0; i < PlayerManager->topIds.size(); ++i)
      if (PlayerManager->topIds[i] != 0 && PlayerManager->topIds[i] == id_)
        lines.push_back({kTopTitles[i], kTitleOrange});
  }
  if (PlayerManager && p && PlayerManager->warGodId != 0 &&
      uint32_t(p->id) == PlayerManager->warGodId)
    lines.push_back({"战神", kTitleOrange});
  const bool firstOrg = InFirstOrganisation(p);
  if (firstOrg) lines.push_back({"天下第一帮", kTitleOrange});
  if (p && RankUnion && RankUnion->ChampionId > 0 && RankUnion->ChampionId == p->id)
    lines.push_back({"群雄之首", kNameYellow});
}

void Twb_Man::DrawNames(int32_t viewX, int32_t viewY) {
  if (cart != 0 || status == 14) return;
  DrawNameLines(viewX, viewY);
}

void Twb_Man::DrawNameInCoach() {
  if (!MapCtrl || (cart != 0 && !RideViewShown())) return;
  // For cart numbers 1 to 500 the view offset is left out, so x_ and y_ are used directly as
  // screen coordinates. Other men are placed relative to the map view.
  const bool seated = cart > 0 && cart <= 500;
  DrawNameLines(seated ? 0 : MapCtrl->ViewX, seated ? 0 : MapCtrl->ViewY, cart != 0);
}

void Twb_Man::DrawNameLines(int32_t viewX, int32_t viewY, bool inCart) {
  if (StatusKind() == kHiddenStatus) return;
  // The top line is fixed and further lines grow down towards the man: the seventh lies at 118 - 6
  // * 18 = 10 pixels above his point. The banners go upwards from the same top line.
  int32_t y = y_ - viewY - 118;
  if (player) DrawOrgBanners(player->orgId, x_ - viewX - 40, y);
  for (const NameLine& line : NameLines(inCart)) {
    DrawLine(x_ - viewX - 40, y, line.colour, 200, line.text);
    y += kLineStep;
  }
}

void Twb_Man::DrawFightMark(int32_t viewX, int32_t viewY) {
  if (!fightMarkShown || StatusKind() == kHiddenStatus) return;
  const uint32_t age = wb_NowTime - fightMarkTime;
  // The mark ends itself: the first draw at 8 seconds or later clears the flag and shows nothing.
  // Until then its six frames repeat every 720 ms.
  if (age >= kFightMarkMs) {
    fightMarkShown = 0;
    return;
  }
  DrawMapStripFrame(fightMarkPicture, int32_t(age / 120) % 6, 80, 40, x_ - viewX - 40,
                    y_ - viewY - 140);
}
