#include "battle/war/dota_message.h"

#include <span>
#include <string_view>

#include "base/port.h"
#include "battle/war/dota_cases.h"
#include "net/msg_fields.h"

namespace {

constexpr uint8_t kDotaLastSub = 54;

// The name each sub-code's handler logs while it is not built; none for 0 and 1.
constexpr const char* kDotaCaseNames[kDotaLastSub + 1] = {nullptr,
                                                          nullptr,
                                                          "DotaHeroChosen",
                                                          "DotaHeroPlaces",
                                                          "DotaWarStart",
                                                          "DotaHeroSummaries",
                                                          "DotaEffectIcons",
                                                          "DotaHeroVitals",
                                                          "DotaLifeChanges",
                                                          "DotaInnerForces",
                                                          "DotaHeroValues",
                                                          "DotaHeroItems",
                                                          "DotaHeroValues",
                                                          "DotaHeroValues",
                                                          "DotaHeroValues",
                                                          "DotaHeroValues",
                                                          "DotaHeroValues",
                                                          "DotaHeroValues",
                                                          "DotaHeroValues",
                                                          "DotaMoveRanges",
                                                          "DotaActSpeeds",
                                                          "DotaSkillLevels",
                                                          "DotaWalks",
                                                          "DotaItemCheck",
                                                          "DotaSkillShow",
                                                          "DotaIgnored25",
                                                          "DotaItemPlace",
                                                          "DotaGroundItems",
                                                          "DotaItemPickedUp",
                                                          "DotaBattleFlag",
                                                          "DotaFighterLeaves",
                                                          "DotaMarkerSet",
                                                          "DotaMarkerCleared",
                                                          "DotaThrowShow",
                                                          "DotaFighterPlaced",
                                                          "DotaNpcJoins",
                                                          "DotaHeroesEnter",
                                                          "DotaHeroesReenter",
                                                          "DotaTowerLives",
                                                          "DotaMarkersReplaced",
                                                          "DotaOwnReady",
                                                          "DotaHeroLevels",
                                                          "DotaOwnReentry",
                                                          "DotaNpcEffectFlags",
                                                          "DotaMinimapMarks",
                                                          "DotaMissLabel",
                                                          "DotaRoster",
                                                          "DotaTableCleared",
                                                          "DotaOwnWatches",
                                                          "DotaShortcutEntry",
                                                          "DotaHeroValues",
                                                          "DotaHeroValues",
                                                          "DotaHeroValues",
                                                          "DotaHeroValues",
                                                          "DotaHeroValues"};

// Every file's list of handlers.
using DotaCaseList = std::span<const DotaCase> (*)();
constexpr DotaCaseList kDotaCaseLists[] = {DotaStartCases,    HeroMessageCases, HudUpdateCases,
                                           FieldMessageCases, JoiningCases,     PositionCases,
                                           WalkCases};

}  // namespace

const char* DotaCaseName(uint8_t sub) {
  return sub > kDotaLastSub ? nullptr : kDotaCaseNames[sub];
}

const DotaCase* FindDotaCase(uint8_t sub) {
  for (const DotaCaseList list : kDotaCaseLists)
    for (const DotaCase& entry : list())
      if (entry.sub == sub) return &entry;
  return nullptr;
}

void HandleDotaMessage(const std::string& payload) {
  if (payload.empty()) return;
  const auto sub = uint8_t(payload[0]);
  const char* name = DotaCaseName(sub);
  if (name == nullptr) return;
  MsgFieldReader body(std::string_view(payload).substr(1));
  if (const DotaCase* entry = FindDotaCase(sub)) return entry->run(body, sub);
  NotBuilt(name);
}
