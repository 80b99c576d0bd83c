/*
 * Runs the whole client inside a benchmark. The constructor starts SDL, copies the installation,
 * moves into its program folder and builds the main form with its screen and input; Start then
 * launches the form, and Tick and Press drive it. Teardown goes in the reverse direction, and Stop
 * comes before the form is freed.
 */
#include "bench/content_client.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/links/game_links.h"
#include "app/module_startup.h"
#include "net/commute.h"
#include "platform/files.h"
#include "platform/sdl_display.h"
#include "tools/make_content/make_content.h"

// The focus changes go to the main window as in the program; no close request comes to a
// window nobody sees.
class ContentClient::FocusEvents : public platform::WindowEvents {
 public:
  explicit FocusEvents(TForm1& form) : form_(form) {}
  void Activated() override { form_.AppActivate(); }
  void Deactivated() override { form_.AppDeactivate(); }
  void CloseRequested() override {}

 private:
  TForm1& form_;
};

ContentClient::ContentClient(benchmark::State& state) : kept_(state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::string error;
  videoStarted_ = platform::StartSdlVideo(error);
  // Construction carries on after this; videoStarted_ makes Start refuse and the destructor leave
  // out StopSdl.
  if (!videoStarted_) state.SkipWithError(("SDL: " + error).c_str());
  // The installation the build generated once; generating takes many seconds, a copy one.
  std::filesystem::copy(WB_CLIENT_INSTALLATION, dir_.Path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::current_path(dir_.Path() + kProgramFolder);
  platform::SetProgramPathOverride(dir_.Path() + kProgramFolder + "/client");
  ModuleStartup();
  InstallGameLinks();
  screen_ = std::make_unique<SdlScreen>();
  form_ = &MainForm.Create(*screen_, desktop_);
  input_ = std::make_unique<platform::SdlInputTranslator>(*form_);
  focus_ = std::make_unique<FocusEvents>(*form_);
}

ContentClient::~ContentClient() {
  Stop();
  MainForm.Free();
  ModuleShutdown();
  screen_.reset();  // the window closes before SDL ends
  if (videoStarted_) platform::StopSdl();
}

bool ContentClient::Start(std::vector<std::string> args) {
  if (!videoStarted_) return false;
  // The program's name takes argv[0]. It is inserted before the pointers are collected, because
  // they point into the strings of args, which must not move until FormCreate returns.
  args.insert(args.begin(), "client");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  if (form_->FormCreate(int(argv.size()), argv.data()) != TForm1::StartResult::kRunning)
    return false;
  form_->AppActivate();
  return true;
}

void ContentClient::Stop() {
  // Both the caller and the destructor may come here; the flag lets FormDestroy run once.
  if (stopped_) return;
  stopped_ = true;
  form_->FormDestroy();
}

void ContentClient::Tick() {
  platform::PumpSdlEvents(0, *input_, *focus_);
  // Served before the timer, so what arrived is handled before this tick's frame is drawn; Commute
  // may be null.
  if (Commute) Commute->Service();
  form_->DXTimer1Timer();
}

void ContentClient::Press(int32_t x, int32_t y) {
  form_->MouseMove(0, x, y);
  form_->MouseDown(0, 0, x, y);
  form_->MouseUp(0, 0, x, y);
}
