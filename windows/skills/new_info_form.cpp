/*
 * Runs a help window with two states, told apart by ShowingPicture: the topic list, and a picture
 * drawn over the whole screen. A press on the list sets SelectedTopic, OkClicked loads that
 * topic's picture, and presses on the picture go to TurnPage, which loads the next page or returns
 * to the list. PageCounter is back at 0 whenever the list shows, so OK opens a topic at its first
 * page.
 */
#include "windows/skills/new_info_form.h"

#include <array>
#include <cstdio>

#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"

namespace {

// The fourteenth topic is not offered.
constexpr std::array<const char*, 14> kHelpTopicNames = {
    "注意事项", "新手说明", "门派介绍", "武功介面", "装备介面", "指令介面", "系统介面",
    "学习武功", "生活技能", "安全交易", "商店买卖", "物品拍卖", "组织说明", "拜师创派"};

constexpr int32_t kTopicLeft = 30, kTopicColumnStep = 100, kTopicTop = 25, kTopicRowStep = 20,
                  kTopicWidth = 64, kTopicHeight = 16, kTopicLineHeight = 18, kTopicTextWidth = 128;
constexpr int32_t kSchoolTopic = 2, kSchoolPages = 3;
constexpr uint16_t kUnderMouseText = 0x001F, kUnderMouseBox = 0x07E0, kSelectedText = 0xF800,
                   kTopicText = 0x0841;

// Topics fill two columns row by row, even numbers left: topic 5 stands at x = 130, y = 65, and
// the last, topic 12, at x = 30, y = 145, just above the buttons.
int32_t TopicLeft(int32_t topic) {
  return kTopicLeft + kTopicColumnStep * (topic % 2);
}
int32_t TopicTop(int32_t topic) {
  return kTopicTop + kTopicRowStep * (topic / 2);
}

}  // namespace

// Topic 0 gives "n001_1", topic 1 "n201", and topic 2 on page 1 "n003_2"; the simplified form of
// the last is "n003_2s". The page counts for topic 2 alone.
std::string HelpTopicPicture(int32_t topic, int32_t page, bool simplified) {
  char name[24];
  if (topic == kSchoolTopic) {
    std::snprintf(name, sizeof name, "n003_%d", int(page + 1));
  } else if (topic == 1) {
    std::snprintf(name, sizeof name, "n201");
  } else {
    std::snprintf(name, sizeof name, "n%03d_1", int(topic + 1));
  }
  return std::string(name) + (simplified ? "s" : "");
}

Twb_NewInfoForm::Twb_NewInfoForm() {
  SetBounds(290, 180, 238, 210);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = FindKitPicture("add005");
  OkButton = new Twb_Button(this);
  OkButton->SetBounds(50, 165, 48, 20);
  OkButton->Picture = FindKitPicture("yes001");
  OkButton->Visible = true;
  OkButton->OnClick = [this] { OkClicked(); };
  CloseButton = new Twb_ModalButton(this);
  CloseButton->SetBounds(135, 165, 48, 20);
  CloseButton->Picture = FindKitPicture("yes002");
  CloseButton->Visible = true;
}

// Right and bottom edges are excluded: topic 0 covers x 30 to 93 and y 25 to 40. Paint and
// MouseDown both use this test, so the highlighted topic is the one a press selects.
int32_t Twb_NewInfoForm::TopicAt(int32_t x, int32_t y) {
  for (int32_t topic = 0; topic < kHelpTopics; ++topic) {
    if (x >= TopicLeft(topic) && x < TopicLeft(topic) + kTopicWidth && y >= TopicTop(topic) &&
        y < TopicTop(topic) + kTopicHeight) {
      return topic;
    }
  }
  return -1;
}

void Twb_NewInfoForm::Paint() {
  if (ShowingPicture) return;
  DrawKitPicture(Picture, Left, Top, true);
  // Without a menu handler this is -1, which equals no topic, so nothing is highlighted.
  const int32_t underMouse =
      MenuHandler ? TopicAt(MenuHandler->MouseX - Left, MenuHandler->MouseY - Top) : -1;
  for (int32_t topic = 0; topic < kHelpTopics; ++topic) {
    const int32_t x = Left + TopicLeft(topic), y = Top + TopicTop(topic);
    const char* name = kHelpTopicNames[size_t(topic)];
    if (topic == underMouse) {
      DrawKitText(0, x, y, 0, name, kTopicLineHeight, kTopicTextWidth, kUnderMouseBox,
                  kUnderMouseText, 0);
    } else {
      DrawKitText(0, x, y, 1, name, kTopicLineHeight, kTopicTextWidth, 0,
                  topic == SelectedTopic ? kSelectedText : kTopicText, 0);
    }
  }
}

void Twb_NewInfoForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
  if (!ShowingPicture) return;
  // Claimed after the children have been drawn, so that presses reach this window and not the
  // buttons hidden under the picture.
  handler.ClaimMouseOver(this);
  if (CachePicDB && BackSurface) CachePicDB->DrawNewsPicture(PictureIndex, *BackSurface);
}

void Twb_NewInfoForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (ShowingPicture) return TurnPage();
  const int32_t topic = TopicAt(x - Left, y - Top);
  // A press beside the topics keeps the earlier selection, so SelectedTopic stays a valid topic
  // for OK.
  if (topic >= 0) SelectedTopic = topic;
}

void Twb_NewInfoForm::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (ShowingPicture) TurnPage();
}

void Twb_NewInfoForm::TurnPage() {
  if (SelectedTopic != kSchoolTopic) {
    ShowingPicture = false;
    return;
  }
  // Topic 2 goes from page 0 to 1 and 2; the third press makes the counter 3, which ends the
  // picture and resets the counter for the next OK.
  if (++PageCounter >= kSchoolPages) {
    ShowingPicture = false;
    PageCounter = 0;
    return;
  }
  LoadTopicPicture();
}

void Twb_NewInfoForm::OkClicked() {
  ShowingPicture = true;
  LoadTopicPicture();
}

void Twb_NewInfoForm::HideToList() {
  SetVisible(false);
  ShowingPicture = false;
  PageCounter = 0;
}

void Twb_NewInfoForm::LoadTopicPicture() {
  const std::string name = HelpTopicPicture(SelectedTopic, PageCounter, IsSimplifiedChinese(0));
  // The index is looked up once for each page and kept, since Draw uses it on every frame; without
  // a picture store it is -1.
  PictureIndex = CachePicDB ? CachePicDB->FindNewsPicture(name) : -1;
}

void OpenNewInfoForm() {
  if (!MenuHandler) return;
  // The form is added to the menu handler only when it is created, so later openings reuse the one
  // already registered.
  if (!NewInfoForm) MenuHandler->AddForm(&NewInfoForm.Create());
  MenuHandler->ShowLater(NewInfoForm.get());
}
