#include "host/backend/service_client.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace quill {
namespace {

using Json = nlohmann::json;

/// Empty, which the service refuses, when a text is not UTF-8: better than storing a guess.
std::string bodyOf(const BackendFields& fields) {
  Json object = Json::object();
  for (const auto& field : fields) {
    std::visit([&](const auto& value) { object[field.first] = value; }, field.second);
  }
  try {
    return object.dump();
  } catch (const Json::type_error&) {
    return {};
  }
}

BackendObject objectOf(const Json& json) {
  BackendObject object{json.at("objectId").get<std::string>()};
  for (const auto& field : json.items()) {
    if (field.value().is_number_integer()) {
      object.fields[field.key()] = field.value().get<std::int32_t>();
    } else if (field.value().is_string() && field.key() != "objectId") {
      object.fields[field.key()] = field.value().get<std::string>();
    }
  }
  return object;
}

std::string pathOf(const std::string& className) { return backend::kObjectsPath + className; }

}  // namespace

/// Each kind of request fills in its own member.
struct ServiceClient::Answer {
  BackendError error;
  std::string token;
  std::string objectId;
  std::vector<BackendObject> objects;
  int count = 0;
};

ServiceClient::ServiceClient(std::unique_ptr<Transport> transport, std::chrono::milliseconds timeout)
    : transport_(std::move(transport)), queue_(timeout) {}

void ServiceClient::signUp(const std::string& userName, const std::string& password, Done done) {
  authenticate(backend::kSignUpPath, userName, password, std::move(done));
}

void ServiceClient::logIn(const std::string& userName, const std::string& password, Done done) {
  authenticate(backend::kLogInPath, userName, password, std::move(done));
}

void ServiceClient::authenticate(const char* path, const std::string& userName, const std::string& password,
                                 Done done) {
  enqueue(
      {.method = "POST", .path = path, .body = bodyOf({{"userName", userName}, {"password", password}})},
      [](const std::string& body, Answer& answer) { Json::parse(body).at("token").get_to(answer.token); },
      [done = std::move(done)](const Answer& answer) {
        if (done) done(answer.error);
      });
}

void ServiceClient::create(const std::string& className, const BackendFields& fields, Created done) {
  enqueue(
      {.method = "POST", .path = pathOf(className), .body = bodyOf(fields)},
      [](const std::string& body, Answer& answer) {
        Json::parse(body).at("objectId").get_to(answer.objectId);
      },
      [done = std::move(done)](const Answer& answer) {
        if (done) done(answer.error, answer.objectId);
      });
}

void ServiceClient::update(const std::string& className, const std::string& objectId,
                           const BackendFields& fields, Done done) {
  enqueue(
      {.method = "PATCH", .path = pathOf(className) + '/' + objectId, .body = bodyOf(fields)},
      [](const std::string& body, Answer& /*answer*/) {
        if (!body.empty()) throw std::runtime_error("an update is answered without a body");
      },
      [done = std::move(done)](const Answer& answer) {
        if (done) done(answer.error);
      });
}

void ServiceClient::findById(const std::string& className, const std::string& objectId, Found done) {
  find(className, {{"objectId", objectId}}, std::move(done));
}

void ServiceClient::findHighest(const std::string& className, const std::string& field, int limit,
                                Found done) {
  find(className, {{"order", '-' + field}, {"limit", std::to_string(limit)}}, std::move(done));
}

void ServiceClient::find(const std::string& className, std::map<std::string, std::string> query, Found done) {
  enqueue(
      {.method = "GET", .path = pathOf(className), .query = std::move(query)},
      [](const std::string& body, Answer& answer) {
        const Json json = Json::parse(body);
        for (const Json& result : json.at("results").get_ref<const Json::array_t&>()) {
          answer.objects.push_back(objectOf(result));
        }
      },
      [done = std::move(done)](const Answer& answer) {
        if (done) done(answer.error, answer.objects);
      });
}

void ServiceClient::countAbove(const std::string& className, const std::string& field, int value,
                               Counted done) {
  enqueue(
      {.method = "GET",
       .path = pathOf(className) + "/count",
       .query = {{field + "Above", std::to_string(value)}}},
      [](const std::string& body, Answer& answer) { Json::parse(body).at("count").get_to(answer.count); },
      [done = std::move(done)](const Answer& answer) {
        if (done) done(answer.error, answer.count);
      });
}

void ServiceClient::enqueue(backend::Request request, Read read, std::function<void(const Answer&)> done) {
  const auto answer = std::make_shared<Answer>();
  // A new high score is sent only once, whereas nobody is left to look at what a query finds.
  const bool finishOnQuit = request.method == "PATCH";
  queue_.add({.work = [this, request = std::move(request), read, answer](
                          const Transport::GiveUp& giveUp) { *answer = exchange(request, read, giveUp); },
              .ending = [done = std::move(done), answer] { done(*answer); },
              .finishOnQuit = finishOnQuit});
}

ServiceClient::Answer ServiceClient::exchange(backend::Request request, Read read,
                                              const Transport::GiveUp& giveUp) {
  request.token = token_;
  try {
    const auto response = giveUp() ? std::nullopt : transport_->send(request, giveUp);
    if (response && response->status / 100 == 2) {
      Answer answer;
      read(response->body, answer);
      if (!answer.token.empty()) token_ = answer.token;
      return answer;
    }
    if (response && response->status / 100 == 4) {
      return {.error = Json::parse(response->body).at("error").get<std::string>()};
    }
  } catch (const std::exception&) {
    // A proxy's error page, say. The exception's text may quote a token, so it is not logged.
    logError("The backend's answer to " + request.method + ' ' + request.path + " makes no sense.");
  }
  return {.error = std::string(kConnectFailure)};
}

}  // namespace quill
