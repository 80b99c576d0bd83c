// Message 185, 12 to 28, 30 and 45 to 47: teaching lists and texts, master and apprentice, the
// warning letters, practice records, school art levels and features, the poison resistances.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/master_cases.h"
#include "handlers/families/master_state.h"
#include "net/requests_masters.h"
#include "net/requests_services.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_form.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/battle_setup.h"
#include "world/scene/service_records.h"
#include "world/skills/kf_manager.h"

namespace {

// Limits in bytes, not characters, as handed to CutText.
constexpr size_t kMasterNameBytes = 16, kTeachNameBytes = 18, kTeachTextBytes = 100;
constexpr uint16_t kLastPlainArt = 9999;
constexpr uint8_t kTopSchoolArtStrength = 31;

bool StudyingFromMaster() {
  return CommandForm && CommandForm->StudyingFromMaster;
}
// ViewingTeachOffer is set by ApprenticeOffer, so the lists and texts that follow an offer are
// shown as that master's and do not overwrite the own teaching data.
bool ViewingOffer() {
  return CommandForm && (CommandForm->ViewingTeachOffer || CommandForm->MasterTeaching);
}

bool InSchool() {
  return wb_Role1 && wb_Role1->GetSchool() != 0;
}
// A missing faction manager reads as 0, which in ExpelledByMaster counts as the case that lowers
// skills, and in TeachingLists turns the strength filter off.
uint8_t SchoolFlag() {
  return FactionManager ? FactionManager->apprenticeFlag : 0;
}

TeachingData& Teaching() {
  return SkillData().Teaching;
}

// Answer 1 picks the first text and 5 the last; 0 or anything above 5 says nothing. The reference
// to an array of five makes the compiler refuse a table of another length.
void AnswerNotice(uint8_t answer, const char* const (&texts)[5]) {
  if (answer >= 1 && answer <= 5) Notice(texts[answer - 1]);
}

// [art:2][level:2] each, at most 65; a longer list keeps its first 65 and stops there. The study
// window and the apprentice view take them as offers, the master's own window as its entries.
// The whole list is read first, so that one cut short changes nothing.
void TeachingLists(FamilyBody& body) {
  struct Pair {
    uint16_t art, level;
  };
  std::vector<Pair> pairs;
  while (!body.AtEnd()) {
    const uint16_t art = body.Word();
    pairs.push_back({art, body.Word()});
  }
  TeachingData& teaching = Teaching();
  const bool studying = StudyingFromMaster();
  // Studying wins when both flags are up, so one message fills a single view.
  const bool viewing = !studying && ViewingOffer();
  const bool offered = studying || viewing;
  // A shorter list than the last must not leave that list's tail behind it.
  if (offered)
    teaching.offers.fill(TeachOffer{});
  else
    teaching.entries.fill(TeachEntry{});
  size_t filled = 0;
  for (const auto [art, level] : pairs) {
    uint8_t strength = 0;
    // Only for a student in a school whose flag is 1: an art above 9999 with a known strength over
    // 31 is left out. Art 10001 is dropped at strength 32 and kept at 31, and an art without a
    // known strength stays. A skipped art takes no slot, so the list closes up.
    if (studying && InSchool() && SchoolFlag() == 1 && art > kLastPlainArt &&
        teaching.OwnArtStrengthOf(art, strength) && strength > kTopSchoolArtStrength) {
      continue;
    }
    if (filled >= TeachingData::kEntries) throw RangeError("more than 65 teaching entries");
    const std::string name = CutText(Reach<SkillsPort>().GetKFName(art), kTeachNameBytes);
    if (offered) {
      teaching.offers[filled] = TeachOffer{art, level, name};
    } else {
      const TeachHalf half{art, level, name};
      // Both halves start out equal.
      teaching.entries[filled] = TeachEntry{half, half};
    }
    ++filled;
  }
  // The test above holds the count to at most 65, so the cast to a byte loses nothing.
  teaching.entryCount = uint8_t(filled);
  if (studying) {
    std::vector<TeachOffer> shown;
    for (const TeachOffer& offer : teaching.offers) {
      // Art 0 marks the end of the list, which works because the offers were cleared before being
      // filled.
      if (offer.art == 0) break;
      shown.push_back(offer);
    }
    Reach<SkillsPort>().OpenStudyWindow(shown, wb_Role1 ? wb_Role1->masterName : std::string());
    if (auto* sender = ServiceSender()) sender->SendFlag36(5, 2);
    return;
  }
  if (viewing) return Reach<SkillsPort>().SetOfferCount(teaching.entryCount);
  // Reached only for the master's own list, neither studied nor viewed.
  teaching.configured = 1;
  Reach<SkillsPort>().SetTeachingCount(teaching.entryCount);
}

void TeachingText(FamilyBody& body) {
  // A student's window takes no text, so the message is dropped.
  if (StudyingFromMaster()) return;
  const std::string text(body.Rest());
  // An offer's text is shown at full length and not stored; only the own introduction below is cut
  // to 100 bytes.
  if (ViewingOffer()) return Reach<SkillsPort>().ShowOfferText(text);
  TeachingData& teaching = Teaching();
  teaching.introduction = CutText(text, kTeachTextBytes);
  teaching.configured = 1;
}

// The answer goes to the remembered requester: 1 takes him as apprentice, 2 refuses.
void AnswerApprenticeRequest(bool confirmed, int32_t) {
  if (auto* sender = MasterSender())
    sender->SendDiscipleAnswer(MasterStates().requesterId, confirmed ? 1 : 2);
}

void ApprenticeRequest(FamilyBody& body) {
  MasterFamilyState& state = MasterStates();
  state.requesterId = body.Int();
  // The question needs the player's name, so it is asked only while he is held. The id is kept
  // first because AnswerApprenticeRequest takes it from the shared state, not from its own
  // argument.
  if (const Twb_Player* player = HeldPlayer(state.requesterId)) {
    state.requesterName = GetPlayerName(*player);
    if (OKCancelForm)
      OKCancelForm->Ask(state.requesterId, state.requesterName + "要拜你为师",
                        AnswerApprenticeRequest);
  }
}

void ApprenticeOffer(FamilyBody& body) {
  MasterFamilyState& state = MasterStates();
  // Raised whether or not the player is held, since the lists that follow depend on it and not on
  // the name.
  if (CommandForm) CommandForm->ViewingTeachOffer = true;
  state.requesterId = body.Int();
  if (const Twb_Player* player = HeldPlayer(state.requesterId))
    state.requesterName = GetPlayerName(*player);
}

// Four fifths of the level, to the nearest whole number (no level falls on a half).
uint16_t FourFifths(uint16_t level) {
  const uint32_t scaled = uint32_t(level) * 4;
  // The remainder is doubled and compared with 5 to round without fractions. Level 7 gives 28,
  // that is 5 with 3 left, and 6 > 5 rounds it up to 6. Level 8 gives 32, that is 6 with 2 left,
  // and stays 6.
  return uint16_t(scaled / 5 + (scaled % 5 * 2 > 5 ? 1 : 0));
}

void ExpelledByMaster() {
  Notice("你的师父已经把你开除了");
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  role.masterId = 0;
  role.masterName.clear();
  // The master is forgotten in either case; the levels drop only for a role in a school whose flag
  // is 0.
  if (!InSchool() || SchoolFlag() != 0) return;
  for (BasicSkill& skill : role.basicSkills) skill.level = FourFifths(skill.level);
  for (RoleSkill& skill : role.skills) skill.level = FourFifths(skill.level);
}

void WarningReceived(FamilyBody& body) {
  char text[96];
  std::snprintf(text, sizeof text, "你的师父寄警告函给你  目前你已经收到%u封警告函了",
                unsigned(body.Byte()));
  Notice(text);
}

// [art:2], then [condition:1][value:4] each into the first free condition record, else record 0.
void StoreConditionRecord(FamilyBody& body) {
  const uint16_t art = body.Word();
  auto& records = Teaching().conditions;
  TeachCondition* record = &records[0];
  for (TeachCondition& r : records) {
    // Art 0 marks a free record, so writing the art claims it before its values arrive.
    if (r.art != 0) continue;
    r.art = art;
    record = &r;
    break;
  }
  while (!body.AtEnd()) {
    const uint8_t slot = body.Byte();
    const int32_t value = body.Int();
    // The slot comes from the message and is checked before it indexes the values.
    if (slot >= record->values.size()) throw RangeError("condition " + std::to_string(slot));
    record->values[slot] = value;
  }
}

void MasterSet(FamilyBody& body) {
  const int32_t id = body.Int();
  // The name has no length of its own: it is whatever follows the id, cut to 16 bytes.
  const std::string name = CutText(body.Rest(), kMasterNameBytes);
  if (!wb_Role1) return;
  wb_Role1->masterId = id;
  wb_Role1->masterName = name;
  wb_Role1->masterNameSet = 0;
}

void Apprentices(FamilyBody& body) {
  if (!wb_Role1) return;
  auto& disciples = wb_Role1->disciples;
  // Cleared first, so that a shorter list leaves no former apprentices behind.
  disciples.fill(Disciple{});
  size_t n = 0;
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const std::string name = body.TextL1();
    // Tested before the write; the entries already stored stay when it throws.
    if (n >= disciples.size()) throw RangeError("more than 100 apprentices");
    disciples[n++] = {id, CutText(name, kMasterNameBytes)};
  }
}

// [art:2][strength:1] each: the strengths of the master's self-created arts.
void OwnArtStrengths(FamilyBody& body) {
  auto& arts = Teaching().ownArtStrengths;
  size_t n = 0;
  while (!body.AtEnd()) {
    const uint16_t art = body.Word();
    const uint8_t strength = body.Byte();
    if (n >= arts.size()) throw RangeError("more than 16 art strengths");
    arts[n++] = {art, strength};
  }
}

void SchoolFeatures(FamilyBody& body) {
  MasterFamilyState& state = MasterStates();
  // Stops at the end of the array or of the body, whichever comes first. Features not sent keep
  // their former values and surplus bytes are not read.
  for (size_t j = 0; j < state.schoolFeatures.size() && !body.AtEnd(); ++j) {
    // Sent with 100 added so that negatives fit in a byte: 90 gives -10 and 130 gives 30.
    state.schoolFeatures[j] = int8_t(int32_t(body.Byte()) - 100);
  }
  state.featuresReceived = true;
}

void StudyState(FamilyBody& body) {
  // Read into locals because C++ leaves the order of evaluating call arguments open; reading
  // inside the snprintf call could swap the fields.
  const uint16_t a = body.Word(), b = body.Word();
  const int32_t c = body.Int();
  const uint16_t d = body.Word(), e = body.Word();
  char text[96];
  // The window takes one text with a mark after each field, the last included: 1, 2, -3, 4, 5
  // becomes 1@2@-3@4@5@. The longest result is 36 characters, well within the buffer.
  std::snprintf(text, sizeof text, "%u@%u@%d@%u@%u@", unsigned(a), unsigned(b), int(c), unsigned(d),
                unsigned(e));
  Reach<SkillsPort>().LoadTeachList(text);
}

// [level:1][state:1]: state 1 starts a resistance, 2 ends it.
void PoisonResistance(FamilyBody& body) {
  const uint8_t level = body.Byte(), state = body.Byte();
  if (!wb_Role1) return;
  RoleFamilyValues& values = wb_Role1->family;
  // Level 0 is ordinary poison; any other level is item poison, kept in its own text so that both
  // can run together.
  std::string& text = level == 0 ? values.antiPoisonText : values.antiItemPoisonText;
  if (state == 1) {
    // An empty text means the resistance is off, so the notice comes only when it turns on. A
    // repeated start, perhaps with another level, just rewrites the text.
    if (text.empty()) Notice(level == 0 ? "抗一般毒药效状态" : "抗物品毒药效状态");
    text = level == 0 ? std::string("抗一般毒") : "抗" + std::to_string(level) + "等级物品毒";
  } else if (state == 2) {
    // Ending a resistance that is not running is silent for the same reason.
    if (!text.empty()) Notice(level == 0 ? "抗一般毒药效结束" : "抗物品毒药效结束");
    text.clear();
  }
}

void ServerListAsked(FamilyBody& body) {
  // The reply does not say which question it answers, so the pending chat command decides: 111 is
  // shown under sub-code 46 and 112 under 47. With another command pending the list is dropped.
  const int32_t pending = Reach<ChatPort>().PendingCommand();
  if (pending == 111) Reach<ChatPort>().ShowServerList(185, 46, std::string(body.Rest()));
  if (pending == 112) Reach<ChatPort>().ShowServerList(185, 47, std::string(body.Rest()));
}

void ApprenticeRemoved(FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t result = body.Byte();
  const Twb_Player* player = HeldPlayer(id);
  // The name is empty when the player is not held; the notice still appears, without it.
  const std::string name = player ? GetPlayerName(*player) : std::string();
  if (result == 1) Notice("开除" + name + "成功");
  if (result == 2) Notice("开除失败");
  if (result == 3) Notice(name + "不是见习生");
}

// In the three tables below the position is the server's answer minus 1, so their order must not
// change.
constexpr const char* kAsApprentice[5] = {"对方愿意收你为徒", "对方不愿意收你为徒",
                                          "对方师徒关系未打开 不能收徒", "对方尚未达到收徒资格",
                                          "对方已经达到收徒上限"};
constexpr const char* kAsMaster[5] = {"对方愿意拜你为师", "对方不愿意拜你为师",
                                      "对方师徒关系未打开 不能拜师", "对方已经有门派或师承",
                                      "你已经达到收徒上限"};
constexpr const char* kWarningSent[5] = {
    "寄发警告函成功", "你今天已经寄过警告函给该徒弟了,寄发警告函失败",
    "你今天已经寄过3封警告函了,寄发警告函失败", "你已经寄过3封警告函给该徒弟 寄发警告函失败",
    "对方物品已满 寄发警告函失败"};

}  // namespace

MasterFamilyState& MasterStates() {
  // Created on first use, so callers can rely on the reference without testing the holder.
  if (!MasterStateHolder) MasterStateHolder.Create();
  return *MasterStateHolder;
}

void RunMasterCase(uint8_t sub, FamilyBody& body) {
  // A sub-code without a case is ignored. The cases without fields, such as 19, 22 and 23, do not
  // touch the body.
  switch (sub) {
    case 12:
      return TeachingLists(body);
    case 13:
      return AnswerNotice(body.Byte(), kAsApprentice);
    case 14:
      return AnswerNotice(body.Byte(), kAsMaster);
    case 15:
      return TeachingText(body);
    case 16:
      return ApprenticeRequest(body);
    case 17:
      return ApprenticeOffer(body);
    case 18: {
      // Results other than 1 and 2 show nothing.
      const uint8_t result = body.Byte();
      if (result == 1) Notice("开除徒弟成功");
      if (result == 2) Notice("寄给该徒弟的警告函未达3封,开除徒弟失败");
      return;
    }
    case 19:
      return ExpelledByMaster();
    case 20:
      return AnswerNotice(body.Byte(), kWarningSent);
    case 21:
      return WarningReceived(body);
    case 22:
      return Notice("取消警告函成功");
    case 23:
      return Notice("你的师父寄取消警告函给你");
    case 24:
      return StoreConditionRecord(body);
    case 25:
      return MasterSet(body);
    case 26:
      return Apprentices(body);
    case 27:
      return OwnArtStrengths(body);
    case 28:
      return SchoolFeatures(body);
    case 30:
      return StudyState(body);
    case 45:
      return PoisonResistance(body);
    case 46:
      return ServerListAsked(body);
    case 47:
      return ApprenticeRemoved(body);
    default:
      return;
  }
}
