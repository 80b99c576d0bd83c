/*
 * Starts the desktop's opener as a separate process for a web address and writes to the error log
 * when it cannot be started.
 */
#include "app/links/shell_account_link.h"

#include <spawn.h>
#include <sys/wait.h>

#include <memory>
#include <string>

#include "app/account/account_seam.h"
#include "base/file_log.h"

extern char** environ;

namespace {

class ShellAccountSeam : public AccountSeam {
 public:
  // The desktop's browser shows the page; the client does not wait for it.
  void OpenWebPage(const std::string& address) override {
    char opener[] = "xdg-open";
    // posix_spawnp takes writable char pointers, hence the copies; argv must end with a null
    // pointer.
    std::string page = address;
    char* argv[] = {opener, page.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) {
      WriteErrorLog("the web page cannot be handed to the browser: " + address);
      return;
    }
    waitpid(child, nullptr, WNOHANG);
  }
};

}  // namespace

void InstallAccountLink() {
  AccountLink.Adopt(std::make_unique<ShellAccountSeam>());
}
