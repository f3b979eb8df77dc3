#pragma once

#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "kit/support/http_request.h"

namespace PZSupports {

/// A party that waits for downloads. It withdraws from all of them when it is destroyed.
class PZDownloadManagerDelegate {
 public:
  virtual void downloadDidFail(const std::string& url, int tag) = 0;
  virtual void downloadDidFinish(const std::string& url, const std::string& savePath, int tag) = 0;

 protected:
  ~PZDownloadManagerDelegate();
};

/// Downloads each URL once, however many parties ask for it, and tells each of them once. It is used on the
/// main loop, and a party may call it from inside its report.
class PZDownloadManager final : public PZHttpRequestDelegate {
 public:
  static PZDownloadManager* shareManager();

  /// An empty save path means the file cache. Who joins a running download gets its path and its tag.
  void addDownloadURL(PZDownloadManagerDelegate* delegate, const std::string& url,
                      const std::string& savePath, int tag);

  /// A download that nobody waits for any more is cancelled.
  void cancelDelegate(PZDownloadManagerDelegate* delegate);
  void cancelDelegateForURL(PZDownloadManagerDelegate* delegate, const std::string& url);

 private:
  struct Download {
    engine::Ref<PZHttpRequest> request;
    std::set<PZDownloadManagerDelegate*> parties;
  };

  PZDownloadManager() = default;

  void requestDidFinished(PZHttpRequest* request) override { tellParties(request->getRequestURL(), true); }
  void requestDidFailed(PZHttpRequest* request) override { tellParties(request->getRequestURL(), false); }

  void tellParties(const std::string& url, bool succeeded);
  /// From one URL, or from all for none.
  void withdraw(PZDownloadManagerDelegate* delegate, const std::optional<std::string>& url);

  std::mutex mutex_;
  std::map<std::string, Download> running_;
  std::list<Download> ended_;  // whose parties are being told, and can still withdraw
};

}  // namespace PZSupports
