// The whole client in this process, headless, on a fake clock: started as the launcher starts
// it in a copy of the generated installation, taken to a stage by the messages a server sends
// there, and freed again through the globals' registry, so that one process can run many
// inputs each from the same start.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

enum class FuzzStage : uint8_t { kLogin, kRoleCreation, kWorld };

// "login", "create" or "world"; false for any other name.
bool StageByName(std::string_view name, FuzzStage& stage);

class ClientSession {
 public:
  // Copies the installation (a folder made by make_content) into a temporary folder; each start
  // has its program folder anew, as the working folder.
  explicit ClientSession(const std::string& installation);
  ~ClientSession();
  ClientSession(const ClientSession&) = delete;
  ClientSession& operator=(const ClientSession&) = delete;

  // Starts the client (ending a running one first) and takes it to the stage; false (with a line on
  // stderr) when it does not get there, which is a fault of the harness or of the installation, not
  // of an input.
  bool Start(FuzzStage stage);
  // True while the client runs at the stage with its connection open and nothing half-read in
  // it (a frame whose end never came would swallow what follows).
  bool AtStage(FuzzStage stage) const;
  // Hands bytes to the connection's receive road as if they came from the socket.
  void Receive(std::string_view bytes);
  // One server message, framed as the server frames it.
  void Deliver(uint8_t code, std::string_view body);
  // Moves the clock on and runs one tick of the main loop, which dispatches every message
  // queued; the observer sees each of them first.
  void Tick(int64_t ms);
  using DispatchObserver = void (*)(uint8_t code, const std::string& payload);
  void ObserveDispatch(DispatchObserver observer) { observer_ = observer; }
  // Shuts the client down and frees every global; the next Start begins from nothing.
  void End();

  int starts = 0;  // how many times the client was started

 private:
  void FreshProgramFolder();

  struct State;
  std::unique_ptr<State> state_;
  DispatchObserver observer_ = nullptr;
};
