#pragma once

#include <curl/curl.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace PZSupports {

/// One run of libcurl, over HTTP or HTTPS only. It shares nothing with any other transfer: the answer goes to
/// its own memory, or to a file of its own beside the save path, which stays as it was until `commit`. That
/// file goes as soon as the transfer fails, and at the process's exit, which first waits for every transfer
/// to give up.
class HttpTransfer {
 public:
  struct Settings {
    std::string url;
    std::string postData;         // a GET when empty
    std::string savePath;         // into memory when empty
    unsigned timeout = 0;         // seconds; 0 is none
    unsigned connectTimeout = 0;  // seconds; 0 is libcurl's default
    unsigned lowSpeedTime = 0;    // seconds below a byte a second that fail the transfer; 0 is never
  };

  /// Both are called on the thread that performs.
  struct Watcher {
    std::function<bool()> isCancelled;
    /// From 0 to 1, or none while no total is known.
    std::function<void(std::optional<double>)> progressed;
  };

  explicit HttpTransfer(Settings settings) : settings_(std::move(settings)) {}
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  /// Blocks until the transfer is over.
  void perform(Watcher watcher);
  /// Whether it succeeded; a download is then at its save path. An error page is no download.
  [[nodiscard]] bool commit();
  std::string takeResponse() { return std::move(response_); }

 private:
  bool download();
  /// The HTTP status, or none on any error of the library.
  std::optional<long> exchange();
  void configure(CURL* curl);
  void dropPartialFile();
  /// Cancelled, or the process is exiting.
  bool isGivenUp() const;

  static std::size_t write_data_memory(char* bytes, std::size_t size, std::size_t count, void* transfer);
  static std::size_t write_data_file(char* bytes, std::size_t size, std::size_t count, void* transfer);
  static int progress(void* transfer, curl_off_t downloadTotal, curl_off_t downloadNow,
                      curl_off_t uploadTotal, curl_off_t uploadNow);

  Settings settings_;
  Watcher watcher_;
  std::string response_;
  std::string partialPath_;
  std::FILE* file_ = nullptr;
  bool succeeded_ = false;
};

}  // namespace PZSupports
