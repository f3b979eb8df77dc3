#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "kit/support/worker_thread.h"

namespace PZSupports {

class HttpTransfer;
class PZHttpRequest;

class PZHttpRequestDelegate {
 public:
  // On the main loop.
  virtual void requestDidFailed(PZHttpRequest* request) = 0;
  virtual void requestDidFinished(PZHttpRequest* request) = 0;

  // On the worker thread. One that has just begun may overlap a cancellation, so a delegate must outlive the
  // workers that it has started.
  virtual void requestDidStarted(PZHttpRequest*) {}
  virtual void progressDidChanged(PZHttpRequest*) {}

 protected:
  ~PZHttpRequestDelegate() = default;
};

/// One HTTP GET or POST on a worker thread, into memory or into a file. A "bundle://" URL names an asset, and
/// is answered before `sendRequest` returns. The settings are read when the request is sent.
class PZHttpRequest : public PZThread {
 public:
  static constexpr std::string_view preFixLocalURL = "bundle://";

  static PZHttpRequest* requestWithURL(const std::string& url, PZHttpRequestDelegate* delegate);

  static bool isLocalNetworkUrl(const std::string& url) { return url.starts_with(preFixLocalURL); }
  /// The asset that a "bundle://" URL names; none for another URL, or for a path that leaves the assets.
  static std::optional<std::string> localNetworkFile(const std::string& url);

  PZHttpRequest(std::string url, PZHttpRequestDelegate* delegate);

  /// Does nothing while the request is under way. Only a request with a delegate goes to the network.
  void sendRequest();
  /// Nothing more is reported or saved, and the request can be sent again at once.
  void cancelRequest() { forgetWorker(); }

  /// Of the last transfer into memory, once its end is reported.
  const std::string& getResponseData() const { return responseData_; }
  /// From 0 to 1. Any thread may ask.
  double getCurrentProgress() const { return progress_; }
  void setCurrentProgress(double progress) { progress_ = progress; }

  const std::string& getRequestURL() const { return url_; }
  void setRequestURL(std::string url) { url_ = std::move(url); }

  /// A POST without data is sent as a GET.
  bool getIsPostMethod() const { return isPost_; }
  void setIsPostMethod(bool isPost) { isPost_ = isPost; }
  const std::string& getPostData() const { return postData_; }
  void setPostData(std::string data) { postData_ = std::move(data); }
  void putPostField(const std::string& name, const std::string& value);

  /// Only ever replaced by a complete download. When empty, the answer goes into memory whatever its status.
  const std::string& getFileSavePath() const { return savePath_; }
  void setFileSavePath(std::string path) { savePath_ = std::move(path); }

  /// A transfer that moves less than a byte a second for this many seconds fails, so that a silent server
  /// holds no request for ever. For every request sent from then on.
  static unsigned getLowSpeedTime() { return lowSpeedTime_; }
  static void setLowSpeedTime(unsigned seconds) { lowSpeedTime_ = seconds; }

  /// In seconds; 0 is no limit for the whole transfer, and libcurl's default for connecting.
  unsigned getTimeout() const { return timeout_; }
  void setTimeout(unsigned seconds) { timeout_ = seconds; }
  unsigned getConnectTimeout() const { return connectTimeout_; }
  void setConnectTimeout(unsigned seconds) { connectTimeout_ = seconds; }

  /// Not owned.
  PZHttpRequestDelegate* getDelegate() const;
  void setDelegate(PZHttpRequestDelegate* delegate);

  /// The sender's own.
  int tag = 0;

 private:
  bool readAsset();
  bool startTransfer();
  void report(bool succeeded);

  // On the worker thread.
  void perform(HttpTransfer& transfer, Handle worker);
  PZHttpRequestDelegate* noteProgress(Handle worker, std::optional<double> progress);

  // Any network that works at all, however poor, moves far more than 30 bytes in 30 seconds.
  static inline unsigned lowSpeedTime_ = 30;

  std::string url_;
  std::string postData_;
  std::string savePath_;
  std::string responseData_;
  bool isPost_ = false;
  unsigned timeout_ = 0;
  unsigned connectTimeout_ = 0;
  std::atomic<double> progress_ = 0;
  PZHttpRequestDelegate* delegate_;  // under the mutex
};

}  // namespace PZSupports
