/*
 * Builds the globals that the option procedures work on, and hands out the recorded notices'
 * texts, emptying the record so that each call covers only what came since the last.
 */
#include "windows/tests/list_procedure_fixture.h"

#include <memory>

#include "net/msg_sender.h"
#include "windows/tests/list_notice_link.h"

void ListProcedureTest::SetUp() {
  KitTest::SetUp();
  list_ = &SelectionList.Create();
  OKCancelForm.Create();
  TextInputForm.Create();
  Commute.Create();
  MsgSender.Create();
  notices_ = &GameLink.Adopt(std::make_unique<ListNoticeLink>());
}

std::vector<std::string> ListProcedureTest::TakeNotices() {
  std::vector<std::string> texts;
  for (const auto& [text, colour] : notices_->notices) texts.push_back(text);
  notices_->notices.clear();
  return texts;
}
