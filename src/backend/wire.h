#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/record.h"

/// Reads what clients send and writes what they get. Whatever reads throws a Refusal for bad input.
namespace quill::backend {

struct Credentials {
  std::string userName;
  std::string password;
};

/// A missing name or password reads as an empty one.
Credentials readCredentials(const std::string& body);
/// Refuses credentials that no account may have.
void requireAcceptable(const Credentials& credentials);
bool isAcceptableName(const std::string& userName);

RecordFields readSomeFields(const std::string& body);
RecordFields readAllFields(const std::string& body);

/// The value of the query parameter `name`, which has to lie from `least` to `most`.
std::int32_t readInteger(const std::string& name, const std::string& text, std::int32_t least,
                         std::int32_t most);

/// `{"results": [...]}`. Private fields are shown only in `reader`'s own record. A record whose name no
/// account may have now is left out.
std::string writeResults(const std::vector<Record>& records, AccountId reader);
/// `{key: value}`.
std::string writeValue(const char* key, const std::string& value);
std::string writeValue(const char* key, std::int64_t value);

}  // namespace quill::backend
