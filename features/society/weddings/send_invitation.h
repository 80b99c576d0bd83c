// Sending wedding invitations: one recipient typed or picked from the friend list, or the whole
// friend list while invitation cards last. Each invitation uses one card.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "windows/items/pets/friend_search_pop.h"

class Twb_Button;
class Twb_Editor;

// The drop-down over the friend list; not colour-keyed.
class TVorn_InvitPop : public Tmev_SearchFriPop {
 public:
  explicit TVorn_InvitPop(std::vector<std::string> names);
};

class TVorn_SendInvitation : public Twb_Form {
 public:
  static constexpr uint16_t kCard = 40386;
  static constexpr size_t kNameBytes = 16;
  // The friend list sends at most one name past the cards, and never more than 51.
  static constexpr int32_t kMostNames = 50;

  TVorn_SendInvitation();
  ~TVorn_SendInvitation() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void SendToName();
  void SendToFriends();
  void EnterPressed();
  void DropDownClick();
  void PickFriend(int32_t entry);
  static int32_t CountCards();
  void CloseWindow();
  // The line "(从好友名单寄出)" lies under the point.
  bool OnFriendsLine(int32_t x, int32_t y) const;

  Twb_Editor* NameEditor = nullptr;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* DropDownButton = nullptr;
  int32_t FramePicture = -1;
  std::unique_ptr<TVorn_InvitPop> Pop;

 private:
  void Send(const std::string& entries);
  void ForgetPop();
};

inline FormGlobal<TVorn_SendInvitation> SendInvitationForm;

// The command panel's invitation command once a card is in the bag: made, registered, opened.
void OpenSendInvitation();
