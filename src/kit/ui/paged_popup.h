#pragma once

#include <string>
#include <vector>

#include "engine/widgets/menu.h"

class PopupSprite;

class PopupSpriteDataSource {
 public:
  enum class ItemState { Normal, Pressed };
  enum class Event { Closed, PagedLeft, PagedRight };

  virtual int numberOfItems(PopupSprite* popup) = 0;
  virtual int numberOfItemsInPage(PopupSprite* popup) = 0;
  virtual std::string imageNameForItem(PopupSprite* popup, ItemState state, int index) = 0;
  /// A chance to decorate a new button.
  virtual void configureItem(PopupSprite*, engine::MenuItem*, int /*index*/) {}
  virtual void didSelectItem(PopupSprite* popup, int index) = 0;
  virtual void didReceiveEvent(PopupSprite* popup, Event event) = 0;

 protected:
  ~PopupSpriteDataSource() = default;
};

/// A panel with pages of picture buttons, arrows that turn them, and a close button. Closing removes the
/// panel's parent, so put it on a layer of its own.
class PopupSprite : public engine::Sprite {
 public:
  enum class Mode {
    /// Rows of four; a choice closes the panel.
    Picker = 1,
    /// Rows of three when a page holds nine, else of two; the panel stays open.
    Palette = 2,
    /// As `Picker`, with the arrows far apart and the close button between them.
    WidePicker = 3,
  };

  /// None when the picture cannot be loaded.
  static PopupSprite* spriteWithFile(const std::string& file, Mode mode);

  PopupSprite(engine::Picture picture, Mode mode);

  void reloadData();
  void clickLeft();
  void clickRight();
  /// `item` is one of the page that is shown.
  void clickCupMenuItem(const engine::MenuItem* item);
  /// Slides up, then closes.
  void popBack();
  void clickClose();
  /// Closes without a report.
  void closeCupMenu();
  void changeCupNames() {}

  /// Not owned. Set it before the panel enters the stage.
  PopupSpriteDataSource* dataSource = nullptr;

 private:
  void onEnter() override;
  void addControls();
  engine::MenuItem* makeItem(int index);
  void addRows(int firstIndex, int count, int perRow);
  void turnPage(int by, PopupSpriteDataSource::Event event);

  Mode mode_;
  int page_ = 0;
  std::vector<engine::Menu*> rows_;
  engine::MenuItem* leftArrow_ = nullptr;
  engine::MenuItem* rightArrow_ = nullptr;
};
