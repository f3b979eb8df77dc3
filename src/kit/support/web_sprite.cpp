#include "kit/support/web_sprite.h"

#include "engine/graphics/asset_pack.h"
#include "kit/support/cache_manager.h"

using namespace engine;
using namespace PZSupports;

namespace PZUI {

PZSpriteWeb* PZSpriteWeb::create(const std::string& url, const std::string& placeholder,
                                 const std::string& failurePicture, PZSpriteWebDelegate* delegate,
                                 bool autoResize) {
  auto* sprite = make<PZSpriteWeb>(placeholder, failurePicture);
  if (sprite->picture().isMissing()) return nullptr;
  // The delegate and the resizing must be set before the URL, since an asset or a cached picture
  // finishes, and reports, inside setRequestUrl.
  sprite->setDelegate(delegate);
  sprite->setAutoResize(autoResize);
  sprite->setRequestUrl(url);
  return sprite;
}

PZSpriteWeb::PZSpriteWeb(const std::string& placeholder, std::string failurePicture)
    : Sprite(placeholder), placeholder_(placeholder), failurePicture_(std::move(failurePicture)) {}

void PZSpriteWeb::setImage(const std::optional<std::string>& url,
                           const std::optional<std::string>& placeholder) {
  if (placeholder && placeholder != placeholder_) {
    placeholder_ = *placeholder;
    setPicture(placeholder_);
  }
  // The URL comes last, so that a picture that is ready at once replaces the placeholder and not
  // the other way round.
  if (url) setRequestUrl(*url);
}

void PZSpriteWeb::setRequestUrl(const std::string& url) {
  const bool isAsset = PZHttpRequest::isLocalNetworkUrl(url);
  const bool worthRetrying = !isAsset && (state_ == State::Failed || state_ == State::Cancelled);
  // Asking again for the same URL does nothing while it loads or once it is shown. After a failure
  // or a cancellation it starts afresh, except for an asset.
  if (url == url_ && !worthRetrying) return;

  // Must run before url_ changes, because the download is cancelled under the old URL.
  stopLoading();
  url_ = url;
  if (url_.empty()) {
    downloadDidFailUI();
  } else if (isAsset || loadedTexture()) {
    // An asset that cannot be loaded still ends as a failure, since downloadDidFinishUI looks the
    // texture up itself.
    downloadDidFinishUI();
  } else {
    state_ = State::Loading;
    PZDownloadManager::shareManager()->addDownloadURL(this, url_, "", 0);
  }
}

void PZSpriteWeb::onEnter() {
  if (state_ != State::Idle && !url_.empty()) setRequestUrl(url_);
}

void PZSpriteWeb::stopLoading() {
  if (state_ != State::Loading) return;
  state_ = State::Cancelled;
  PZDownloadManager::shareManager()->cancelDelegateForURL(this, url_);
  // An outcome that is already in would otherwise be taken for that of the next URL.
  unschedule(&PZSpriteWeb::downloadDidFinishUI);
  unschedule(&PZSpriteWeb::downloadDidFailUI);
}

void PZSpriteWeb::downloadDidFail(const std::string&, int) {
  // The state stays Loading until the scheduled call runs, so stopLoading can still withdraw this
  // outcome.
  scheduleOnce(&PZSpriteWeb::downloadDidFailUI, 0);
}

void PZSpriteWeb::downloadDidFinish(const std::string&, const std::string&, int) {
  scheduleOnce(&PZSpriteWeb::downloadDidFinishUI, 0);
}

Texture* PZSpriteWeb::loadedTexture() const {
  if (!PZHttpRequest::isLocalNetworkUrl(url_)) return PZCacheManager::shareManager()->texture2DForURL(url_);
  const auto asset = PZHttpRequest::localNetworkFile(url_);
  Texture* texture = asset ? assetPack().texture(*asset) : nullptr;
  return texture && !texture->isMissing() ? texture : nullptr;
}

void PZSpriteWeb::downloadDidFinishUI() {
  Texture* texture = loadedTexture();
  // A finished download without a usable texture counts as failed.
  if (!texture) return downloadDidFailUI();
  state_ = State::Idle;
  setTexture(texture);
  if (autoResize_) setTextureRect(Rect::from({}, texture->size()));
  // The delegate comes last and finds the state, texture and size already settled.
  if (delegate_) delegate_->spriteDidLoad(this);
}

void PZSpriteWeb::downloadDidFailUI() {
  state_ = State::Failed;
  if (!failurePicture_.empty()) setPicture(failurePicture_);
  if (delegate_) delegate_->spriteDidFail(this);
}

}  // namespace PZUI
