/*
 * Brings up the whole client for a test and takes it down again. Files come first, then the
 * modules and links, then the main form, whose start must report that it is running; teardown
 * frees the form before the modules. Ticks come from the test's own calls, so a test decides when
 * each one happens.
 */
#include "app/tests/shell_run.h"

#include <gtest/gtest.h>

#include "app/links/game_links.h"
#include "app/module_startup.h"
#include "app/stage_ctrl.h"
#include "gfx/wb_tpu_chin.h"
#include "net/commute.h"
#include "tests/support/net_peer.h"

ShellRun::ShellRun() {
  folder.WriteStartupFiles();
  ModuleStartup();
  InstallGameLinks();
  arguments_ = {"client", "-gwsip", "127.0.0.1", "-gwsport", "7000", "-account", "name"};
  // argv_ points into the strings of arguments_, which must not change from here on.
  for (std::string& a : arguments_) argv_.push_back(a.data());
  form = &MainForm.Create(screen, desktop);
  EXPECT_EQ(form->FormCreate(int(argv_.size()), argv_.data()), TForm1::StartResult::kRunning);
  form->AppActivate();
  TickAfter(20);  // the frame clock is the run's own from here on
}

ShellRun::~ShellRun() {
  if (MainForm) form->FormDestroy();
  MainForm.Free();
  ModuleShutdown();
  FreeFonts();  // they were read from the shell's folder, which goes with it
}

void ShellRun::TickAfter(int64_t ms) {
  clock.Advance(ms);
  form->DXTimer1Timer();
}

void ShellRun::LeaveStage() {
  StageCtrl->LeaveStage();
}

std::vector<std::string> ShellRun::Sent() const {
  NetPeer peer;
  // Output already framed for sending is decoded back into messages; those still queued follow,
  // priority before normal, so the list is not strictly in building order.
  peer.Feed(Commute->PendingOutput());
  std::vector<std::string> sent(peer.messages.begin(), peer.messages.end());
  sent.insert(sent.end(), Commute->priorityQueue.begin(), Commute->priorityQueue.end());
  sent.insert(sent.end(), Commute->normalQueue.begin(), Commute->normalQueue.end());
  return sent;
}

int ShellRun::SentWithCode(uint8_t code) const {
  int count = 0;
  for (const std::string& message : Sent()) count += uint8_t(message[0]) == code;
  return count;
}
