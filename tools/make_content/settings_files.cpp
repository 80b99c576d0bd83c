#include "tools/make_content/settings_files.h"

#include "tools/make_content/output_folder.h"

namespace {

constexpr const char* kAgreement[] = {
    "用户协议",
    "",
    "本客户端所显示的图片、字体与资料均为示范内容，由内容生成工具自动制作。",
    "",
    "一、请妥善保管您的账号与密码，切勿告知他人。",
    "二、请文明游戏，尊重其他玩家，勿使用不雅言辞。",
    "三、适度游戏益脑，沉迷游戏伤身；合理安排时间，享受健康生活。",
    "",
    "按「同意」继续，按「不同意」离开。",
};

}  // namespace

std::string ScrambleAgreementLine(std::string_view line) {
  return UnscrambleLine(line);  // the same exclusive or both ways
}

void WriteSettingsFiles(const OutputFolder& program, const OutputFolder& data) {
  data.Write("version\\PLOVEVer.ini", "[LanguageType]\r\nType=0\r\n");
  program.Write("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=0\r\n");
  program.Write("setting\\Setting.ini",
                "[SpWugon]\r\nSp_Wugon_Open=0\r\nSp_Wugon_ProcessTime=0\r\n"
                "[KongFuTest]\r\nPlaying_KongFuF_Open=0\r\nTest_KongFuFSPLV=0\r\n"
                "[ShowLog]\r\nShowClientLog=0\r\n[TestLog]\r\nShowTestServerLog=0\r\n");
  // Windowed; the switch to 16-bit colour is made without asking.
  program.Write("Other.dat", std::string("\x00\x01", 2));
  program.Write("server.ini", std::string("示范服务器*") + kLocalServerAddress + "\r\n");
  std::string agreement;
  for (const char* line : kAgreement) agreement += ScrambleAgreementLine(line) + "\r\n";
  program.Write("agrees.dat", agreement);
  // The login marker lives in this folder; the client only creates and opens it.
  data.Write("prlfile\\login.dat", "");
}
