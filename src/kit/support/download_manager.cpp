/*
 * Lets several parties share one request for each URL. A download waits in `running_` until its
 * request reports the end, then moves to `ended_` while its parties are told one by one. `mutex_`
 * guards both, and is let go before a request is sent or a party is called, as either can lead
 * back into this code.
 */
#include "kit/support/download_manager.h"

#include "kit/support/cache_manager.h"

namespace PZSupports {

PZDownloadManagerDelegate::~PZDownloadManagerDelegate() {
  PZDownloadManager::shareManager()->cancelDelegate(this);
}

PZDownloadManager* PZDownloadManager::shareManager() {
  // Never destroyed, so a delegate that dies during the process's exit can still withdraw.
  static auto* manager = new PZDownloadManager;
  return manager;
}

void PZDownloadManager::addDownloadURL(PZDownloadManagerDelegate* delegate, const std::string& url,
                                       const std::string& savePath, int tag) {
  std::unique_lock lock(mutex_);
  Download& download = running_[url];
  if (delegate) download.parties.insert(delegate);
  if (download.request) return;

  PZHttpRequest* request = download.request = PZHttpRequest::requestWithURL(url, this);
  request->tag = tag;
  request->setFileSavePath(savePath.empty() ? PZCacheManager::shareManager()->fullFilePathForURL(url)
                                            : savePath);
  lock.unlock();
  request->sendRequest();
}

void PZDownloadManager::cancelDelegate(PZDownloadManagerDelegate* delegate) {
  withdraw(delegate, std::nullopt);
}

void PZDownloadManager::cancelDelegateForURL(PZDownloadManagerDelegate* delegate, const std::string& url) {
  withdraw(delegate, url);
}

void PZDownloadManager::withdraw(PZDownloadManagerDelegate* delegate, const std::optional<std::string>& url) {
  const auto leave = [&](Download& download) {
    return (!url || download.request->getRequestURL() == *url) && download.parties.erase(delegate) > 0;
  };

  const std::lock_guard lock(mutex_);
  // Only the party goes here. The entry stays, because `tellParties` still holds an iterator to
  // it.
  for (Download& download : ended_) leave(download);
  for (auto entry = running_.begin(); entry != running_.end();) {
    Download& download = entry->second;
    if (leave(download) && download.parties.empty()) {
      download.request->setDelegate(nullptr);
      download.request->cancelRequest();
      entry = running_.erase(entry);
    } else {
      ++entry;
    }
  }
}

void PZDownloadManager::tellParties(const std::string& url, bool succeeded) {
  std::unique_lock lock(mutex_);
  // Leaves `running_` first, so that a party asking for the same URL from its report starts a new
  // download. The moved reference keeps the request alive, and with it the `url` that it owns.
  const auto download = ended_.insert(ended_.end(), std::move(running_.extract(url).mapped()));
  const PZHttpRequest* request = download->request;

  // Looks at the set afresh each time, since the party just told may have withdrawn others.
  while (!download->parties.empty()) {
    PZDownloadManagerDelegate* party = download->parties.extract(download->parties.begin()).value();
    lock.unlock();
    succeeded ? party->downloadDidFinish(url, request->getFileSavePath(), request->tag)
              : party->downloadDidFail(url, request->tag);
    lock.lock();
  }
  ended_.erase(download);
}

}  // namespace PZSupports
