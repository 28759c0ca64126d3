#include "support/daemon.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace quill::test {
namespace {

using namespace std::chrono_literals;

constexpr int kCannotRun = 127;

struct Status {
  char state;
  pid_t parent;
};

/// None once the process is gone.
std::optional<Status> statusOf(pid_t process) {
  // The state and the parent come after a name in parentheses that may hold anything.
  std::string stat;
  std::getline(std::ifstream("/proc/" + std::to_string(process) + "/stat"), stat);
  std::istringstream fields(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
  Status status{};
  if (fields >> status.state >> status.parent) return status;
  return std::nullopt;
}

std::vector<pid_t> childrenOf(pid_t program) {
  std::vector<pid_t> children;
  std::error_code gone;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", gone)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto status = statusOf(std::stoi(name));
    if (status && status->parent == program) children.push_back(std::stoi(name));
  }
  return children;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers(texts.size() + 1);
  for (std::size_t i = 0; i < texts.size(); ++i) pointers[i] = texts[i].data();
  return pointers;
}

}  // namespace

Daemon::Daemon(Command command) : log_(command.log) {
  for (char** entry = environ; *entry != nullptr; ++entry) command.environment.emplace_back(*entry);
  const std::vector<char*> arguments = pointersTo(command.arguments);
  const std::vector<char*> environment = pointersTo(command.environment);

  pid_ = fork();
  if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (pid_ > 0) return;

  // A session of its own keeps it out of the process group of the tests, which all share it under CTest.
  // When such a group is left orphaned with a stopped process in it, the system wakes them all with SIGCONT,
  // and a program that a test froze would run on behind its back.
  setsid();
  const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  dup2(log, STDOUT_FILENO);
  dup2(log, STDERR_FILENO);
  const auto& user = command.user;
  if (user && (setgid(user->gid) != 0 || setuid(user->uid) != 0 || chdir("/") != 0)) _exit(kCannotRun);
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // After setuid, which clears it.
  execve(arguments.front(), arguments.data(), environment.data());
  _exit(kCannotRun);
}

Daemon::~Daemon() {
  signal(SIGKILL);
  wait();
}

void Daemon::signal(int number) {
  if (!exitCode_) kill(pid_, number);
}

void Daemon::freezeFamily() {
  freeze();  // First, so that it starts no more.
  const std::vector<pid_t> children = childrenOf(pid_);
  for (const pid_t child : children) kill(child, SIGSTOP);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  for (const pid_t child : children) {
    for (std::optional<Status> status; (status = statusOf(child)) && status->state != 'T';) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("A process did not stop");
      std::this_thread::sleep_for(1ms);
    }
  }
}

void Daemon::thawFamily() {
  for (const pid_t child : childrenOf(pid_)) kill(child, SIGCONT);
  signal(SIGCONT);
}

void Daemon::freeze() {
  signal(SIGSTOP);
  siginfo_t change{};
  waitid(P_PID, pid_, &change, WSTOPPED | WEXITED | WNOWAIT);
}

int Daemon::wait() {
  while (!ended(0)) {
    if (errno != EINTR) return kCannotRun;
  }
  return *exitCode_;
}

void Daemon::waitUntil(const std::function<bool()>& ready) {
  const auto deadline = std::chrono::steady_clock::now() + 5min;
  while (!ready()) {
    if (ended(WNOHANG) || std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("The program did not get ready:\n" + log());
    }
    std::this_thread::sleep_for(10ms);
  }
}

std::string Daemon::log() const {
  std::ostringstream text;
  text << std::ifstream(log_).rdbuf();
  return text.str();
}

std::size_t Daemon::residentBytes() const {
  std::size_t pages = 0;
  std::ifstream("/proc/" + std::to_string(pid_) + "/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

bool Daemon::ended(int waitFlags) {
  int status = 0;
  if (!exitCode_ && waitpid(pid_, &status, waitFlags) == pid_) {
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exitCode_.has_value();
}

}  // namespace quill::test
