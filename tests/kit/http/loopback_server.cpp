/*
 * Answers HTTP requests from a table of scripts. The constructor binds the listener and starts the
 * acceptor thread, which gives each connection a handler thread that reads one request, records
 * it, looks up its answer and sends that in two halves. The test thread and the handlers share the
 * scripts, the recorded requests and the released flag under one mutex. The release is final: once
 * given, later answers do not wait either.
 */
#include "tests/kit/http/loopback_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace {

const std::string kEndOfHead = "\r\n\r\n";
const std::string kContentLength = "Content-Length: ";

// A proxy named in the environment could not reach this server.
[[maybe_unused]] const int kNoProxy = setenv("no_proxy", "*", 1);

bool isComplete(const std::string& request) {
  const auto headEnd = request.find(kEndOfHead);
  if (headEnd == std::string::npos) return false;
  const auto field = request.find(kContentLength);
  // Without the field, find gives npos, which is beyond headEnd, so the body size is 0. With
  // "Content-Length: 11" and headEnd at 100, the request is complete at 100 + 4 + 11 = 115 bytes.
  const auto bodySize = field < headEnd ? std::stoul(request.substr(field + kContentLength.size())) : 0;
  return request.size() >= headEnd + kEndOfHead.size() + bodySize;
}

/// Empty when the client hangs up first.
std::string receiveRequest(int connection) {
  std::string request;
  std::array<char, 1024> buffer{};
  while (!isComplete(request)) {
    const auto count = recv(connection, buffer.data(), buffer.size(), 0);
    if (count <= 0) return {};
    request.append(buffer.data(), count);
  }
  return request;
}

bool sendText(int connection, const std::string& text) {
  // A client may have hung up already. MSG_NOSIGNAL turns that into a failed send instead of a
  // SIGPIPE that would end the process.
  return send(connection, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

std::string headOf(const LoopbackServer::Answer& answer) {
  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Scripted\r\nConnection: close\r\n";
  if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
  // Announces the whole body even when half of it will be withheld, so a client can notice the
  // cut.
  return head + kContentLength + std::to_string(answer.body.size()) + kEndOfHead;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* name = reinterpret_cast<sockaddr*>(&address);
  // The port in the address is still 0, so the system picks a free one, which getsockname then
  // reads back.
  EXPECT_EQ(bind(listener_, name, size), 0);
  EXPECT_EQ(listen(listener_, SOMAXCONN), 0);
  EXPECT_EQ(getsockname(listener_, name, &size), 0);
  port_ = ntohs(address.sin_port);
  // Started last, since the thread uses the listener as soon as it runs.
  acceptor_ = std::thread([this] { acceptConnections(); });
}

LoopbackServer::~LoopbackServer() {
  // The order matters: the release wakes handlers that wait, the shutdown makes accept fail, and
  // the join then waits for the acceptor and its handlers. The descriptor is closed after that,
  // when no thread uses it any more.
  release();
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
}

std::string LoopbackServer::serve(const std::string& path, Answer answer) {
  const std::scoped_lock lock(mutex_);
  answers_[path] = std::move(answer);
  return url(path);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::release() {
  const std::scoped_lock lock(mutex_);
  released_ = true;
  releasedChanged_.notify_all();
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

void LoopbackServer::acceptConnections() {
  // When accept fails and the loop ends, the destructors of the jthreads join the handlers still
  // at work.
  std::vector<std::jthread> handlers;
  for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
    handlers.emplace_back([this, connection] {
      handle(connection);
      close(connection);
    });
  }
}

void LoopbackServer::handle(int connection) {
  const std::string request = receiveRequest(connection);
  if (request.empty()) return;
  // A copy, so the mutex is not held while the answer is sent or waits.
  const Answer answer = answerTo(request);
  // Rounds down: a body of 13 bytes is split into 6 and 7.
  const std::size_t half = answer.body.size() / 2;

  if (answer.silent) waitForRelease();
  sendText(connection, headOf(answer) + answer.body.substr(0, half));
  if (answer.halfway == Halfway::HangUp) return;
  if (answer.halfway == Halfway::WaitForRelease) waitForRelease();
  std::size_t sent = half;
  if (answer.halfway == Halfway::Trickle) {
    while (sent < answer.body.size() && !isReleased() && sendText(connection, answer.body.substr(sent, 1))) {
      ++sent;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    waitForRelease();  // as a stalled answer does, when the client hangs up first
  }
  sendText(connection, answer.body.substr(sent));
}

void LoopbackServer::waitForRelease() {
  std::unique_lock lock(mutex_);
  // The flag is tested before sleeping, so a release that came earlier is not missed.
  releasedChanged_.wait(lock, [this] { return released_; });
}

bool LoopbackServer::isReleased() const {
  const std::scoped_lock lock(mutex_);
  return released_;
}

LoopbackServer::Answer LoopbackServer::answerTo(const std::string& request) {
  std::string method;
  std::string path;
  std::istringstream(request) >> method >> path;
  const std::string body = request.substr(request.find(kEndOfHead) + kEndOfHead.size());

  const std::scoped_lock lock(mutex_);
  // Recorded before the answer is sent, and also for paths that get the 404.
  requests_.push_back(method + " " + path + (body.empty() ? "" : " " + body));
  return answers_.contains(path) ? answers_[path] : Answer{.status = 404, .body = "No such page"};
}
