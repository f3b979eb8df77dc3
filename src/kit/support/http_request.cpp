/*
 * Sends one request and reports its end to the delegate. An asset is read on the spot, while a
 * network URL is handed to an `HttpTransfer` that a worker performs. Each worker carries its
 * handle, and once that is no longer the current one, its progress goes unreported and its
 * transfer is told to stop. The delegate is read under the mutex but called outside it, so it may
 * call back into the request.
 */
#include "kit/support/http_request.h"

#include <filesystem>
#include <memory>

#include "engine/services/files.h"
#include "kit/support/http_transfer.h"
#include "kit/support/url_encoding.h"

using namespace engine;

namespace PZSupports {

PZHttpRequest* PZHttpRequest::requestWithURL(const std::string& url, PZHttpRequestDelegate* delegate) {
  return make<PZHttpRequest>(url, delegate);
}

PZHttpRequest::PZHttpRequest(std::string url, PZHttpRequestDelegate* delegate)
    : url_(std::move(url)), delegate_(delegate) {}

std::optional<std::string> PZHttpRequest::localNetworkFile(const std::string& url) {
  if (!isLocalNetworkUrl(url)) return std::nullopt;
  // Normalised before the check, so "a/../b.png" passes as "b.png", while "a/../../b.png" becomes
  // "../b.png" and is refused.
  const auto path = std::filesystem::path(url.substr(preFixLocalURL.size())).lexically_normal();
  if (path.empty() || path.is_absolute() || *path.begin() == "..") return std::nullopt;
  return path.string();
}

void PZHttpRequest::putPostField(const std::string& name, const std::string& value) {
  if (!postData_.empty()) postData_ += '&';
  // Only the value is encoded; the name goes in as given.
  postData_ += name + '=' + PZUrlEncoding::encoding(value);
}

PZHttpRequestDelegate* PZHttpRequest::getDelegate() const {
  const std::lock_guard lock(mutex_);
  return delegate_;
}

void PZHttpRequest::setDelegate(PZHttpRequestDelegate* delegate) {
  const std::lock_guard lock(mutex_);
  delegate_ = delegate;
}

void PZHttpRequest::sendRequest() {
  if (hasWorker()) return;
  responseData_.clear();
  if (isLocalNetworkUrl(url_)) {
    report(readAsset());
  } else if (getDelegate() && !startTransfer()) {
    // No worker began, so no end will be reported later and the failure is told now.
    report(false);
  }
}

bool PZHttpRequest::readAsset() {
  if (const auto asset = localNetworkFile(url_)) responseData_ = files().read(*asset).value_or("");
  // An empty asset counts as a failure, the same as a missing one.
  return !responseData_.empty() && (savePath_.empty() || writeFileAtomically(savePath_, responseData_));
}

bool PZHttpRequest::startTransfer() {
  // Shared by the worker's job and the report of its end, so it lives as long as either needs it.
  // The settings are copied in, and later setters do not touch a running transfer.
  const auto transfer = std::make_shared<HttpTransfer>(HttpTransfer::Settings{
      .url = url_,
      .postData = isPost_ ? postData_ : "",
      .savePath = savePath_,
      .timeout = timeout_,
      .connectTimeout = connectTimeout_,
      .lowSpeedTime = lowSpeedTime_,
  });
  const auto reportEnd = [this, transfer] {
    responseData_ = transfer->takeResponse();
    // The commit puts the file at its save path before the delegate hears of success, and waits
    // for this report so that a cancelled transfer replaces nothing.
    report(transfer->commit());
  };
  return startWorker([this, transfer](Handle worker) { perform(*transfer, worker); }, reportEnd);
}

void PZHttpRequest::report(bool succeeded) {
  PZHttpRequestDelegate* delegate = getDelegate();
  if (!delegate) return;
  succeeded ? delegate->requestDidFinished(this) : delegate->requestDidFailed(this);
}

void PZHttpRequest::perform(HttpTransfer& transfer, Handle worker) {
  if (auto* delegate = noteProgress(worker, std::nullopt)) delegate->requestDidStarted(this);
  // Asked separately, because no delegate above can also mean that none is set, and
  // `requestDidStarted` may itself have cancelled the request.
  if (!isCurrent(worker)) return;
  transfer.perform({
      .isCancelled = [=, this] { return !isCurrent(worker); },
      .progressed =
          [=, this](std::optional<double> progress) {
            // With no total known the stored progress stays as it was, but the delegate is still
            // told.
            if (auto* delegate = noteProgress(worker, progress)) delegate->progressDidChanged(this);
          },
  });
}

// Answers whom to tell, which is done outside the lock. A cancelled worker notes nothing and tells nobody.
PZHttpRequestDelegate* PZHttpRequest::noteProgress(Handle worker, std::optional<double> progress) {
  const std::lock_guard lock(mutex_);
  if (worker != worker_) return nullptr;
  if (delegate_ && progress) progress_ = *progress;
  return delegate_;
}

}  // namespace PZSupports
