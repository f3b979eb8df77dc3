#pragma once

#include <string>

#include "engine/scene/sprite.h"
#include "kit/support/download_manager.h"

namespace PZUI {

class PZSpriteWeb;

class PZSpriteWebDelegate {
 public:
  virtual void spriteDidFail(PZSpriteWeb* sprite) = 0;
  virtual void spriteDidLoad(PZSpriteWeb* sprite) = 0;

 protected:
  ~PZSpriteWebDelegate() = default;
};

/// Shows a placeholder until the picture at a URL has come from the file cache, the network or ("bundle://")
/// the assets. Leaving the stage gives up the download; entering takes up one that was given up or failed.
class PZSpriteWeb : public engine::Sprite, private PZSupports::PZDownloadManagerDelegate {
 public:
  /// None when the placeholder cannot be loaded. Without a failure picture, a failure changes nothing shown.
  static PZSpriteWeb* create(const std::string& url, const std::string& placeholder,
                             const std::string& failurePicture = {}, PZSpriteWebDelegate* delegate = nullptr,
                             bool autoResize = false);

  PZSpriteWeb(const std::string& placeholder, std::string failurePicture);

  /// Either may be left out.
  void setImage(const std::optional<std::string>& url, const std::optional<std::string>& placeholder);

  const std::string& getRequestUrl() const { return url_; }
  void setRequestUrl(const std::string& url);

  /// Whether the sprite takes the size of what it loads, or keeps its rectangle.
  bool getAutoResize() const { return autoResize_; }
  void setAutoResize(bool autoResize) { autoResize_ = autoResize; }

  /// Not owned.
  PZSpriteWebDelegate* getDelegate() const { return delegate_; }
  void setDelegate(PZSpriteWebDelegate* delegate) { delegate_ = delegate; }

 private:
  enum class State { Loading, Failed, Idle, Cancelled };

  void onEnter() override;
  void onExit() override { stopLoading(); }
  void downloadDidFail(const std::string& url, int tag) override;
  void downloadDidFinish(const std::string& url, const std::string& savePath, int tag) override;

  void stopLoading();
  engine::Texture* loadedTexture() const;
  void downloadDidFinishUI();
  void downloadDidFailUI();

  std::string placeholder_;
  std::string failurePicture_;
  std::string url_;
  State state_ = State::Idle;
  bool autoResize_ = false;
  PZSpriteWebDelegate* delegate_ = nullptr;
};

}  // namespace PZUI
