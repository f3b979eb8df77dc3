#pragma once

#include <string>

#include "engine/core/object.h"

/// A prop that can be won from a row of boxes.
class MiniGamePropInfo : public engine::Object {
 public:
  static MiniGamePropInfo* create() { return engine::make<MiniGamePropInfo>(); }

  const std::string& getPicName() const { return picture_; }
  void setPicName(std::string picture) { picture_ = std::move(picture); }
  /// The store's key that says that the prop has been won.
  const std::string& getKeyName() const { return key_; }
  void setKeyName(std::string key) { key_ = std::move(key); }
  int getBoxNum() const { return boxes_; }
  void setBoxNum(int boxes) { boxes_ = boxes; }

 private:
  std::string picture_;
  std::string key_;
  int boxes_ = 1;
};

/// Holds the prop that is being played for, if any, from one screen to the next.
struct MiniGameSharedService {
  static MiniGameSharedService* getGameInstance() {
    static auto* const instance = new MiniGameSharedService;
    return instance;
  }

  engine::Ref<MiniGamePropInfo> prop;
};
