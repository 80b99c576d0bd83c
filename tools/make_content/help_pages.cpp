/*
 * Draws the help window's pages, each a full-screen parchment picture with a title, one line of
 * text and a prompt to click on. AddHelpPages walks the table and, for both text settings, paints
 * a page and stores it as a JPEG. The entry name comes from HelpTopicPicture, so it is formed in
 * one place from topic, page and setting.
 */
#include "tools/make_content/help_pages.h"

#include <cstdint>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/backdrop_pictures.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"
#include "windows/skills/new_info_form.h"

namespace {

using namespace palette;

// Pages count from 0 within a topic. A topic and page pair must occur once, as these two and the
// text setting are all that tell entry names apart.
struct HelpPage {
  int32_t topic, page;
  const char* title;
  const char* line;
};
// Topic 2, the sects, has three pages.
constexpr HelpPage kHelpPages[] = {
    {0, 0, "注意事项", "请妥善保管帐号与密码，切勿告诉他人。"},
    {1, 0, "新手说明", "点击地面行走，点击人物交谈。"},
    {2, 0, "门派介绍（一）", "各门派武功各有所长。"},
    {2, 1, "门派介绍（二）", "拜入门派后可学习门派技能。"},
    {2, 2, "门派介绍（三）", "违反门规者煞气与善恶度将受影响。"},
    {3, 0, "武功介面", "在武功介面选择每类所用的武功。"},
    {4, 0, "装备介面", "把物品拖到身上即可装备。"},
    {5, 0, "指令介面", "指令介面列出所有可用的指令。"},
    {6, 0, "系统介面", "系统介面可以设定声音与画面。"},
    {7, 0, "学习武功", "向师父或书本学习武功。"},
    {8, 0, "生活技能", "伐木、采矿、打铁等技能可以谋生。"},
    {9, 0, "安全交易", "交易前请确认双方的物品与金钱。"},
    {10, 0, "商店买卖", "在商店中可以买卖物品。"},
    {11, 0, "物品拍卖", "在拍卖行可以出售珍贵物品。"},
    {12, 0, "组织说明", "玩家可以建立或加入组织。"},
};

Canvas HelpPicture(FontFace& face, const HelpPage& page, bool simplified) {
  Canvas c(kScreenWidth, kScreenHeight);
  c.VerticalGradient(0, 0, kScreenWidth, kScreenHeight, kParchment, kParchmentDark);
  c.Grain(0, 0, kScreenWidth, kScreenHeight, 10, 23);
  // Taking 48 off the width and height leaves a 24 pixel margin on all sides.
  c.FrameRect(24, 24, kScreenWidth - 48, kScreenHeight - 48, 3, kGoldDark);
  c.Text(face, 40, kScreenWidth / 2, 110, Caption(page.title, simplified), kCinnabar,
         Align::kCentre);
  c.Line(120, 140, kScreenWidth - 120, 140, 2, kGoldDark);
  c.Text(face, 22, kScreenWidth / 2, 300, Caption(page.line, simplified), kBrown, Align::kCentre);
  c.Text(face, 16, kScreenWidth / 2, 548, Caption("点击鼠标继续", simplified), kInkLight,
         Align::kCentre);
  return c;
}

}  // namespace

void AddHelpPages(MrgWriter& news, FontFace& face) {
  for (const HelpPage& page : kHelpPages) {
    for (const bool simplified : {false, true}) {
      news.Add(HelpTopicPicture(page.topic, page.page, simplified),
               JpegData(HelpPicture(face, page, simplified), kJpegQuality));
    }
  }
}
