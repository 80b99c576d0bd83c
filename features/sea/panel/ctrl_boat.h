// The sailing control panel (TVorn_CtrlBoat): while the own man is aboard a ship at sea it takes
// the control bar's place along the bottom of the screen. The captain steers, anchors, sets the
// sails, rows, melees, aids, allots work and lands men; a man at a cannon loads, aims and fires;
// a man in a repair room repairs. Everything goes to the server as family-156 requests; the
// panel's state changes when message 186 answers. There is one panel at a time (CtrlBoat).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/sea/ship_item_table.h"
#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_AllotWork;
class TVorn_ChannelPop;
class TVorn_DlgButton;
class TVorn_Editor;
class TVorn_ShipChatLine;
class TVorn_TimeBar;
class TVorn_WorkerPop;
class Twb_AddButton;
class Twb_Button;

// Supply kinds 1..8: food, sailors, then the six ammunition kinds.
inline constexpr uint8_t kPanelSupplyFood = 1, kPanelSupplySailors = 2,
                         kPanelSupplyFirstAmmunition = 3;

// Post codes of the crew table.
inline constexpr uint8_t kPostStandby = 0;
inline constexpr uint8_t kPostMastFirst = 1, kPostMastLast = 3;
inline constexpr uint8_t kPostCannonFirst = 10, kPostCannonLast = 16;
inline constexpr uint8_t kPostRepairFirst = 20, kPostRepairLast = 26;

// One entry of the crew table: man id (0 empty), name, post code.
struct CrewEntry {
  int32_t manId = 0;
  std::string name;
  uint8_t post = kPostStandby;
};

// One row of a post list: man id (0 empty), name, and for a mast row the frame of its sail
// picture (1..16), for the other rows the post code.
struct PostRow {
  int32_t manId = 0;
  std::string name;
  uint8_t value = 0;
};

// One sail record: the man at the mast, the sail's angle in degrees, its strength.
struct SailRecord {
  int32_t manId = 0;
  uint16_t angle = 0;
  uint16_t strength = 0;
};

// The panel's pictures, found once when it is made (-1 where missing).
struct PanelPictures {
  int32_t background = -1, overlay = -1;                         // seaf37, seaf77
  int32_t wheel = -1, compass = -1, heading = -1, pending = -1;  // seaf38..seaf41
  int32_t wind = -1, shot = -1, labels = -1;                     // seaf42, seaf43, seaf65/seaf44
  int32_t parts = -1, sails = -1, tabs = -1, place = -1;         // seaf45, seaf56, seaf63, seaf69
  int32_t confirm = -1, confirmLit = -1;                         // seaf52, seaf53
  int32_t turnCover = -1, confirmCover = -1;                     // seaf75, seaf71
};

class TVorn_CtrlBoat final : public Twb_Form {
 public:
  static constexpr int32_t kCrewSize = 7;
  static constexpr int32_t kMastRows = 4, kCannonRows = 7, kRepairRows = 7, kStandbyRows = 7;
  static constexpr int32_t kSailRecords = 5;
  static constexpr int32_t kSupplyKinds = 8, kAmmunitionKinds = 6;
  static constexpr int32_t kHeadings = 16;
  static constexpr uint16_t kNoWind = 0xFFFF;
  static constexpr uint8_t kNoWindSector = 8;

  // Create: the panel at (0, 442), 800 by 158, hidden; its widgets, pictures, the part table,
  // the headings at 5, both pop-ups made and registered.
  TVorn_CtrlBoat();
  // Destroy: both pop-ups unregistered and freed.
  ~TVorn_CtrlBoat() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;

  // ---- Input and commands ----
  // Command buttons 1..8 (F1..F6 press 1..6).
  void CommandButton(int32_t tag);
  // The target-pick procedures the cursor calls with the next click.
  void MeleePicked();
  void AidPicked();
  void LandPicked();
  // The repair question answered with OK: [23][ship][room].
  void RepairConfirmed(int32_t room);
  // A command button's hint (tags 2, 3 and 6 change with the state).
  void SetCommandHint(int32_t tag, const char* hint);
  void Focus();

  // ---- Heading and power ----
  void TurnLeft();
  void TurnRight();
  void ConfirmHeading();
  void CancelHeading();
  // Heading h as the ship takes it against the wind sector: h, h + 8 or h - 8.
  uint8_t MirrorHeading(uint8_t heading) const;
  void SetWindAngle(uint16_t angle);
  // The heading 1..16 whose sector holds the angle.
  uint8_t HeadingOfAngle(int32_t angle) const;
  static double Sine(int32_t degrees);
  void ComputePower();
  void ComputeMaxPower();
  void SetupMasts();

  // ---- Cannon and ammunition ----
  void LoadCannon();
  void Aim();
  // W and S: the firing-angle editor's number one up (below 85) or down (above 15).
  void StepFiringAngle(int32_t step);
  void PreviousAmmunition();
  void NextAmmunition();
  void SetAmmunitionPicture();
  void SelectFirstAmmunition();
  void SpendAmmunition(uint8_t kind);
  void StartShotAnimation();
  // The reload bar of the own cannon (kind 4 in the panel's bar area), lasting the seconds; the
  // loading flag is set.
  void StartReloadBar(int16_t seconds);
  // The cursor's aiming click at a map point: [31] with the own cannon, the point, the firing
  // angle and the cannon kind.
  void FireAt(int32_t mapX, int32_t mapY);
  // The count of an ammunition kind 1..6.
  uint16_t AmmunitionCount(uint8_t kind) const;

  // ---- Chat line and talk target ----
  void SendChatLine();
  void OpenChannelList();
  void SelectChannel(int32_t entry);
  void ShowChannel(int32_t entry);
  void SetTalkTarget(int32_t playerId);
  void SetTalkTargetByName(const std::string& name);

  // ---- Timing ----
  void Animate();

  // ---- Crew, parts and the ship messages (the crew half of the panel) ----
  void HandleShipMessage(std::string_view body);
  void ReadParts(std::string_view records);
  void BuildPostLists();
  // Entry 1..7 holding the man, or 0.
  int32_t FindCrewSlot(int32_t manId) const;
  // The first empty entry 1..7, or 0.
  int32_t FindFreeCrewSlot() const;
  void RemoveFromPostLists(int32_t manId);
  void SendDefaultPosts();
  // The default records [captain:4][post:1] for the first mast, cannon and repair-room parts.
  std::string BuildDefaultPosts() const;
  void ApplySupplies();
  void MarkCrewAboard();
  void MarkCrewAshore();
  void PlaceCrewOnDeck();
  void RememberPosition();
  void StartBoardingBattle(int32_t attacker, int32_t defender);
  // The port map of a sea map; 0 when the sea map has none.
  static uint16_t PortMapOfSea(uint16_t seaMap);
  // Unregisters and frees the panel, shows the control bar.
  void Close();

  // ---- Steps of the crew half (ctrl_boat_crew.cpp, ctrl_boat_voyage.cpp) ----
  // The own post from a post code: the stands-by, mast, cannon or repair flag and its number.
  void SetOwnPost(uint8_t post);
  void ClearOwnPost();
  // A mast row's sail frame for the wind sector.
  uint8_t WindFrame() const;
  // The man takes the row of his post's list.
  void PlaceInPostList(int32_t manId, const std::string& name, uint8_t post);
  // A post assignment (186.20 with result 1) of [man id:4][post code:1] records.
  void AssignPosts(const std::vector<std::pair<int32_t, uint8_t>>& records);
  // The ship left port (186.25 with state 1).
  void LeavePort();
  // Work the own role was doing aboard his own ship goes on, on deck, once the ship left port.
  void ResumeWorkOnDeck();
  // The ship is back, or the own man left it: the crew ashore, the ship manager's ships freed
  // and the panel closed (sub-codes 19 and 25).
  void EndVoyage();

  // ---- Crew table and post lists (entry n at index n - 1) ----
  std::array<CrewEntry, kCrewSize> Crew{};
  std::array<PostRow, kMastRows> MastList{};
  std::array<PostRow, kCannonRows> CannonList{};
  std::array<PostRow, kRepairRows> RepairList{};
  std::array<PostRow, kStandbyRows> StandbyList{};

  // ---- Own post ----
  bool HoldsMast = false, HoldsCannon = false, HoldsRepair = false, StandsBy = false;
  uint8_t OwnMast = 0;          // 1..3
  uint8_t OwnCannonPost = 0;    // 10..16
  uint8_t OwnRepairPost = 0;    // 20..26
  uint8_t CaptainMastPost = 0;  // the captain's mast post, 0 none

  // ---- Heading ----
  uint8_t SelectedHeading = 5, CurrentHeading = 5;
  bool HeadingPending = false;
  uint8_t PendingHeading = 5;
  // Start angle in degrees of headings 1..16 (index h - 1).
  std::array<uint16_t, kHeadings> SectorStart{};
  uint8_t CompassFrame = 1;  // 1..8, from the own ship's facing

  // ---- Wind ----
  uint16_t WindAngle = kNoWind;
  uint8_t WindSector = kNoWindSector;

  // ---- Sails and parts ----
  std::array<SailRecord, kSailRecords> Sails{};  // record n at index n - 1
  uint8_t SailCount = 0;
  std::array<uint16_t, 3> SailStrength{};  // sail slots 1..3
  std::array<int16_t, 3> SailValue{};      // the sail parts' values of slots 1..3
  int16_t PartSum = 0;                     // the part values of the other parts
  // The sums of the parts' second values by category 0..9: 9 the ammunition room, which the
  // sea supply window loads against (3 and 8 its food and sailors' rooms).
  std::array<uint16_t, 10> PartRoom{};
  std::vector<std::string> PartList;      // part ids of masts, cannons, repair rooms, sorted
  std::vector<uint8_t> CannonParts;       // cannon part ids in the part list's order
  std::vector<ShipItemRecord> PartTable;  // the panel's copy of the ship-part table

  // ---- Supplies ----
  std::array<uint16_t, kSupplyKinds> Supplies{};  // kinds 1..8 at index 0..7
  uint16_t ShownFood = 0, ShownAmmunition = 0, ShownSailors = 0, ShownFourth = 0;
  uint8_t AmmunitionKind = 1;  // 1..6
  Rect AmmunitionCell{};       // the kind's cell of "seaf45"
  bool HasAmmunition = false;

  // ---- Cannon ----
  bool Loading = false;
  std::unique_ptr<TVorn_TimeBar> ReloadBar;
  uint8_t FiringAngle = 45;  // 15..85
  uint8_t CannonKind = 1;    // 1..3
  uint8_t ShotCannon = 0;    // the cannon number of the shot being aimed

  // ---- Hull and power ----
  uint16_t Durability = 0, MaxDurability = 0;
  int32_t Power = 0, MaxPower = 0;

  // ---- Ship ----
  uint8_t ShipType = 0;  // 1..8
  bool UnderWay = true;
  bool SailsFurled = true;
  bool Rowing = false;
  bool LeavePortRequested = false;
  int32_t LastSailX = 0, LastSailY = 0;

  // ---- Animation ----
  uint8_t Frame3 = 1, Frame4 = 1;  // the 1..3 and 1..4 counters
  uint32_t LastStep = 0;
  bool ShotRunning = false;
  uint8_t ShotFrame = 0;  // 0..4
  uint32_t ShotFrameStart = 0;
  bool ConfirmLit = false;  // the confirm button shows "seaf53"
  uint32_t ConfirmBlinkTime = 0;
  uint32_t TabHoverStart = 0;  // 0 while no tab is hovered
  uint8_t HoveredTab = 0;      // 1..5, 0 none

  PanelPictures Pictures;

  // ---- Widgets ----
  std::array<Twb_AddButton*, 8> Commands{};  // tags 1..8 at index 0..7
  TVorn_ShipChatLine* ChatLine = nullptr;
  Twb_Button* ChannelButton = nullptr;
  TVorn_DlgButton* ChannelDropDown = nullptr;
  Twb_Button* ConfirmButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* TurnLeftButton = nullptr;
  Twb_Button* TurnRightButton = nullptr;
  Twb_Button* FireButton = nullptr;
  Twb_Button* LoadButton = nullptr;
  Twb_Button* PreviousButton = nullptr;
  Twb_Button* NextButton = nullptr;
  TVorn_Editor* AngleEditor = nullptr;
  std::unique_ptr<TVorn_ChannelPop> ChannelPop;
  std::unique_ptr<TVorn_WorkerPop> WorkerPop;

 private:
  // The heading controls' shared steps.
  bool MayTurn() const;
  void StepHeading(int32_t step);
  void Turn(int32_t step);
  bool HeadingSettable() const;
  void EndPendingHeading();
  // Previous (-1) and next (+1) ammunition.
  void StepAmmunition(int32_t step);
  // The cannon controls' shared test: a cannon post, and ammunition (else the notice).
  bool CannonReady() const;
  // The power gauge, the hover texts and the tabs of Draw.
  void DrawHoverTexts() const;
  void DrawTabs();
  void DrawPostHints() const;
  void DrawCommandHints() const;
  void StepShotAnimation(uint32_t now);
  void LoadPictures();
};

inline FormGlobal<TVorn_CtrlBoat> CtrlBoat;
