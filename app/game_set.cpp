/*
 * Gives a role's settings their default values and passes them on to the sound, the chat windows
 * and the server. SetDefaults fills the arrays and also acts on the live game through SetMusic,
 * SetSound, ShowShortcutSlots and ShowTalkChannel, but reports nothing to the server; that takes a
 * call of SendSettings. The rest answers questions about items, from fixed ranges, the item table
 * and the material filter.
 */
#include "app/game_set.h"

#include <cstdio>

#include "app/control_bar_settings.h"
#include "app/game_set_tables.h"
#include "base/item_numbers.h"
#include "base/item_table.h"
#include "gfx/sound_form.h"
#include "gfx/wb_file.h"
#include "net/msg_sender.h"
#include "platform/files.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr std::array<int16_t, 8> kDefaultPage1 = {1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010};
constexpr std::array<int16_t, 3> kDefaultPage2 = {3002, 2000, 2007};
constexpr std::array<uint16_t, 9> kDefaultColours = {0x07FE, 0x07D2, 0x07E0, 0x9FE0, 0xFE04,
                                                     0xF01F, 0xF800, 0xFFE0, 0xF816};
// Option 21 is absent, so ResumeAfterLoss is false by default.
constexpr int kOptionsOnByDefault[] = {1,  2,  3,  4,  7,  8,  9,  11, 12, 13, 14,
                                       15, 16, 17, 18, 20, 22, 27, 29, 31, 32};
constexpr uint8_t kDefaultTalkChannel = 2;
constexpr uint16_t kBeltBagItem = 40943;

// Every flag byte of a group with the item number it stands for.
template <class Visit>
void ForEachMaterial(Visit visit) {
  for (const MaterialGroup& group : kMaterialGroups) {
    // The byte runs on across a group's ranges: with firstByte 10 and ranges 100-102 and 200-201,
    // item 200 has byte 13. Reordering ranges would attach existing flags to other items.
    int32_t byte = group.firstByte;
    for (const IdRange& range : group.items) {
      for (int32_t item = range.first; item <= range.last; ++item) {
        visit(group.filterB, byte++, uint16_t(item));
      }
    }
  }
}

}  // namespace

Twb_GameSet::Twb_GameSet() {
  // The member's own initializer gives zeros, which do not count as empty because kEmptySlot is
  // -1.
  for (auto& page : Pages) page.fill(kEmptySlot);
}

std::string GameSetFileName(int32_t roleId) {
  // Role 123 gives the name gn30000000123.prl.
  return PerRoleFileName("gn3%.10d.prl", roleId);
}

void Twb_GameSet::SetDefaults() {
  SetMusic(false);
  SetSound(false);
  ChannelsA.fill(1);
  ChannelsB.fill(1);
  for (size_t i = 0; i < kChannelWindowOrder.size(); ++i) {
    const uint8_t channel = kChannelWindowOrder[i];
    // The two arrays are indexed differently: channel 8 is ChannelsA[7], but in ChannelsB it
    // stands at its position in the window order.
    if (channel == 8 || channel == 10) ChannelsA[channel - 1] = ChannelsB[i] = 0;
  }
  // Clearing all pages first leaves page 2 with three shortcuts and five empty slots, and nothing
  // from earlier settings.
  for (auto& page : Pages) page.fill(kEmptySlot);
  Pages[0] = kDefaultPage1;
  std::copy(kDefaultPage2.begin(), kDefaultPage2.end(), Pages[1].begin());
  ShowShortcutSlots(kDefaultPage1);
  Options.fill(0);
  for (int option : kOptionsOnByDefault) Options[size_t(option)] = 1;
  FurtherSwitch = 1;
  ShowTalkChannel(kDefaultTalkChannel, TalkChannelCaption(kDefaultTalkChannel));
  TalkCycle.fill(1);
  Colours.fill(0);
  std::copy(kDefaultColours.begin(), kDefaultColours.end(), Colours.begin());
}

std::string Twb_GameSet::OptionPairs(const std::array<uint8_t, kOptionCount + 1>& options) {
  std::string pairs;
  for (const ReportedOption& reported : kReportedOptions) {
    bool on = options[reported.option] != 0;
    // Option 22 is on by default and so goes out as 2, not 1.
    if (reported.option == kInvertedReportOption) on = !on;
    pairs += char(reported.code);
    pairs += char(on ? 1 : 2);
  }
  return pairs;
}

void Twb_GameSet::SendSettings() {
  if (!MsgSender) return;
  std::string channels;
  for (int channel = 1; channel <= kChannelCount; ++channel) {
    // The server decides channel 9 itself.
    const uint8_t value = channel == 9 ? 2 : ChannelsA[size_t(channel - 1)] != 0 ? 1 : 0;
    channels += char(channel);
    channels += char(value);
  }
  MsgSender->SendChannelSettings(channels);
  MsgSender->SendSpecialSettings(OptionPairs(Options));
}

void Twb_GameSet::SetMusic(bool on) {
  MusicOn = on ? 1 : 0;
  // ToggleMusic is called just when the form's state differs, since a second flip would undo the
  // first. The name below goes to PlayMusic even when on is false.
  if (SoundForm && SoundForm->MusicOn() != on) SoundForm->ToggleMusic();
  const std::string name = OwnMusicOn
                               ? OwnMusicName
                               : SceneMusicName(SceneCtrl ? uint8_t(SceneCtrl->GetMusicKind()) : 0);
  if (!name.empty()) PlayMusic(name);
}

void Twb_GameSet::SetSound(bool on) {
  SoundOn = on ? 1 : 0;
  if (SoundForm && SoundForm->EffectsOn() != on) SoundForm->ToggleEffects();
}

void Twb_GameSet::RebuildKeptMaterials() {
  KeptMaterials.clear();
  ForEachMaterial([this](bool filterB, int32_t byte, uint16_t item) {
    const uint8_t flag = filterB ? FilterB[size_t(byte)] : FilterA[size_t(byte)];
    // A zero flag means kept, so cleared filters list every material. Later filter changes do not
    // show in KeptMaterials until this runs again.
    if (flag == 0) KeptMaterials.push_back(item);
  });
}

bool Twb_GameSet::IsStrongBoxItem(uint8_t checkKinds, uint16_t item) const {
  if (InRanges(kStrongBoxItems, item)) return true;
  if (item == kBeltBagItem && wb_Role1 && wb_Role1->HasPocketItems()) {
    Reach<ChatPort>().AddNotice("请先卸下霹雳腰包上的东西", 0);
    return true;
  }
  if (checkKinds == 0) return false;
  uint16_t index = 0;
  const uint8_t kind = GetItemDef(item, index).Kind();
  // Kinds 4, 5 and 8 to 12 give true, 6 and 7 do not; an index of 0 gives false whatever the kind.
  return index != 0 && (kind == 4 || kind == 5 || (kind >= 8 && kind <= 12));
}

void Twb_GameSet::ListQuickBuyItems(std::vector<uint16_t>& list) const {
  if (!ItemTable) return;
  // Slot 0 is left out. A second call on the same list repeats the items, as nothing is cleared
  // here.
  for (uint16_t index = 1; index <= ItemTable->ItemCount(); ++index) {
    const ItemDef& item = ItemTable->Slot(index);
    if ((item.Kind() == 1 || item.Kind() == 2) && InRanges(kQuickBuyItems, item.Id())) {
      list.push_back(item.Id());
    }
  }
}
