// The event dialogue window: how a speech, a dialogue and a question page and close, where the
// answers lie and which one a click chooses, and what closing does to the talk and the effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "features/events/events_answers.h"
#include "features/events/talk_form.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "world/men/managers/npc.h"
#include "world/ports/events_port.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

class TalkFormTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window_ = &TalkForm.Create();
    Handler().AddForm(window_);
    Rusk_Event.Create();
    SceneCtrl.Create();
  }
  // One widget tick and one frame: the queued show or hide, then the first paint's layout.
  void Settle() {
    Handler().Tick();
    Frame();
  }
  // An effect the runner started, waiting for the window.
  void RunningEffect() {
    SceneCtrl->PushEffect(nullptr).Type = 1;
    SceneCtrl->effectBusy = true;
    Rusk_Event->Talking = true;
  }
  // Which page button shows: "upper" on the NPC's lines, "lower" on the own role's.
  std::string Buttons() const {
    const bool upper = window_->UpperButton->Visible, lower = window_->LowerButton->Visible;
    return upper && lower ? "both" : upper ? "upper" : lower ? "lower" : "none";
  }
  // The question's callback records the choices.
  void Ask(const Strings& answers, bool effectShow) {
    window_->SetText("Which way?");
    window_->SetAnswers(answers);
    window_->ShowWithCallback([this](int32_t a) { chosen_.push_back(a); }, effectShow);
    Settle();
  }
  // A press the window manager hands to the window under the mouse.
  void Click(int32_t x, int32_t y) {
    MoveMouse(x, y);
    Frame();
    ASSERT_EQ(Handler().MouseOverWidget(), window_);
    window_->MouseDown(kLeftButton, x, y);
  }

  Twb_TalkForm* window_ = nullptr;
  std::vector<int32_t> chosen_;
};

TEST_F(TalkFormTest, ASpeechSkipsEmptyLinesAndItsLastPageClosesAndFinishesTheEffect) {
  RunningEffect();
  window_->ShowSpeech({"I came.", "", "And I leave."});
  EXPECT_EQ(Handler().Modal, window_);
  Settle();
  ASSERT_TRUE(window_->Visible);
  EXPECT_EQ(window_->Current, 0);
  EXPECT_EQ(Buttons(), "lower");
  window_->Next();
  EXPECT_EQ(window_->Current, 2) << "the empty middle line is no page";
  EXPECT_EQ(Buttons(), "lower");
  EXPECT_TRUE(Rusk_Event->Talking);
  RunningEffect();  // the next effect waits behind the speech
  window_->Next();
  EXPECT_EQ(Handler().Modal, nullptr) << "modality ends with the close, before the hide";
  window_->Next();  // a second press before the hide takes effect
  Settle();
  EXPECT_FALSE(window_->Visible);
  EXPECT_FALSE(Rusk_Event->Talking);
  EXPECT_EQ(SceneCtrl->EffectCount(), 1) << "one close finishes one effect";
}

// Plain mode gives the odd lines to the NPC; the first paint starts on the first line that is
// not empty, and the page buttons tell whose line it is.
TEST_F(TalkFormTest, ThePageButtonsFollowTheSpeaker) {
  struct Case {
    const char* what;
    Strings lines;
    Strings pages;  // the buttons of each page in turn
  };
  const Case cases[] = {
      {"the NPC speaks first", {"", "Welcome.", "Thanks.", "Bye."}, {"upper", "lower", "upper"}},
      {"empty lines between", {"Hi.", "", "", "Hm.", "", ""}, {"lower", "upper"}},
      {"one line", {"Alone."}, {"lower"}},
      {"nothing to say", {}, {"lower"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window_->ShowSpeech(c.lines);
    Settle();
    Strings pages;
    while (window_->Visible && pages.size() < 10) {
      pages.push_back(Buttons());
      window_->Next();
      Settle();
    }
    EXPECT_EQ(pages, c.pages);
  }
}

TEST_F(TalkFormTest, ADialoguesLinesNameTheirSpeakersAndTheNextSpeechIsPlainAgain) {
  window_->ShowDialogue({40001, 0, 40002}, {"Halt.", "Why?", "Orders."});
  Settle();
  EXPECT_TRUE(window_->SpeakerMode);
  EXPECT_EQ(window_->ShownNpc, 40001);
  EXPECT_EQ(Buttons(), "upper");
  window_->Next();
  EXPECT_EQ(Buttons(), "lower");
  window_->Next();
  EXPECT_EQ(window_->ShownNpc, 40002) << "an NPC's line shows that NPC";
  EXPECT_EQ(Buttons(), "upper");
  window_->Next();
  Settle();
  EXPECT_FALSE(window_->Visible);
  EXPECT_FALSE(window_->SpeakerMode);
  window_->ShowSpeech({"Me.", "You."});
  Settle();
  EXPECT_FALSE(window_->SpeakerMode);
  EXPECT_EQ(Buttons(), "lower");
}

// Four answers from top + 230 down, two pixels apart; 41 bytes take two rows of 15 pixels.
TEST_F(TalkFormTest, AnswersStackDownwardByTheirRows) {
  Ask({"North.", std::string(41, 'x'), std::string(40, 'y'), ""}, true);
  const int32_t l = window_->Left, t = window_->Top;
  const Rect expected[] = {{l + 205, t + 230, l + 520, t + 245},
                           {l + 205, t + 247, l + 520, t + 277},
                           {l + 205, t + 279, l + 520, t + 294},
                           {l + 205, t + 296, l + 520, t + 296}};
  for (int32_t i = 0; i < 4; ++i) {
    const Rect r = window_->AnswerRect(i);
    EXPECT_EQ((Strings{std::to_string(r.left), std::to_string(r.top), std::to_string(r.right),
                       std::to_string(r.bottom)}),
              (Strings{std::to_string(expected[i].left), std::to_string(expected[i].top),
                       std::to_string(expected[i].right), std::to_string(expected[i].bottom)}))
        << "answer " << i;
  }
  window_->SetAnswer(6, "seventh");
  window_->SetAnswer(-1, "none");
  EXPECT_EQ(window_->AnswerCount, 4) << "only answers 0 to 5 exist";
  EXPECT_EQ(Buttons(), "none") << "a question closes by its answers only";
  EXPECT_EQ(window_->AnswerAt(l + 205, t + 276), 1);
  EXPECT_EQ(window_->AnswerAt(l + 520, t + 250), -1);
  EXPECT_EQ(window_->AnswerAt(l + 300, t + 246), -1) << "the gap between answers";
}

TEST_F(TalkFormTest, AClickOutsideTheAnswersKeepsTheQuestionOpen) {
  RunningEffect();
  Ask({"Yes.", "No."}, true);
  ASSERT_EQ(Handler().Modal, window_);
  Click(window_->Left + 100, window_->Top + 100);
  Settle();
  EXPECT_TRUE(chosen_.empty());
  EXPECT_EQ(window_->Chosen, -1);
  EXPECT_EQ(Handler().Modal, window_);
  EXPECT_TRUE(window_->Visible);
  EXPECT_EQ(SceneCtrl->EffectCount(), 1);
  EXPECT_TRUE(Rusk_Event->Talking);
}

TEST_F(TalkFormTest, AnAnswerGoesToTheCallbackAndClosesTheQuestion) {
  RunningEffect();
  Ask({"Yes.", "No."}, true);
  Click(window_->Left + 300, window_->Top + 250);
  EXPECT_EQ(chosen_, std::vector<int32_t>{1});
  EXPECT_EQ(window_->Chosen, 1);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_FALSE(Rusk_Event->Talking);
  EXPECT_EQ(SceneCtrl->EffectCount(), 0);
  Settle();
  EXPECT_FALSE(window_->Visible);
}

// A question another opener asks (the escort agency's) leaves the effect queue alone.
TEST_F(TalkFormTest, OnlyAShowOfTheEffectRunnerFinishesTheRunningEffect) {
  RunningEffect();
  Ask({"Yes."}, false);
  Click(window_->Left + 300, window_->Top + 235);
  EXPECT_EQ(chosen_, std::vector<int32_t>{0});
  EXPECT_EQ(SceneCtrl->EffectCount(), 1);
  EXPECT_TRUE(SceneCtrl->effectBusy);
}

// A finished question's answers do not come back under the next speech.
TEST_F(TalkFormTest, ASpeechAfterAQuestionShowsItsOwnPages) {
  Ask({"Yes.", "No."}, true);
  Click(window_->Left + 300, window_->Top + 235);
  window_->ShowSpeech({"Well.", "Fine."});
  Settle();
  EXPECT_FALSE(window_->AnswersOpen());
  EXPECT_EQ(Buttons(), "lower");
  window_->Next();
  EXPECT_EQ(Buttons(), "upper");
}

TEST_F(TalkFormTest, TextsAreCutToTheWindowsLimits) {
  std::vector<std::string> many(70, "line");
  many[0] = std::string(300, 'a');
  window_->ShowSpeech(many);
  EXPECT_EQ(window_->LineCount, 64);
  EXPECT_EQ(window_->Lines[0].size(), 250u);
  window_->SetText(std::string(251, 'q'));
  EXPECT_EQ(window_->Lines[0], std::string(250, 'q'));
  window_->SetAnswers({"1", "2", "3", "4", "5", "6", "7"});
  EXPECT_EQ(window_->AnswerCount, 6);
}

TEST_F(TalkFormTest, ATitleIsCentredOnItsBytes) {
  window_->SetTitle("0123456789");
  EXPECT_EQ(window_->TitleX(), window_->Left + 102 - 34);
  EXPECT_EQ(window_->TitleY(), window_->Top + 211);
  window_->SetTitle("");
  EXPECT_EQ(window_->TitleX(), window_->Left + 102);
  window_->SetTitle("abc");
  window_->SetAnswer(0, "x");
  window_->Clear();
  EXPECT_EQ(window_->Title, "");
  EXPECT_EQ(window_->LineCount, 0);
  EXPECT_FALSE(window_->AnswersShown);
  EXPECT_EQ(window_->Answers[0], "");
}

TEST_F(TalkFormTest, ThePortraitComesFromTheObjectShown) {
  Twb_NPC npc;
  npc.NpcNo = 40001;
  npc.Picture = 20117;
  window_->SetNpc(&npc, true);
  EXPECT_EQ(window_->Portrait, Twb_TalkForm::kDrawFigure) << "picture number 0: the figure";
  EXPECT_EQ(window_->FigureLook, 20117);
  StoreLe16(npc.TableFields.data(), 12);
  window_->SetNpc(&npc, true);
  EXPECT_EQ(window_->Portrait, -1) << "\"s12\" is in no archive";
  window_->SetNpc(nullptr, true);
  EXPECT_EQ(window_->Portrait, Twb_TalkForm::kOwnPortrait);
  EXPECT_EQ(window_->FigureLook, Twb_TalkForm::kOwnPortrait);
  window_->SetNpc(nullptr, false);
  EXPECT_EQ(window_->Portrait, Twb_TalkForm::kDrawFigure);
  EXPECT_EQ(window_->FigureLook, Twb_TalkForm::kDrawFigure);
}

TEST_F(TalkFormTest, TheOwnPortraitByLookAndFace) {
  struct Case {
    uint8_t sex, manKind, face;
    std::optional<PresetPortrait> pick;
  };
  const Case cases[] = {
      {1, 11, 0, PresetPortrait{0, 4, 1}},   {2, 138, 0, PresetPortrait{1, 4, 1}},
      {1, 12, 0, PresetPortrait{0, 4, 3}},   {1, 139, 0, PresetPortrait{0, 4, 3}},
      {1, 13, 0, PresetPortrait{0, 4, 5}},   {2, 18, 0, PresetPortrait{1, 4, 10}},
      {1, 140, 0, PresetPortrait{0, 4, 5}},  {1, 145, 0, PresetPortrait{0, 4, 10}},
      {1, 1, 7, PresetPortrait{0, 0, 7}},    {2, 128, 130, PresetPortrait{1, 0, 3}},
      {1, 1, 0, std::nullopt},               {1, 1, 17, std::nullopt},
      {2, 128, 127, std::nullopt},           {0, 11, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<PresetPortrait> pick = OwnTalkPortrait(c.sex, c.manKind, c.face);
    SCOPED_TRACE(std::to_string(c.sex) + " " + std::to_string(c.manKind) + " " +
                 std::to_string(c.face));
    ASSERT_EQ(pick.has_value(), c.pick.has_value());
    if (!pick) continue;
    EXPECT_EQ((std::vector<int>{pick->set, pick->group, pick->number}),
              (std::vector<int>{c.pick->set, c.pick->group, c.pick->number}));
  }
}

// The game stage makes and frees the window through the events port; message 94's text
// becomes the question line, and the bank's and agency's hide leaves the effect running.
TEST_F(TalkFormTest, ThePortMakesFillsHidesAndFreesTheWindow) {
  Handler().RemoveForm(window_);
  TalkForm.Free();
  InstallEventsAnswers();
  EventsPort& port = Reach<EventsPort>();
  port.CreateTalkWindow();
  ASSERT_TRUE(TalkForm);
  EXPECT_TRUE(Handler().IsRegistered(TalkForm.get()));
  port.SetText("From the server.");
  EXPECT_EQ(TalkForm->Lines[0], "From the server.");
  RunningEffect();
  port.ShowDialogue({{0, "Me."}, {40002, "Him."}});
  Handler().Tick();
  EXPECT_TRUE(TalkForm->Visible);
  EXPECT_EQ(TalkForm->Speakers, (std::vector<uint16_t>{0, 40002}));
  port.HideTalkForm();
  Handler().Tick();
  EXPECT_FALSE(TalkForm->Visible);
  EXPECT_EQ(SceneCtrl->EffectCount(), 1);
  Twb_TalkForm* made = TalkForm.get();
  port.FreeTalkWindow();
  EXPECT_FALSE(TalkForm);
  EXPECT_FALSE(Handler().IsRegistered(made));
}

// The game ends while a speech is open and its show still queued: the window manager keeps no
// reference to the freed window.
TEST_F(TalkFormTest, FreedWhileTalkingTheWindowLeavesNothingBehind) {
  Handler().RemoveForm(window_);
  TalkForm.Free();
  InstallEventsAnswers();
  EventsPort& port = Reach<EventsPort>();
  port.CreateTalkWindow();
  Twb_TalkForm* made = TalkForm.get();
  port.ShowSpeech({"Wait."});
  port.HideTalkForm();
  ASSERT_EQ(Handler().Modal, made);
  port.FreeTalkWindow();
  EXPECT_EQ(Handler().Modal, nullptr);
  const auto holds = [made](const std::vector<Twb_GrBasic*>& queue) {
    return std::find(queue.begin(), queue.end(), made) != queue.end();
  };
  EXPECT_FALSE(holds(Handler().ShowQueue));
  EXPECT_FALSE(holds(Handler().HideQueue));
}

}  // namespace
