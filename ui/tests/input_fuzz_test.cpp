// Random key, character and mouse streams through the window manager with the shared boxes and
// a few windows open, while the game's state, the cursor's modes and the open questions change
// under them: nothing may crash or touch freed or foreign memory.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/files.h"
#include "platform/keys.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/kit_setup.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/fake_game.h"
#include "ui/tests/kit_fixture.h"
#include "ui/tests/menu_input_sink.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_listbox.h"

namespace {

using namespace platform;

// SetUp builds a complete kit over a FakeGame, and each Step then draws one event or state change.
// Button presses reach OpenSomething, whose questions can open further ones from their answers, so
// windows appear and close in the middle of event handling. All choices come from random_.
class InputFuzzTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    // Set before the kit is built and cleared in TearDown, so the override does not carry over to
    // the next test.
    platform::SetProgramPathOverride(dir_ / "client");
    // BuildWindows looks up btn001 and cls001 by name, so the pictures have to be opened before it
    // runs.
    std::vector<FixturePicture> pictures;
    for (const char* name : {"yes001", "yes002", "cls001", "btn001"}) {
      pictures.push_back({name, 96, 20, 0x07E0});
    }
    for (const char* name : {"npg001", "npg002", "scr005"})
      pictures.push_back({name, 30, 15, 0x001F});
    for (const char* name : {"add001", "add004", "add009", "yes003"}) {
      pictures.push_back({name, 200, 200, 0x8410, Rect{0, 0, 10, 10}});
    }
    pictures.push_back({"crt003", 2, 24, 0xFFFF});
    OpenPictures(pictures);
    // The fake is handed over as a unique_ptr; game_ only points at it so that Step can change the
    // state.
    game_ = &LayerAnswer<ShellPort, ScenePort, MenPort, BattlePort, ChatPort, NetPort, SeaPort,
                         RolePort, SkillsPort, AssistantPort>(std::make_unique<FakeGame>());
    // The order matters: the old manager goes first, SetupWidgetKit then works from a fresh start,
    // and BuildWindows comes last because it registers its forms with the new manager.
    MenuHandler.Free();
    SetupWidgetKit();
    BuildWindows();
  }
  void TearDown() override {
    // The manager was given plain pointers to forms the fixture owns, so they are taken out before
    // the fixture destroys them.
    for (auto& w : windows_) MenuHandler->RemoveForm(w.get());
    MenuHandler->RemoveForm(&dropDown_);
    MenuHandler->RemoveForm(&popup_);
    platform::SetProgramPathOverride("");
    KitDrawTest::TearDown();
  }

  void BuildWindows() {
    for (int i = 0; i < 3; ++i) {
      auto window = std::make_unique<Twb_Form>();
      // The windows start at x = 50, 270 and 490 and are 200 wide, so they stand side by side with
      // 20 pixels between them.
      window->SetBounds(50 + 220 * i, 60 + 40 * i, 200, 160);
      window->SetBorderWidth(4);
      // Creation order fixes the child indices used below and in the test: 0 is the button, 1 the
      // close button, 2 the editor.
      auto* button = new Twb_Button(window.get());
      button->SetBounds(10, 10, 48, 20);
      button->Picture = FindKitPicture("btn001");
      button->OnClick = [this] { OpenSomething(); };
      auto* close = new Twb_CloseButton(window.get());
      close->SetBounds(150, 0, 40, 20);
      close->Picture = FindKitPicture("cls001");
      auto* editor = new Twb_Editor(window.get());
      editor->SetBounds(10, 40, 150, 20);
      // The editors differ on purpose: lengths of 20, 30 and 40, with the last one taking numbers
      // only and using another line mode.
      editor->SetMaxLength(20 + 10 * i);
      editor->SetNumbersOnly(i == 2);
      editor->SetLineMode(i == 2 ? 2 : 0);
      editor->Layout();
      auto* list = new Twb_ListBox(window.get());
      list->SetBounds(10, 70, 150, 60);
      for (const char* line : {"one", "two", "three"}) list->AddItem(line);
      auto* image = new Twb_Image(window.get());
      image->SetBounds(160, 100, 36, 36);
      MenuHandler->AddForm(window.get());
      window->SetVisible(true);
      windows_.push_back(std::move(window));
    }
    // Naming these windows to the game makes routing that asks for the control bar, chat line, map
    // or log find real widgets.
    game_->windows[GameWindow::kControlBar] = windows_[0].get();
    game_->windows[GameWindow::kChatEditor] = windows_[0]->Children.Get(2);
    game_->windows[GameWindow::kMapWindow] = windows_[1].get();
    game_->windows[GameWindow::kMessageLog] = windows_[2].get();
    // The shortcut is the second window's button, so pressing it through a hot key can also open
    // something.
    game_->shortcuts[2] = KitShortcut{windows_[1]->Children.Get(0), 1010};
    dropDown_.SetBounds(300, 300, 120, 100);
    dropDown_.CreateControls();
    dropDown_.SetItemCount(12);
    MenuHandler->AddForm(&dropDown_);
    popup_.SetBounds(500, 350, 120, 80);
    auto* item = new Twb_Button(&popup_);
    item->SetBounds(5, 5, 48, 20);
    item->Picture = FindKitPicture("btn001");
    MenuHandler->AddForm(&popup_);
  }

  // What a button press opens: one of the questions, a pop-up or a drop-down.
  void OpenSomething() {
    // Seven equal chances, the last falling to default. Some questions get a null callback, so
    // answering without a listener is covered as well.
    switch (random_() % 7) {
      case 0:
        // The second draw happens only after a yes, so the answer given also shifts every later
        // random choice.
        OKCancelForm->Ask(int32_t(random_() % 100), "Sure?", [this](bool ok, int32_t) {
          if (ok && random_() % 2) TextInputForm->AskText("Again?", nullptr);
        });
        break;
      case 1:
        TextInputForm->AskNumber("How many?", int32_t(random_() % 1000), nullptr);
        break;
      case 2:
        TextInputForm->AskText("Name?", [this](bool, const std::string&) {
          if (random_() % 2) MessageForm->ShowMessage("Thanks");
        });
        break;
      case 3:
        // The limit passed runs from 0 to 2, so a question with no time at all occurs too.
        TimedOKCancelForm->AskTimed(1, "Quick?", int32_t(random_() % 3), nullptr);
        break;
      case 4:
        MessageForm->ShowMessageThen("Note", [this] { OKCancelForm->Ask(0, "More?", nullptr); });
        break;
      case 5:
        Twb_PopForm::PopupAt(popup_, int32_t(random_() % 600) + 1, int32_t(random_() % 500) + 1);
        break;
      default:
        dropDown_.PopupAt(int32_t(random_() % 600) + 1, int32_t(random_() % 500) + 1);
        break;
    }
  }

  // One draw from 0 to 99 picks the action: 25 in 100 are mouse moves, 15 presses, 15 releases, 2
  // double clicks, 10 keys, 10 characters, 13 frames, 4 game state changes, 4 cursor changes and 2
  // direct openings. A new branch has to take its share from these bounds.
  void Step() {
    static const uint16_t kKeys[] = {
        'A',      'Z',       'M',       'J',       'T',        '1',      '5',       '8',
        kVkF1,    kVkF1 + 2, kVkF1 + 8, kVkF1 + 9, kVkF1 + 10, kVkF12,   kVkLeft,   kVkUp,
        kVkRight, kVkDown,   kVkEscape, kVkReturn, kVkTab,     kVkBack,  kVkDelete, kVkHome,
        kVkEnd,   kVkInsert, kVkPrior,  kVkNext,   kVkControl, kVkShift, kVkSpace,  kVkMenu};
    static const int32_t kCursorKinds[] = {0,  2,  10, 15, 20, 22, 23, 44, 45, 46,  48,
                                           50, 52, 57, 59, 61, 63, 64, 70, 88, 101, 103};
    const uint32_t r = random_() % 100;
    // Gives -10 to 809, so some moves fall outside the screen on either side.
    const auto pos = [this] { return int32_t(random_() % 820) - 10; };
    // Seven times in eight no shift state is held; otherwise any mix of the three lowest bits.
    const uint8_t shift = uint8_t(random_() % 8 == 0 ? random_() % 8 : 0);
    if (r < 25) {
      input_.MouseMove(shift, pos(), pos());
    } else if (r < 40) {
      // Uses the manager's own mouse position, so a press lands where the last move left the
      // mouse. Releases are drawn separately and may come without a press, or with a different
      // button.
      input_.MouseDown(int32_t(random_() % 3), shift, MenuHandler->MouseX, MenuHandler->MouseY);
    } else if (r < 55) {
      input_.MouseUp(int32_t(random_() % 3), shift, MenuHandler->MouseX, MenuHandler->MouseY);
    } else if (r < 57) {
      input_.DblClick();
    } else if (r < 67) {
      uint16_t key = kKeys[random_() % std::size(kKeys)];
      if (random_() % 2) {
        input_.KeyDown(key, shift);
      } else {
        input_.KeyUp(key, shift);
      }
    } else if (r < 77) {
      // Covers control characters and single high bytes that are only half of a double-byte
      // character.
      input_.Char(uint16_t(random_() % 256));
    } else if (r < 90) {
      // The clock advances by 20 to 319 before the ticks, so timed questions and delayed hints get
      // the chance to run out between events.
      MainLoopClock += 20 + random_() % 300;
      Cursor->Tick();
      MenuHandler->Tick();
      Frame();
      // Sometimes a scene object lies under the mouse instead of what the frame found.
      if (random_() % 5 == 0) MouseOver = &objects_[random_() % objects_.size()];
    } else if (r < 94) {
      game_->scene.mode = int32_t(random_() % 13);
      game_->battle = random_() % 6 == 0;
      game_->gameMaster = random_() % 3 == 0;
      // Stage 0 is rare because it lasts until the next state change, and most of the run should
      // happen in game.
      game_->stage.stage = random_() % 30 == 0 ? 0 : 3;
      game_->scene.interactionLocked = random_() % 4 == 0;
      game_->role.busy = random_() % 5 == 0 ? 1 : 0;
      for (GmSet set : {GmSet::kRepeat, GmSet::kHeadquarters, GmSet::kJump, GmSet::kWindow}) {
        // The sets are only ever switched on; whether the player is a game master still varies
        // through gameMaster.
        game_->gmSets[set] = true;
      }
      MenuHandler->GmLastFunction = uint8_t(random_() % 24);
    } else if (r < 98) {
      Twb_Cursor& cursor = *Cursor;
      switch (random_() % 5) {
        case 0:
          cursor.SetCursorKind(kCursorKinds[random_() % std::size(kCursorKinds)]);
          break;
        case 1:
          cursor.BeginTargetPick(nullptr);
          break;
        case 2:
          cursor.SetCommandMode(random_() % 2);
          cursor.CommandKind = uint8_t(random_() % 4);
          break;
        case 3:
          cursor.AnswerPending = random_() % 4 == 0;
          break;
        default:
          cursor.Carrying = random_() % 2;
          // The flag and the pointer change together, so the cursor is never given a carried
          // object without the flag, or the flag without an object.
          cursor.CarriedObject = cursor.Carrying ? &objects_[0] : nullptr;
          break;
      }
    } else {
      OpenSomething();
    }
  }

  FakeGame* game_ = nullptr;
  MenuInputSink input_;
  // A fixed seed makes the generator give the same numbers on each run, so a failure can be
  // repeated.
  std::mt19937 random_{20260307};
  std::vector<std::unique_ptr<Twb_Form>> windows_;
  TVorn_PopForm dropDown_;
  Twb_PopForm popup_;
  // MouseOver and CarriedObject hold addresses of these elements, so the vector must not grow or
  // shrink during a run. They are FakeObjects because FakeGame casts the pointers back to that
  // type.
  std::vector<FakeObject> objects_ = {
      {SceneObjectKind::kGroundItem}, {SceneObjectKind::kBody},  {SceneObjectKind::kNpc, 41003},
      {SceneObjectKind::kHorse},      {SceneObjectKind::kMan},   {SceneObjectKind::kCart},
      {SceneObjectKind::kMapObject},  {SceneObjectKind::kChild}, {SceneObjectKind::kUnknown},
  };
};

TEST_F(InputFuzzTest, RandomEventStreamsKeepTheManagerSound) {
  // Nothing is compared inside the loop: a fault shows as a crash or through a memory checker.
  for (int i = 0; i < 40000; ++i) Step();
  // The manager still works: a window brought to the front takes the focus.
  MenuHandler->SetModal(0, nullptr);
  // The modal state is cleared first because a question may still be open after the last step.
  // Focusing the editor must also move its window to the end of Windows, which is the front.
  MenuHandler->SetFocus(windows_[1]->Children.Get(2));
  EXPECT_EQ(MenuHandler->Focus, windows_[1]->Children.Get(2));
  EXPECT_EQ(MenuHandler->Windows.Get(MenuHandler->Windows.Count() - 1), windows_[1].get());
}

}  // namespace
