#pragma once

#include <vector>

#include "care/activity/task_book.h"
#include "care/activity/tool.h"
#include "hub/baby/baby.h"
#include "hub/dialogs/congratulations.h"
#include "hub/dialogs/offer_dialogs.h"
#include "hub/top_tool_bar.h"
#include "kit/app/layout.h"
#include "kit/ui/base_scene.h"

/// The z of each part in the room's scene. Parts of one z draw in this order.
struct RoomLayers {
  int background = 0;
  int room = 1;
  int body = 2;
  int tools = 3;
  int gift = 4;
  int strip = 5;
  int book = 9;
  int front = 10;
  int topBar = 4;
};

struct RoomSetup {
  /// As analytics knows the room.
  const char* name;
  const char* background;
  RoomLayers layers;
};

/// What a locked tool costs, and the key under which the store remembers that it was bought.
struct Price {
  const char* key;
  int coins;
  /// Goes to the coin dialog and comes back with the purchase; a room's prices differ in it.
  int tag = 0;
  /// For the coin dialog, in place of the tool's icon.
  const char* picture = nullptr;
};

/// What all five rooms share: the layers, the tools and their tasks, the task book, the locks, the hint
/// banner, and the way out through Skip or Next.
///
/// A room derives from one of the two families, `ArrowActivity` and `FingerActivity`. Its constructor adds
/// the baby, the tray and the tools, then the book and the gift button; after that it holds only what its
/// tools do.
class Activity : public PZBaseScene,
                 public YRTouchableSpriteDelegate,
                 public KWA_CommonTopToolBarDelegate,
                 public LW_ToolPurchaseDelegate,
                 public LW_CongratulationsDelegate {
 protected:
  struct Family {
    const char* clickSound;
    /// How long a tool takes back to the tray.
    float homeSeconds;
    float bannerSeconds;
  };

  /// Joins the scene, and adds the background, the layers and the top bar.
  Activity(engine::Scene& scene, const RoomSetup& setup, const Family& family);

  // Building.

  template <class Room>
  static engine::Scene* sceneOf() {
    engine::Scene* scene = engine::Scene::create();
    engine::make<Room>(*scene);
    return scene;
  }
  /// The look is the visit's.
  void addBaby(engine::Node& parent, Baby::Setting setting);
  /// Adds a tool with its touch off; its place becomes its home. Tasks come in the order in which they are
  /// added.
  Tool* addTool(engine::Node& parent, const ToolSetup& setup, const engine::Placement& placement,
                ToolHandlers handlers = {});
  /// After the tools.
  void bookInit(const BookStyle& style);
  /// Its centre is `place`, plus so many of its own widths and heights.
  void addGiftButton(engine::Vec2 place, engine::Vec2 ownSizes);

  // Tasks.

  bool isDone(const Tool* tool) const;
  bool checkToolUsedFinish() const;
  /// The tool has done its work. The first time, its task is ticked and `onTaskDone` follows.
  void afterMovetooTarget(Tool* tool);
  /// Gives the next task's tool its turn.
  virtual void onTaskDone(Tool* tool);
  /// The tool's turn: touch on, own colours, pulse and sparkle.
  virtual void setToolStatus(Tool* tool);
  /// The endless pulse between two scales.
  static engine::ActionPtr pulse(float large = 1, float small = 0.7f);
  /// Draws the eye to a tool or to its box, with the pulse and a sparkle.
  static void playToolAnimation(engine::Node& sprite, float large = 1, float small = 0.7f);
  /// The move back to the tray, at the family's pace.
  engine::ActionPtr goHome(const Tool* tool) const;
  /// Replaces Skip by a pulsing Next.
  void showNextButton();

  // The hint banner.

  /// Shows the tool's banner, if it has one, in place of any other.
  void replaceIconPicture(const Tool* tool);
  void removeIconPicture();
  /// Puts a new banner in its layer.
  virtual void placeBanner(engine::Sprite* banner) = 0;

  // Locks.

  /// Unless it was bought before, the tool cannot be used until it is; then `lock` is removed.
  void lockTool(Tool* tool, const Price& price, engine::Node* lock);
  /// Opens the coin dialog for a locked tool.
  void offerTool(const Tool* tool);
  void onToolPurchaseSucceeded(int tag) override;

  // The book and the way out.

  bool isBookOpen() const { return book_->isOpen(); }
  /// Suspends the tools and the gift button, and lets them go on.
  virtual void onBookOpened();
  virtual void onBookClosed();
  void okCongratulationsAlert() override;

  /// A finger that lands on no tool or button, while the book is closed; in window points. A room that
  /// follows it also overrides `touchMoved`, `touchEnded` and `touchCancelled`.
  virtual void fingerDown(const engine::Touch&) {}

  // The body, tool and front layers hold to the window's bottom-left corner, the other two to its top-left.
  engine::Node* bodyLayer_ = nullptr;
  engine::Node* toolLayer_ = nullptr;
  engine::Node* stripLayer_ = nullptr;
  engine::Node* bookLayer_ = nullptr;
  engine::Node* frontLayer_ = nullptr;
  engine::Sprite* strip_ = nullptr;
  KWA_CommonTopToolBarLayer* topBar_ = nullptr;
  Baby* baby_ = nullptr;
  /// The one tool, if any, that can be dragged while the book is open.
  const Tool* freeOfBook_ = nullptr;

 private:
  struct Lock {
    Tool* tool;
    Price price;
    engine::Node* badge;
  };

  bool touchBegan(const engine::Touch& touch) final;
  void didStartMovingSprite(YRTouchableSprite* sprite) final;
  void didMoveSprite(YRTouchableSprite* sprite) final;
  void didEndMovingSprite(YRTouchableSprite* sprite) final;

  void setAllToolsTouchEnableWithOut(bool enabled, const Tool* exception);
  int taskOf(const Tool* tool) const;
  void bookPlayAnimation(int task);

  void onToolBarClickSkipCoins() final;
  void onToolBarClickNextCoins() final;
  void congratulate(bool skipped);
  void closeCongratulationsAlert() final;

  Family family_;
  engine::Node* giftLayer_ = nullptr;
  /// Held here, so that a room's pointer to a tool stays good when the tool leaves the scene.
  std::vector<engine::Ref<Tool>> tools_;
  std::vector<Tool*> tasks_;
  std::vector<Lock> locks_;
  TaskBook* book_ = nullptr;
  engine::MenuItem* gift_ = nullptr;
  engine::Sprite* banner_ = nullptr;
  engine::Weak<engine::Node> coinDialog_;
};
