#include "tools/fuzz/client_session.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/account/login_form.h"
#include "app/launch_options.h"
#include "app/links/game_links.h"
#include "app/loop_exceptions.h"
#include "app/main_form.h"
#include "app/module_startup.h"
#include "app/stage_ctrl.h"
#include "app/tests/shell_fixture.h"
#include "base/globals.h"
#include "net/commute.h"
#include "platform/files.h"
#include "platform/sysinfo.h"
#include "tests/support/fake_clock.h"
#include "tests/support/login_answer.h"
#include "tests/support/loopback_listener.h"
#include "tests/support/net_peer.h"
#include "tests/support/role_record_bytes.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The demonstration map and a place on its road.
constexpr uint32_t kWorldMap = 9122, kWorldX = 1100, kWorldY = 780;
constexpr int32_t kRoleId = 10001;
constexpr uint32_t kLoginSeed = 0x0BADF00D;
constexpr int64_t kTick = 20;

std::string EnterWorld() {
  RoleRecordBytes record;
  record.Man(RoleRecordBytes::kManMapAt, kWorldMap, 2);
  record.Man(RoleRecordBytes::kManXAt, kWorldX, 2);
  record.Man(RoleRecordBytes::kManYAt, kWorldY, 2);
  record.Attribute(231, 1);  // drawn in figure 1
  return record.Message(51);
}

}  // namespace

bool StageByName(std::string_view name, FuzzStage& stage) {
  if (name == "login")
    stage = FuzzStage::kLogin;
  else if (name == "create")
    stage = FuzzStage::kRoleCreation;
  else if (name == "world")
    stage = FuzzStage::kWorld;
  else
    return false;
  return true;
}

struct ClientSession::State {
  TempDir folder;
  std::string installation;
  std::string program;
  FakeScreen screen;  // the shell tests' screen and desktop: frames drawn, nobody looks
  FakeDesktop desktop;
  LoopbackListener server;
  std::unique_ptr<FakeClock> clock;
  TForm1* form = nullptr;
};

ClientSession::ClientSession(const std::string& installation) : state_(std::make_unique<State>()) {
  state_->installation = fs::absolute(installation).string();
  fs::copy(installation, state_->folder.Path(), fs::copy_options::recursive);
  state_->program = state_->folder / "zazor/";
  platform::SetProgramPathOverride(state_->program + "client");
  // A box the client shows is answered at once instead of waiting for a player.
  platform::SetMessageBoxHook([](const std::string&) {});
}

// What a run wrote in the program folder (settings, the account to resume, logs) would change
// how the next one starts: each start has the installation's folder anew.
void ClientSession::FreshProgramFolder() {
  const std::string& program = state_->program;
  if (chdir(state_->folder.Path().c_str()) != 0) std::abort();
  fs::remove_all(program);
  fs::copy(fs::path(state_->installation) / "zazor", program, fs::copy_options::recursive);
  if (chdir(program.c_str()) != 0) {
    std::fprintf(stderr, "cannot enter %s\n", program.c_str());
    std::exit(1);
  }
}

ClientSession::~ClientSession() {
  End();
}

// The bytes come as the socket's read event brings them, inside the message loop.
void ClientSession::Receive(std::string_view bytes) {
  IgnoringExceptions([&] {
    if (Commute) Commute->ReceiveBytes(bytes);
  });
}

void ClientSession::Deliver(uint8_t code, std::string_view body) {
  if (!Commute) return;
  // The longest body a long message's 2-byte length can carry.
  body = body.substr(0, 0xFFFF - 6);
  // A long first message hides its code in a carrier; the later ones carry it plainly.
  if (Commute->FirstMessageState() && body.size() > 251) {
    Receive(NetPeer::Frame(NetPeer::FirstLongMessage(code, body)));
  } else {
    Receive(NetPeer::ServerFrame(code, body));
  }
}

void ClientSession::Tick(int64_t ms) {
  if (!state_->form || !MainForm) return;
  state_->clock->Advance(ms);
  IgnoringExceptions([] {
    if (Commute) Commute->Service(0);
  });
  if (observer_ && Commute) {
    const size_t n = std::min(Commute->receivedCodes.size(), Commute->receivedBodies.size());
    for (size_t i = 0; i < n; ++i) observer_(Commute->receivedCodes[i], Commute->receivedBodies[i]);
  }
  IgnoringExceptions([this] { state_->form->DXTimer1Timer(); });
}

bool ClientSession::AtStage(FuzzStage stage) const {
  const uint8_t wanted = stage == FuzzStage::kWorld ? 3 : stage == FuzzStage::kRoleCreation ? 2 : 1;
  return state_->form && MainForm && !MainForm->CloseRequested && StageCtrl &&
         StageCtrl->CurrentStage == wanted && Commute && Commute->connected &&
         Commute->OuterBufferSize() == 0 && Commute->InnerBufferSize() == 0;
}

bool ClientSession::Start(FuzzStage stage) {
  State& p = *state_;
  End();
  ++starts;
  FreshProgramFolder();
  p.clock = std::make_unique<FakeClock>();
  ModuleStartup();
  InstallGameLinks();
  LaunchOptions launch;
  launch.gatewayAddress = "127.0.0.1";
  launch.gatewayPort = p.server.Port();
  p.form = &MainForm.Create(p.screen, p.desktop);
  if (p.form->FormCreate(&launch) != TForm1::StartResult::kRunning) {
    std::fprintf(stderr, "the client did not start in %s\n", p.program.c_str());
    return false;
  }
  p.form->AppActivate();
  Tick(kTick);
  StageCtrl->LeaveStage();  // past the intro to the login window
  for (int i = 0; i < 3; ++i) Tick(kTick);
  if (!LoginForm) {
    std::fprintf(stderr, "the client did not show its login window\n");
    return false;
  }
  LoginForm->SetCredentials("player", "secret1");
  LoginForm->Submit();
  if (!p.server.Accept(2000)) {
    std::fprintf(stderr, "the client did not connect\n");
    return false;
  }
  for (int i = 0; i < 100 && !Commute->connected; ++i) {
    Commute->Service(10);
    Tick(kTick);
  }
  for (int i = 0; i < 5; ++i) Tick(kTick);  // the login request goes out
  if (stage == FuzzStage::kLogin) return true;
  Deliver(1, LoginAnswerBody(stage == FuzzStage::kWorld ? "normal" : "norole", kLoginSeed, kRoleId,
                             "Hero"));
  for (int i = 0; i < 10; ++i) Tick(kTick);
  if (stage == FuzzStage::kRoleCreation) {
    if (StageCtrl->CurrentStage == 2) return true;
    std::fprintf(stderr, "the client did not reach role creation\n");
    return false;
  }
  Deliver(30, EnterWorld());
  Tick(kTick);
  Deliver(49, "");
  for (int i = 0; i < 10; ++i) Tick(kTick);
  if (StageCtrl->CurrentStage == 3) return true;
  std::fprintf(stderr, "the client did not enter the world\n");
  return false;
}

void ClientSession::End() {
  State& p = *state_;
  if (p.form && MainForm) p.form->FormDestroy();
  MainForm.Free();
  if (p.form) ModuleShutdown();
  FreeAllGlobals();
  p.form = nullptr;
  p.server.CloseConnection();
  p.clock.reset();
}
