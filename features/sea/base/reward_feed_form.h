// The sea headquarters' feeding reward window (TZUL_RewardFeedForm): the organisation's leader
// sets the reward members receive per unit of feeding of the sacred beast, 1 to 10000.
#pragma once

#include <string_view>

#include "features/events/holy_beast.h"
#include "ui/form_global.h"

class TZUL_RewardFeedForm final : public TInputEditForm {
 public:
  void Confirm() override;
  void Close() override;
  void ShowForm() { FocusEditor(); }
  static bool IsAllDigits(std::string_view text);
};

inline FormGlobal<TZUL_RewardFeedForm> RewardFeedForm;

// The headquarters menu's fourth entry for the leader: made, registered and shown when missing.
void OpenRewardFeed();
