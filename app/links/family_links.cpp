// What the family handlers reach above them: the command panel's values and answer procedures,
// the coin exchange list, the selection list and the server's lists, the own role's timed
// effects, the safe-trade switch and the inventory window's pouch layout.
#include "app/links/family_links.h"

#include <memory>

#include "app/game_set.h"
#include "app/links/table_links.h"
#include "handlers/core/seams/item_seams.h"
#include "handlers/core/seams/trade_seams.h"
#include "handlers/families/family_seams.h"
#include "windows/chat/commands/coin_exchange.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/scene/effects/effect_manager.h"

namespace {

class ShellCommandPanel : public CommandPanelSeam {
 public:
  void SetSparState(uint8_t state) override { Panel().sparState = state; }
  uint8_t SparState() const override { return Panel().sparState; }
  void ShowCoinExchangeList() override { ::ShowCoinExchangeList(); }
  void CloseSelectionList() override {
    if (SelectionList) SelectionList->CloseList();
  }
  bool SelectionListVisible() const override { return SelectionList && SelectionList->Visible; }
  uint32_t SelectionListTag() const override { return SelectionList ? SelectionList->Context : 0; }

  void AnswerDuelChallenge(bool confirmed, int32_t id) override {
    ::AnswerDuelChallenge(confirmed, id);
  }
  void AnswerPartyInvitation(bool confirmed, int32_t id) override {
    ::AnswerPartyInvitation(confirmed, id);
  }
  void AnswerOrgDiplomacy(bool confirmed, int32_t kind) override {
    ::AnswerOrgDiplomacy(confirmed, kind);
  }
  void AnswerDivorceRequest(bool confirmed, int32_t id) override {
    ::AnswerDivorceRequest(confirmed, id);
  }
  void AnswerDieForLove(bool confirmed) override { ::AnswerDieForLove(confirmed); }

  std::string EvaluatedName() const override {
    return CommandForm ? CommandForm->EvaluatedName : "";
  }
  void SetDiplomacyPartner(const std::string& name) override { Panel().diplomacyPartner = name; }
  uint8_t OrgWarRequest() const override { return Panel().orgWarRequest; }
  void SetOrgWarRequest(uint8_t state) override { Panel().orgWarRequest = state; }
  bool OwnWeddingBooked() const override { return Panel().ownWeddingBooked; }
  uint8_t SectManageFlag() const override { return Panel().sectManage; }
};

class ShellTimedEffects : public TimedEffectSeam {
 public:
  // The server's started effects carry no parameters of their own; its three values are the
  // extra ones.
  void AddEffect(int32_t id, int64_t remainingMs, int32_t a, int32_t b, int32_t c) override {
    if (EffectManager) EffectManager->Start(id, 0, remainingMs, 0, 0, {a, b, c});
  }
  void EndEffect(int32_t id) override {
    if (EffectManager) EffectManager->Stop(id);
  }
  void SetRestrictionFlags(uint8_t kind, uint32_t flags) override {
    if (EffectManager) EffectManager->SetRoleEffectBits(kind, flags);
  }
};

// The per-role safe-trade switch (option 8); the trade itself waits for its subsystem.
class ShellPlayerTrade : public PlayerTradeSeam {
 public:
  bool SafeTradeOn() const override { return GameSet && GameSet->Options[kSafeTradeOption] != 0; }

 private:
  static constexpr size_t kSafeTradeOption = 8;
};

}  // namespace

void InstallFamilyLinks() {
  InstallTableLinks();
  CommandPanelLink.Adopt(std::make_unique<ShellCommandPanel>());
  TimedEffectLink.Adopt(std::make_unique<ShellTimedEffects>());
  PlayerTradeLink.Adopt(std::make_unique<ShellPlayerTrade>());
}
