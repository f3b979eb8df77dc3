#include "kit/support/http_transfer.h"

#include <openssl/crypto.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

namespace PZSupports {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kFirstErrorStatus = 400;
// A file comes through a redirect or two; this many is a loop.
constexpr long kMostRedirects = 10;
constexpr long kLowSpeed = 1;  // bytes a second
// Each transfer gives up within about a second of being told to; this only bounds a stuck one.
constexpr auto kExitWait = std::chrono::seconds(3);

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// What the process's exit must wait for and clear away. It is never destroyed, as a worker may outlive it.
struct Unfinished {
  std::mutex mutex;
  std::condition_variable changed;
  std::atomic<bool> exiting = false;
  int performing = 0;
  std::set<std::string> partialFiles;
};

Unfinished& unfinished() {
  static auto* instance = new Unfinished;
  return *instance;
}

// Runs at the exit: once every transfer has given up, none leaves a partial file behind.
void windUpAtExit() {
  Unfinished& state = unfinished();
  std::unique_lock lock(state.mutex);
  state.exiting = true;
  state.changed.wait_for(lock, kExitWait, [&] { return state.performing == 0; });
  for (const std::string& path : state.partialFiles) std::remove(path.c_str());
}

// The TLS library would otherwise free all of its state at the exit, while the workers' threads still end and
// give back their own part of it: a part freed twice, or one that nothing holds any more. Workers are
// detached and may outlive the exit's wait, so its state stays for the system to take back with the process.
// Only the first initialisation of the library in the process sets this, so it comes before libcurl's.
bool keepTlsStateAtExit() { return OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1; }

Handle openHandle() {
  static std::mutex m_mutexSync;
  const std::lock_guard lock(m_mutexSync);
  static const bool ready =
      keepTlsStateAtExit() && curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK && std::atexit(windUpAtExit) == 0;
  return {ready ? curl_easy_init() : nullptr, &curl_easy_cleanup};
}

/// False once the process is exiting.
bool beginPerforming() {
  const std::lock_guard lock(unfinished().mutex);
  if (unfinished().exiting) return false;
  ++unfinished().performing;
  return true;
}

void endPerforming() {
  const std::lock_guard lock(unfinished().mutex);
  --unfinished().performing;
  unfinished().changed.notify_all();
}

void notePartialFile(const std::string& path, bool exists) {
  const std::lock_guard lock(unfinished().mutex);
  if (exists) {
    unfinished().partialFiles.insert(path);
  } else {
    unfinished().partialFiles.erase(path);
  }
}

std::string uniqueNameBeside(const std::string& path) {
  static std::atomic<unsigned> names = 0;
  return path + ".part" + std::to_string(++names);
}

}  // namespace

HttpTransfer::~HttpTransfer() { dropPartialFile(); }

void HttpTransfer::perform(Watcher watcher) {
  watcher_ = std::move(watcher);
  if (!beginPerforming()) return;
  succeeded_ = settings_.savePath.empty() ? exchange().has_value() : download();
  endPerforming();
}

bool HttpTransfer::commit() {
  if (!succeeded_ || partialPath_.empty()) return succeeded_;
  if (std::rename(partialPath_.c_str(), settings_.savePath.c_str()) != 0) return false;
  notePartialFile(std::exchange(partialPath_, {}), false);
  return true;
}

bool HttpTransfer::download() {
  partialPath_ = uniqueNameBeside(settings_.savePath);
  notePartialFile(partialPath_, true);
  if ((file_ = std::fopen(partialPath_.c_str(), "wbe"))) {
    const std::optional<long> status = exchange();
    const bool complete = status && *status < kFirstErrorStatus;
    const bool stored = complete && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    if (std::fclose(std::exchange(file_, nullptr)) == 0 && stored) return true;
  }
  dropPartialFile();
  return false;
}

void HttpTransfer::dropPartialFile() {
  if (partialPath_.empty()) return;
  std::remove(partialPath_.c_str());
  notePartialFile(std::exchange(partialPath_, {}), false);
}

bool HttpTransfer::isGivenUp() const { return unfinished().exiting || watcher_.isCancelled(); }

std::optional<long> HttpTransfer::exchange() {
  const Handle curl = openHandle();
  if (!curl) return std::nullopt;
  configure(curl.get());
  if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;

  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  return status;
}

void HttpTransfer::configure(CURL* curl) {
  curl_easy_setopt(curl, CURLOPT_URL, settings_.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);  // binds redirects too
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeed);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long{settings_.lowSpeedTime});
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, long{settings_.timeout});
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long{settings_.connectTimeout});
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, file_ ? &write_data_file : &write_data_memory);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  if (settings_.postData.empty()) return;
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(settings_.postData.size()));
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, settings_.postData.data());
}

// Taking less than is offered, or answering progress with other than 0, makes libcurl give up.

std::size_t HttpTransfer::write_data_memory(char* bytes, std::size_t size, std::size_t count,
                                            void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  if (self.isGivenUp()) return 0;
  self.response_.append(bytes, size * count);
  return size * count;
}

std::size_t HttpTransfer::write_data_file(char* bytes, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  return self.isGivenUp() ? 0 : std::fwrite(bytes, 1, size * count, self.file_);
}

int HttpTransfer::progress(void* transfer, curl_off_t downloadTotal, curl_off_t downloadNow,
                           curl_off_t uploadTotal, curl_off_t uploadNow) {
  const auto& self = *static_cast<HttpTransfer*>(transfer);
  const Watcher& watcher = self.watcher_;
  if (self.isGivenUp()) return 1;
  const auto now = static_cast<double>(downloadTotal != 0 ? downloadNow : uploadNow);
  const auto total = static_cast<double>(downloadTotal != 0 ? downloadTotal : uploadTotal);
  watcher.progressed(total != 0 ? std::optional(now / total) : std::nullopt);
  return 0;
}

}  // namespace PZSupports
