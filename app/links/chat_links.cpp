#include "app/links/chat_links.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/game_set.h"
#include "app/game_set_tables.h"
#include "app/stage_ctrl.h"
#include "handlers/core/login_state.h"
#include "handlers/core/name_checks.h"
#include "handlers/families/family_state.h"
#include "net/game_link.h"
#include "windows/chat/chat_link.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/commands/command_tables.h"
#include "windows/chat/name_pop.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talker_windows.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The options of the per-role settings that the chat reads.
constexpr size_t kSystemMessagesOption = 27;
constexpr size_t kWhisperChannel = 3;

// Chat colour slots 0..5 are the settings' colours 1..6, slots 6 and 7 its colours 8 and 9.
size_t ColourIndex(int32_t slot) {
  return size_t(slot < 6 ? slot : slot + 1);
}

class ShellChatLink : public ChatGameLink {
 public:
  ChatRole OwnRoleState() const override {
    ChatRole role;
    if (wb_Role1) {
      const Twb_Role& own = *wb_Role1;
      role.name = own.GetName();
      role.privileged = GmSwitch != 0;
      const std::pair<size_t, int64_t> values[] = {
          {21, own.jingMax},     {22, own.jing},      {23, own.qiMax},      {24, own.qi},
          {25, own.shenMax},     {26, own.shen},      {27, own.innerForce}, {28, own.innerForceMax},
          {40, own.studyPoints}, {43, own.combatExp}, {52, own.satiety},    {54, own.hydration},
          {60, own.money},       {69, own.morality}};
      for (const auto& [code, value] : values) role.attributes[code] = value;
      for (size_t state = 1; state < role.states.size(); ++state) {
        role.states[state] = uint16_t(own.conditions[state]);
      }
      role.pregnancy = own.pregnantSince != 0 ? 1 : 0;
      role.totalCombatExp = LoginState ? LoginState->TotalCombatExp(own.combatExp) : own.combatExp;
      role.waterExempt = own.freeWater != 0 || own.freeFoodWater != 0;
      role.sect = own.GetSchool();
      role.organisation = own.GetOrgId();
      role.orgRank = own.GetOrgRank();
      role.vehicle = own.FGetOnCartID;
    }
    // The name the login answer gave the role, until the own man's player record holds it.
    if (role.name.empty() && LoginState) role.name = LoginState->roleName;
    return role;
  }
  bool HasItem(uint16_t item) const override { return wb_Role1 && wb_Role1->HasItem(item, 0, 1); }
  // Only in the ride view does the talk stay inside the vehicle.
  std::string PassengerList() const override {
    return CartManager && CartManager->RidingFlag ? CartManager->GetPassengerList() : std::string();
  }
  void ShowOwnTalkBubble(const std::string& text) override {
    if (Twb_Man* own = GetOwnMan()) own->SetTalkBubble(text);
  }
  void SpendWater(int32_t amount) override {
    if (wb_Role1) wb_Role1->hydration = uint8_t(std::max(0, wb_Role1->hydration - amount));
  }

  bool ShowSystemMessages() const override {
    return !GameSet || GameSet->Options[kSystemMessagesOption] != 0;
  }
  uint16_t ChannelColour(int32_t slot) const override {
    if (!GameSet || slot < 0 || slot > 7) return ChatGameLink::ChannelColour(slot);
    return GameSet->Colours[ColourIndex(slot)];
  }
  void SetChannelColour(int32_t slot, uint16_t colour) override {
    if (GameSet && slot >= 0 && slot <= 7) GameSet->Colours[ColourIndex(slot)] = colour;
  }
  RoleContacts Contacts() override {
    if (!GameSet) return {};
    return {&GameSet->BlockedIds, &GameSet->FriendNames, &GameSet->FriendMarks,
            &GameSet->FriendNumbers};
  }
  std::array<uint8_t, 13> ChannelFlags() const override {
    if (!GameSet) return ChatGameLink::ChannelFlags();
    std::array<uint8_t, 13> flags;
    std::copy(GameSet->ChannelsA.begin(), GameSet->ChannelsA.end(), flags.begin());
    return flags;
  }
  // Both stored forms: by channel, and in the channel window's order.
  void StoreChannelFlags(const std::array<uint8_t, 13>& flags) override {
    if (!GameSet) return;
    std::copy(flags.begin(), flags.end(), GameSet->ChannelsA.begin());
    for (size_t place = 0; place < kChannelWindowOrder.size(); ++place)
      GameSet->ChannelsB[place] = flags[size_t(kChannelWindowOrder[place] - 1)];
  }
  std::array<uint8_t, 8> HotKeyFlags() const override {
    if (!GameSet) return ChatGameLink::HotKeyFlags();
    std::array<uint8_t, 8> flags;
    std::copy_n(GameSet->TalkCycle.begin(), flags.size(), flags.begin());
    return flags;
  }
  void StoreHotKeyFlags(const std::array<uint8_t, 8>& flags) override {
    if (GameSet) std::copy(flags.begin(), flags.end(), GameSet->TalkCycle.begin());
  }
  bool WhisperOpen() const override { return ChatChannelOn(kWhisperChannel); }

  bool HasDirtyWord(std::string_view text) const override { return ::HasDirtyWord(text); }
  std::string MaskDirtyWords(const std::string& text, const std::string& upper) const override {
    return ::MaskDirtyWords(text, upper);
  }
  void TalkWorld(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkWorld(text);
  }
  void TalkChannel2(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkChannel2(text);
  }
  void TalkSect(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkSect(text);
  }
  void TalkOrganisation(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkOrganisation(text);
  }
  void TalkParty(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkParty(text);
  }
  void TalkPrivate(int32_t id, const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkPrivate(id, text);
  }
  void TalkSpecial(const std::string& text) override {
    if (StageCtrl) StageCtrl->TalkSpecial(text);
  }
  void SendTalkToIds(const std::vector<int32_t>& ids, const std::string& text) override {
    if (StageCtrl) StageCtrl->SendTalkToIds(ids, text);
  }

  // The command panel's icons by page (group 8 being page 6) and its hints by stored number.
  int32_t CommandIcon(int32_t group, int32_t index) const override {
    return CommandForm ? CommandForm->GetIconPicture(group, index) : -1;
  }
  std::string CommandName(int32_t number) const override {
    if (!CommandForm || number < 0) return {};
    return CommandForm->GetHintText(CommandPageOfDigit(number / 1000), number % 1000);
  }
  void RunCommand(int32_t number) override {
    if (CommandForm) CommandForm->ButtonClicked(number);
  }
  void OpenNamePopup(int32_t x, int32_t y) override { OpenNamePop(x, y); }

  // The own spar request waits for the answer the events family reports.
  void SetSparWaiting() override { FamilyStates().sparWait = true; }
  SparParty Party() const override {
    SparParty party;
    if (!PlayerManager || !PartyManager) return party;
    const int32_t ownId = Link().OwnMan().id;
    const Twb_Player* own = PlayerManager->GetPlayer(PlayerManager->GetIndexById(ownId));
    if (!own || own->partyId == 0) return party;
    const Twb_Party* group =
        PartyManager->GetParty(PartyManager->GetIndexById(uint16_t(own->partyId)));
    party.inParty = true;
    if (!group) return party;
    party.leader = group->leader && group->leader->id == ownId;
    party.memberCount = group->memberCount;
    return party;
  }
  bool IsMerchantInView(int32_t playerId) const override {
    const Twb_Man* man = ManManager ? ManManager->GetManById(playerId) : nullptr;
    if (!man) return false;
    const uint8_t kind = man->GetRoleKind();
    return (kind >= 11 && kind <= 18) || (kind >= 138 && kind <= 145);
  }

  // The own position is shown on the region map the current map lies in.
  std::array<int32_t, 2> CoordinateOffsets() const override {
    if (!SceneCtrl) return {};
    return {SceneCtrl->mapAnchorX, SceneCtrl->mapAnchorY};
  }
  GameCalendarPoint Calendar() const override {
    if (!SceneCtrl) return {};
    const Twb_SceneCtrl& scene = *SceneCtrl;
    return {scene.gameYear, scene.gameMonth, scene.gameDay, scene.gameHour, scene.gameEighth};
  }
};

}  // namespace

void InstallChatLink() {
  ChatLink.Adopt(std::make_unique<ShellChatLink>());
}

void KeepAnnouncedLinks(const ItemLinkSet& links) {
  if (NoteForm) NoteForm->AnnouncedLinks = links;
}

bool IsRefusedTalker(int32_t id) {
  if (!GameSet) return false;
  const std::vector<std::string>& refused = GameSet->BlockedIds;
  return std::find(refused.begin(), refused.end(), std::to_string(id)) != refused.end();
}

bool ChatChannelOn(int32_t channel) {
  if (!GameSet || channel < 1 || channel > Twb_GameSet::kChannelCount) return true;
  return GameSet->ChannelsA[size_t(channel - 1)] != 0;
}

void RememberWhisperer(int32_t id, const std::string& name) {
  if (TalkerPop) TalkerPop->AddRecentTalker(id, name);
}
