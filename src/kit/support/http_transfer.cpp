#include "kit/support/http_transfer.h"

#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace PZSupports {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kFirstErrorStatus = 400;
// A file comes through a redirect or two; this many is a loop.
constexpr long kMostRedirects = 10;
constexpr long kLowSpeed = 1;  // bytes a second

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Handle openHandle() {
  static std::mutex m_mutexSync;
  const std::lock_guard lock(m_mutexSync);
  static const bool ready = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
  return {ready ? curl_easy_init() : nullptr, &curl_easy_cleanup};
}

std::string uniqueNameBeside(const std::string& path) {
  static std::atomic<unsigned> names = 0;
  return path + ".part" + std::to_string(++names);
}

}  // namespace

HttpTransfer::~HttpTransfer() {
  if (!partialPath_.empty()) std::remove(partialPath_.c_str());
}

void HttpTransfer::perform(Watcher watcher) {
  watcher_ = std::move(watcher);
  succeeded_ = settings_.savePath.empty() ? exchange().has_value() : download();
}

bool HttpTransfer::commit() {
  if (!succeeded_ || partialPath_.empty()) return succeeded_;
  if (std::rename(partialPath_.c_str(), settings_.savePath.c_str()) != 0) return false;
  partialPath_.clear();
  return true;
}

bool HttpTransfer::download() {
  partialPath_ = uniqueNameBeside(settings_.savePath);
  file_ = std::fopen(partialPath_.c_str(), "wbe");
  if (!file_) return false;

  const std::optional<long> status = exchange();
  const bool complete = status && *status < kFirstErrorStatus;
  const bool stored = complete && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  return std::fclose(std::exchange(file_, nullptr)) == 0 && stored;
}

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
  if (self.watcher_.isCancelled()) return 0;
  self.response_.append(bytes, size * count);
  return size * count;
}

std::size_t HttpTransfer::write_data_file(char* bytes, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  return self.watcher_.isCancelled() ? 0 : std::fwrite(bytes, 1, size * count, self.file_);
}

int HttpTransfer::progress(void* transfer, curl_off_t downloadTotal, curl_off_t downloadNow,
                           curl_off_t uploadTotal, curl_off_t uploadNow) {
  const Watcher& watcher = static_cast<HttpTransfer*>(transfer)->watcher_;
  if (watcher.isCancelled()) return 1;
  const auto now = static_cast<double>(downloadTotal != 0 ? downloadNow : uploadNow);
  const auto total = static_cast<double>(downloadTotal != 0 ? downloadTotal : uploadTotal);
  watcher.progressed(total != 0 ? std::optional(now / total) : std::nullopt);
  return 0;
}

}  // namespace PZSupports
