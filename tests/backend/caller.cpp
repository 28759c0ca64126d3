/*
 * Builds requests in the service's wire format, passes them through a Transport and reads the
 * replies as JSON. The Caller's other calls end in send, which adds the token that the last
 * successful authenticate stored. Beside it stand helpers that make a sample record, wait for a
 * client and start threads together.
 */
#include "backend/caller.h"

#include <latch>
#include <thread>

#include "host/backend/http_transport.h"

namespace quill::test {

Caller::Caller(const std::string& url, const std::string& applicationKey)
    : Caller(std::make_unique<HttpTransport>(url, applicationKey)) {}

Reply Caller::send(backend::Request request) {
  request.token = token;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto response =
      transport_->send(request, [&] { return std::chrono::steady_clock::now() > deadline; });
  // No answer gives status 0 and a null body, on which the `at` in find, best and countAbove
  // throws.
  if (!response) return {};
  // Json::parse would throw on an empty body.
  return {response->status, response->body.empty() ? Json::object() : Json::parse(response->body)};
}

Reply Caller::authenticate(const std::string& path, const std::string& name, const std::string& password) {
  Reply reply = send({"POST", path, {}, Json{{"userName", name}, {"password", password}}.dump()});
  // A refusal carries no token, so the earlier one stays in use.
  if (reply.body.contains("token")) token = reply.body["token"];
  return reply;
}

void Caller::join(const std::string& name, int highScore) {
  Reply reply = signUp(name);
  // The record is tried only after a sign-up that worked, so the one check below covers both
  // steps.
  if (reply.status == 201) reply = send({"POST", kRecords, {}, recordOf(name, highScore).dump()});
  if (reply.status != 201) throw std::runtime_error(name + " could not join: " + reply.body.dump());
  objectId = reply.body.at("objectId");
}

int Caller::setScore(int highScore) {
  return send({"PATCH", kRecords + ('/' + objectId), {}, Json{{"highScore", highScore}}.dump()}).status;
}

Json Caller::find(const std::string& id) {
  return send({"GET", kRecords, {{"objectId", id}}}).body.at("results");
}

Json Caller::best(int limit) {
  return send({"GET", kRecords, {{"order", "-highScore"}, {"limit", std::to_string(limit)}}})
      .body.at("results");
}

int Caller::countAbove(int score) {
  return send({"GET", std::string(kRecords) + "/count", {{"highScoreAbove", std::to_string(score)}}})
      .body.at("count");
}

BackendFields fieldsOf(const std::string& name, int highScore) {
  return {{"name", name},  {"highScore", highScore}, {"iconNum", 2},      {"level", 3},
          {"language", 4}, {"QuillCoin_free", 5},    {"date", "2031/3/9"}};
}

Json recordOf(const std::string& name, int highScore) {
  Json record;
  for (const auto& field : fieldsOf(name, highScore)) {
    std::visit([&](const auto& value) { record[field.first] = value; }, field.second);
  }
  return record;
}

void settle(BackendClient& client) {
  while (client.busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Runs once: requests made by these callbacks need another settle.
  client.dispatch();
}

void inParallel(int count, const std::function<void(int)>& work) {
  // Declared before the threads, which are joined first when the function ends, so `start`
  // outlives them.
  std::latch start(count);
  std::vector<std::jthread> threads(count);
  for (int i = 0; i < count; ++i) {
    threads[i] = std::jthread([&, i] {
      start.arrive_and_wait();
      EXPECT_NO_THROW(work(i));
    });
  }
}

}  // namespace quill::test
