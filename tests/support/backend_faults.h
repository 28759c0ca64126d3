#pragma once

#include <map>
#include <string>

#include "backend/protocol.h"
#include "support/game.h"

namespace quill::test {

/// What goes wrong between a test game and its real backend. Change it at any time; it has to outlive the
/// game.
///
///     BackendFaults faults;
///     Game game(faults.options());
///     faults.errors[BackendFaults::kFindById] = kConnectFailure;
struct BackendFaults {
  enum Operation { kSignUp, kLogIn, kCreate, kUpdate, kFindById, kFindHighest, kCountAbove };

  bool reachable = true;
  /// These operations never reach the backend, and fail with that text.
  std::map<Operation, std::string> errors;
  /// While set, answers are kept back.
  bool stalled = false;
  /// Alters what a find has found.
  std::function<void(std::vector<BackendObject>&)> tamper;

  /// How often each operation has been asked for.
  std::map<Operation, int> calls;

  GameOptions options(GameOptions base = {});
};

/// The built-in service's answers, rewritten before the game's client reads them, as a hostile server's.
///
///     HostileAnswers hostile;
///     Game game(hostile.options());
///     hostile.rewrite = [](const backend::Request&, backend::Response& answer) { answer.body = "{}"; };
struct HostileAnswers {
  std::function<void(const backend::Request& request, backend::Response& answer)> rewrite;

  GameOptions options(GameOptions base = {});
};

}  // namespace quill::test
