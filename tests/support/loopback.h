#pragma once

#include <string>
#include <string_view>

namespace quill::test {

/// A free port on 127.0.0.1 that stays this test's, also while the server on it is down.
class ReservedPort {
 public:
  ReservedPort();
  ~ReservedPort();
  ReservedPort(const ReservedPort&) = delete;
  ReservedPort& operator=(const ReservedPort&) = delete;

  int number() const { return number_; }

 private:
  int socket_;
  int number_;
};

/// A bare TCP connection to 127.0.0.1, for what no well-behaved client would do.
class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return connected_; }
  /// False once the other side is known to have hung up.
  bool send(std::string_view bytes);
  /// All that comes until the other side hangs up. Throws after half a minute of silence.
  std::string readToEnd();

 private:
  int socket_;
  bool connected_;
};

}  // namespace quill::test
