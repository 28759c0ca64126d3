/*
 * Turns each request down without a look at its arguments: the callback goes into a queue, and a
 * later dispatch runs it with the connection failure, so no callback runs inside the request that
 * brought it. The saves are one optional state in memory, which commit merges into and load hands
 * out as a copy.
 */
#include "support/fake_platform.h"

#include <utility>

namespace quill::test {

void OfflineBackend::fail(std::function<void(const BackendError&)> answer) {
  answers_.push_back([answer = std::move(answer)] { answer(std::string(kConnectFailure)); });
}

void OfflineBackend::signUp(const std::string& /*userName*/, const std::string& /*password*/, Done done) {
  fail([done = std::move(done)](const BackendError& error) {
    if (done) done(error);
  });
}

void OfflineBackend::logIn(const std::string& /*userName*/, const std::string& /*password*/, Done done) {
  fail([done = std::move(done)](const BackendError& error) {
    if (done) done(error);
  });
}

// The callback takes a result beside the error, so it gets an empty one. A request made without a
// callback still takes its place in the queue and keeps the backend busy until the next dispatch.
void OfflineBackend::create(const std::string& /*className*/, const BackendFields& /*fields*/, Created done) {
  fail([done = std::move(done)](const BackendError& error) {
    if (done) done(error, {});
  });
}

void OfflineBackend::update(const std::string& /*className*/, const std::string& /*objectId*/,
                            const BackendFields& /*fields*/, Done done) {
  fail([done = std::move(done)](const BackendError& error) {
    if (done) done(error);
  });
}

void OfflineBackend::findById(const std::string& /*className*/, const std::string& /*objectId*/, Found done) {
  fail([done = std::move(done)](const BackendError& error) {
    if (done) done(error, {});
  });
}

void OfflineBackend::findHighest(const std::string& /*className*/, const std::string& /*field*/,
                                 int /*limit*/, Found done) {
  fail([done = std::move(done)](const BackendError& error) {
    if (done) done(error, {});
  });
}

void OfflineBackend::countAbove(const std::string& /*className*/, const std::string& /*field*/, int /*value*/,
                                Counted done) {
  fail([done = std::move(done)](const BackendError& error) {
    if (done) done(error, 0);
  });
}

// The queue is swapped for an empty one before the first answer runs, so a request made by an
// answer cannot disturb the vector being walked.
void OfflineBackend::dispatch() {
  // A callback may make the next request, which is answered at the next dispatch.
  for (const auto& answer : std::exchange(answers_, {})) answer();
}

// A state that isWhole turns down is reported as nothing but stays in values, so a later commit
// still merges into it. Without a check, whatever is there is handed out.
std::optional<SaveValues> MemorySaves::load(const WholeCheck& isWhole) {
  if (values && isWhole && !isWhole(*values)) return std::nullopt;
  return values;
}

// Keys that changes does not name keep their values: {a: 1, b: 2} and then {b: 3} leaves {a: 1, b:
// 3}. Even an empty commit turns nothing into an empty state.
void MemorySaves::commit(const SaveValues& changes) {
  if (!values) values.emplace();
  for (const auto& [key, value] : changes) (*values)[key] = value;
}

}  // namespace quill::test
