// The game around the selection list's option procedures for their tests: the shared list, the
// question and prompt boxes, a connection that keeps the requests and a link that keeps the
// notices.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"

struct ListNoticeLink : public SkillsPort {
  void AddNotice(const std::string& text, int32_t colour) { notices.emplace_back(text, colour); }
  bool StudyWindowOpen() const override { return studyWindow; }
  std::vector<std::pair<std::string, int32_t>> notices;
  bool studyWindow = false;
};

class ListProcedureTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    list_ = &SelectionList.Create();
    OKCancelForm.Create();
    TextInputForm.Create();
    Commute.Create();
    MsgSender.Create();
    notices_ = &LayerAnswer<SkillsPort>(std::make_unique<ListNoticeLink>());
    RelayNotices(*notices_);
  }

  std::vector<std::string> Sent() const {
    return {Commute->normalQueue.begin(), Commute->normalQueue.end()};
  }
  std::vector<std::string> TakeSent() {
    std::vector<std::string> sent = Sent();
    Commute->normalQueue.clear();
    return sent;
  }
  // The texts of the notices so far, emptied.
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> texts;
    for (const auto& [text, colour] : notices_->notices) texts.push_back(text);
    notices_->notices.clear();
    return texts;
  }
  // The open question's text; empty when no box asks.
  std::string Question() const {
    return MenuHandler->Modal == OKCancelForm.get() ? OKCancelForm->Prompt : std::string();
  }
  std::string Prompt() const {
    return MenuHandler->Modal == TextInputForm.get() ? TextInputForm->Prompt : std::string();
  }

  TVorn_Form* list_ = nullptr;
  ListNoticeLink* notices_ = nullptr;
};
