/*
 * Opens IPv4 stream sockets on the loopback address: one kind only holds a port, the other
 * exchanges raw bytes with a server. Each object owns its descriptor until its destructor closes
 * it.
 */
#include "support/loopback.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace quill::test {
namespace {

int newSocket() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }

sockaddr_in loopbackAt(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

// A socket that is bound but does not listen keeps the kernel from handing the port to anybody else, refuses
// connections, and lets a server that names the port listen on it.
ReservedPort::ReservedPort() : socket_(newSocket()) {
  sockaddr_in address = loopbackAt(0);
  socklen_t size = sizeof address;
  const int on = 1;
  // Port 0 lets the kernel choose. SO_REUSEADDR comes after the bind, so the choice is made
  // without sharing, yet a server that also sets the option can bind the same port later.
  if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "reserving a port");
  }
  number_ = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort() { close(socket_); }

RawConnection::RawConnection(int port) : socket_(newSocket()) {
  const timeval patience{.tv_sec = 30};
  // After 30 seconds without data recv fails with EAGAIN, which is how readToEnd tells silence
  // from a hang-up.
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  const sockaddr_in address = loopbackAt(port);
  connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

RawConnection::~RawConnection() { close(socket_); }

bool RawConnection::send(std::string_view bytes) {
  // MSG_NOSIGNAL makes a closed connection an error here instead of a SIGPIPE that would end the
  // test process. A partial send also gives false.
  return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawConnection::readToEnd() {
  std::string all;
  std::array<char, 4096> buffer;
  ssize_t size = 0;
  while ((size = recv(socket_, buffer.data(), buffer.size(), 0)) > 0) all.append(buffer.data(), size);
  if (size < 0 && errno == EAGAIN)
    throw std::runtime_error("The other side did not hang up. It sent: " + all);
  return all;
}

}  // namespace quill::test
