/*
 * Fills and answers the command panel's own lists, using the values attached to each line to learn
 * what a click means. A click is checked against those values, may raise a question or a number
 * prompt, and the continuation checks again before it sends. The continuations hold the list by
 * reference, so the form must outlive the open prompt. The prompt's editor is shared, so its
 * length limit is changed for the quantity and restored afterwards.
 */
#include "windows/chat/lists/panel_lists.h"

#include <string>

#include "net/msg_sender.h"
#include "net/requests_facilities.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/flash_pic.h"
#include "world/role/own_role_id.h"

namespace {

constexpr int32_t kRemoveDigits = 3, kRemovePromptLength = 16;
constexpr uint8_t kRemoveCode = 0x31, kRemoveSub = 0x5D;
constexpr uint16_t kInfoTitleColour = 0x07FF, kInfoHeaderColour = 0xFFE0, kInfoLineColour = 0xFFFF;

template <class T>
const T* AttachedTo(const std::vector<T>& values, int32_t line) {
  return line >= 1 && size_t(line) <= values.size() ? &values[size_t(line) - 1] : nullptr;
}

void SetPromptLength(int32_t length) {
  if (TextInputForm && TextInputForm->TextEditor) TextInputForm->TextEditor->SetMaxLength(length);
}

// The own man's drawer that shows the picture; null once it shows no more.
const TSingleFlashPicDraw* ShowingShadow(uint32_t id) {
  const Twb_Man* own = GetOwnMan();
  // Id 0 marks an unused entry of LineIds and so never matches a drawer.
  if (!own || id == 0) return nullptr;
  for (const TSingleFlashPicDraw& drawer : own->flashDrawers) {
    if (drawer.IsActive() && uint32_t(drawer.GetId()) == id) return &drawer;
  }
  return nullptr;
}

}  // namespace

void LayInfoList(TVorn_Form& list, const InfoListLook& look) {
  list.SetBounds(290, 85, look.width, 300);
  list.BackPictureName = look.picture;
  list.Title = look.title;
  list.LargeTitle = true;
  list.TitleColor = kInfoTitleColour;
  list.Subtitle = look.header;
  list.SubtitleColor = kInfoHeaderColour;
  list.SubtitleLeft = look.headerLeft;
  list.LineColor = kInfoLineColour;
  list.LineLeft = look.lineLeft;
}

void ChooseSectToMerge(TVorn_Form& list, int32_t line) {
  const int32_t* leader = AttachedTo(list.Values, line);
  if (!leader) return;
  if (*leader == OwnRoleId()) return Reach<ChatPort>().AddNotice("别闹了！", 0);
  if (MsgSender) FacilitySender()->SendSectMergeInvite(*leader);
}

void SectMergeAnswered(bool confirmed) {
  if (MsgSender) FacilitySender()->SendSectMergeAnswer(confirmed ? 1 : 2);
}

// First step of throwing items away: checks the line and asks for a quantity, which
// RemoveQuantityEntered receives. Values2 is only tested here, so that no question is asked about
// a line without an item id.
void ChooseItemToRemove(TVorn_Form& list, int32_t line) {
  const int32_t* held = AttachedTo(list.Values, line);
  const std::string* name = AttachedTo(list.Texts2, line);
  if (!held || !name || !AttachedTo(list.Values2, line)) return;
  // One piece must stay, so holding 5 allows 1 to 4 and holding 1 allows nothing.
  if (*held <= 1) return Reach<ChatPort>().AddNotice("身上物品数量不可小于1", 0);
  if (!TextInputForm) return;
  // The prompt hands back only the quantity, so the line waits in Context.
  list.Context = uint32_t(line);
  TextInputForm->AskNumber(
      "确定选择「" + *name + "」？    请输入数量 1.." + std::to_string(*held - 1), 0,
      [&list](bool confirmed, int32_t quantity) {
        RemoveQuantityEntered(list, confirmed, quantity);
      });
  SetPromptLength(kRemoveDigits);
}

void RemoveQuantityEntered(TVorn_Form& list, bool confirmed, int32_t quantity) {
  // Comes before the test of the answer, so that cancelling restores the length as well.
  SetPromptLength(kRemovePromptLength);
  if (!confirmed) return;
  const int32_t line = int32_t(list.Context);
  // Looked up again because the attached values may have changed while the prompt was open.
  const int32_t* held = AttachedTo(list.Values, line);
  const int32_t* item = AttachedTo(list.Values2, line);
  if (!held || !item) return;
  if (quantity <= 0 || quantity > *held - 1)
    return Reach<ChatPort>().AddNotice("请输入正确数量", 0);
  // Item and quantity follow the two codes as 16-bit numbers, low byte first: a quantity of 300
  // goes out as 0x2C, 0x01.
  const std::string request{char(kRemoveCode),     char(kRemoveSub),
                            char(*item & 0xFF),    char(*item >> 8 & 0xFF),
                            char(quantity & 0xFF), char(quantity >> 8 & 0xFF)};
  if (MsgSender) MsgSender->SendRaw(request);
  // With the attached values gone, a further click on the old lines finds nothing and asks
  // nothing, so a stale count cannot be used twice.
  list.Texts2.clear();
  list.Values.clear();
  list.Values2.clear();
  list.Values3.clear();
}

void ShowLightShadowList(TVorn_Form& list) {
  LayInfoList(list, {260, "add010", "显示光影信息", "光影名称", 64, 15});
  list.OnChoose = [&list](int32_t line) { ChooseLightShadow(list, line); };
  FillLightShadowList(list);
  list.ShowForm(2);
}

void FillLightShadowList(TVorn_Form& list) {
  list.ClearLines();
  // Zeroed so that ids from an earlier, longer filling cannot answer for lines that no longer
  // exist.
  list.LineIds.fill(0);
  const Twb_Man* own = GetOwnMan();
  if (!own) return;
  size_t n = 0;
  for (const TSingleFlashPicDraw& drawer : own->flashDrawers) {
    const TSingleFlashPicMem* set = drawer.GetPicture();
    // Skipped drawers take no line and do not advance n, which keeps LineIds[n] in step with line
    // n + 1. Pictures beyond the size of LineIds are left out.
    if (!drawer.IsActive() || !set || !set->record || n >= list.LineIds.size()) continue;
    list.AddLine(set->record->displayName + "  " + drawer.RemainingTimeText());
    list.LineIds[n++] = uint32_t(set->record->id);
  }
}

void ChooseLightShadow(TVorn_Form& list, int32_t line) {
  if (line < 1 || size_t(line) > list.LineIds.size()) return;
  const uint32_t id = list.LineIds[size_t(line) - 1];
  // The picture may have run out since the list was filled, so it is searched again by id; one
  // that has ended raises no question.
  const TSingleFlashPicDraw* drawer = ShowingShadow(id);
  if (!drawer || !OKCancelForm) return;
  const std::string question = "是否要删除光影[" + drawer->GetPicture()->record->displayName + "]";
  // The id travels as the question's tag and comes back to the continuation, so later changes to
  // LineIds do not matter.
  OKCancelForm->Ask(int32_t(id), question, [&list](bool confirmed, int32_t tag) {
    DeleteLightShadowConfirmed(list, confirmed, tag);
  });
}

void DeleteLightShadowConfirmed(TVorn_Form& list, bool confirmed, int32_t id) {
  if (!confirmed) return;
  SendFlashPicEnd(id);
  list.CloseList();
}
