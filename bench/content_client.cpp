#include "bench/content_client.h"

#include <filesystem>

#include "app/links/game_links.h"
#include "app/module_startup.h"
#include "base/globals.h"
#include "net/commute.h"
#include "platform/files.h"
#include "tools/make_content/make_content.h"

ContentClient::ContentClient() : savedFolder_(std::filesystem::current_path()) {
  MakeContent(dir_.Path());
  std::filesystem::current_path(dir_.Path() + kProgramFolder);
  platform::SetProgramPathOverride(dir_.Path() + kProgramFolder + "/client");
  ModuleStartup();
  InstallGameLinks();
  form_ = &MainForm.Create(screen_, desktop_);
}

ContentClient::~ContentClient() {
  Stop();
  MainForm.Free();
  ModuleShutdown();
  FreeAllGlobals();
  platform::SetProgramPathOverride("");
  std::filesystem::current_path(savedFolder_);
}

bool ContentClient::Start(std::vector<std::string> args) {
  args.insert(args.begin(), "client");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  if (form_->FormCreate(int(argv.size()), argv.data()) != TForm1::StartResult::kRunning)
    return false;
  form_->AppActivate();
  return true;
}

void ContentClient::Stop() {
  if (stopped_) return;
  stopped_ = true;
  form_->FormDestroy();
}

void ContentClient::Tick() {
  if (Commute) Commute->Service();
  form_->DXTimer1Timer();
}

void ContentClient::Press(int32_t x, int32_t y) {
  form_->MouseMove(0, x, y);
  form_->MouseDown(0, 0, x, y);
  form_->MouseUp(0, 0, x, y);
}
