/*
 * Checks the director's stack of scenes, the life of nodes and callbacks, and the mapping between
 * surface, scene and node coordinates. Scenes and nodes that write "in" and "out" into a shared
 * diary show when each enters and leaves. Changes of scene are only requested by the calls and
 * carried out by the next step of the stage, so the tests step before they compare.
 */
#include "engine/engine.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Diary = std::vector<std::string>;

// Takes its base as a parameter, so that scenes and plain nodes report in the same way.
template <class Base>
class Diarist : public Base {
 public:
  Diarist(Diary& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

 private:
  void onEnter() override { diary_.push_back(name_ + " in"); }
  void onExit() override { diary_.push_back(name_ + " out"); }

  Diary& diary_;
  std::string name_;
};

class Scenes : public testing::Test {
 protected:
  Scene* named(const char* name) { return make<Diarist<Scene>>(diary, name); }
  // Empties the diary as it returns it, so each result holds one frame's changes alone.
  Diary afterStep() {
    stage.step();
    return std::exchange(diary, {});
  }

  Diary diary;
  drive::Stage stage;
};

TEST_F(Scenes, ChangesWaitForTheNextFrameAndCompose) {
  // Both requests fall in one frame, yet the hall enters and leaves before the hub comes in.
  director().runScene(named("hall"));
  director().pushScene(named("hub"));
  EXPECT_THAT(afterStep(), ElementsAre("hall in", "hall out", "hub in"));
  director().pushScene(named("game"));
  afterStep();

  // The hub between the two is replaced while it is covered, so it never comes back in. Two pops
  // in one frame likewise pass over "new hub" straight to the hall.
  director().popScene();
  director().replaceScene(named("new hub"));
  EXPECT_TRUE(diary.empty());
  EXPECT_THAT(afterStep(), ElementsAre("game out", "new hub in"));

  director().pushScene(named("pause"));
  afterStep();
  director().popScene();
  director().popScene();
  EXPECT_THAT(afterStep(), ElementsAre("pause out", "hall in"));

  director().popScene();
  EXPECT_THAT(afterStep(), ElementsAre()) << "the last scene stays";

  director().pushScene(named("hub"));
  afterStep();
  director().popScene();
  director().popScene();
  EXPECT_THAT(afterStep(), ElementsAre("hub out", "hall in")) << "also after one pop too many";
}

TEST_F(Scenes, NodesEnterBeforeTheirChildrenAndChildrenInDrawingOrder) {
  Node* parent = make<Diarist<Node>>(diary, "parent");
  // Added first but drawn last because of its z, so it enters last. Moving it to -1 afterwards
  // changes its place among the children and makes nobody enter again.
  Node* front = parent->add(make<Diarist<Node>>(diary, "front"), {.z = 1});
  parent->add(make<Diarist<Node>>(diary, "first"));
  parent->add(make<Diarist<Node>>(diary, "second"));
  director().runningScene()->add(parent);
  front->setZ(-1);
  EXPECT_THAT(diary, ElementsAre("parent in", "first in", "second in", "front in"));
  EXPECT_EQ(parent->children().front(), front);
}

TEST_F(Scenes, LeavingASceneFreesAllOfItEvenFromItsOwnCallback) {
  stage.step();
  // Counted with one bare scene on the stage. The test ends with one as well, so anything above
  // this number has been left over.
  const int before = Object::aliveCount();
  director().replaceScene(Scene::create());
  stage.step();
  Node* node = director().runningScene()->add(Node::create());
  node->run(forever(rotateBy(1, 360)));
  // The callback removes the node that runs it and then still uses that node, which must therefore
  // live until the callback returns. An endless action on the node must not keep it alive either.
  node->run(call(node, [node] {
    director().replaceScene(Scene::create(), 0.3f);
    node->parent()->removeAllChildren();
    node->setVisible(false);
  }));
  stage.wait(0.5);
  EXPECT_EQ(Object::aliveCount(), before);
}

// One callback serves a delayed action and a notification. The first post finds its owner and the
// second does not; the action comes due at 0.1 seconds, after the owner has gone.
TEST_F(Scenes, ACallbackWhoseOwnerIsGoneDoesNotRun) {
  Node* owner = director().runningScene()->add(Node::create());
  const Callback callback(owner, [this] { diary.emplace_back("called"); });
  director().runningScene()->run(sequence(delay(0.1f), call(callback)));
  notifications().observe("news", callback);
  notifications().post("news");
  owner->removeFromParent();
  stage.wait(0.2);
  notifications().post("news");
  EXPECT_THAT(diary, ElementsAre("called"));
}

TEST_F(Scenes, SpritesTurnAboutTheirAnchorAndLayersArePlacedByTheirCorner) {
  Node* box = Node::create();
  box->setSize({40, 20});
  // The anchor is the middle of the left edge, (0, 10). The point (40, 10) lies 40 to its right,
  // 80 once scaled, and a clockwise quarter turn points that down: (100, 100 - 80).
  box->place({.at = {100, 100}, .anchor = {0, 0.5f}, .scale = 2, .rotation = 90});
  EXPECT_THAT(box->toWorld({40, 10}), IsNear(Vec2{100, 20})) << "clockwise";
  EXPECT_THAT(box->fromWorld({100, 20}), IsNear(Vec2{40, 10}));
  // A scale of 0 cannot be undone to find the point within the box, so the box covers nothing.
  box->setScale(0);
  EXPECT_FALSE(box->covers({100, 100}));

  Layer* layer = Layer::create();
  layer->setPosition({10, 20});
  EXPECT_THAT(layer->toWorld({}), IsNear(Vec2{10, 20}));
  // A layer shrinks about its centre though it is placed by its corner, so the centre stays where
  // it was.
  layer->setScale(0.5f);
  EXPECT_THAT(layer->toWorld(layer->center()), IsNear(layer->center() + Vec2{10, 20}));
}

}  // namespace

namespace {

// The design is enlarged by the smaller of the two ratios and centred. For 800 x 601 that is 601 /
// 480, which makes the width 400.67, rounded to 401, and leaves 199 to the left.
TEST(Window, OnASurfaceOfAnotherShapeItKeepsItsOwnCentredAndOnlyItTakesFingers) {
  const struct {
    Size design;
    int width, height;
    PixelArea window;
  } cases[] = {
      {{320, 320 * 800 / 480.0f}, 480, 800, {0, 0, 480, 800}},
      {{320, 320 * 1920 / 1080.0f}, 1080, 1920, {0, 0, 1080, 1920}},
      {{320, 480}, 600, 480, {140, 0, 320, 480}},
      {{320, 480}, 320, 700, {0, 110, 320, 480}},
      {{320, 480}, 800, 601, {199, 0, 401, 601}},
  };
  for (const auto& [design, width, height, window] : cases) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    Director surface(width, height);
    surface.setDesignSize(design);
    EXPECT_EQ(surface.windowArea(), window);
  }

  Director wide(600, 480);
  wide.setDesignSize({320, 480});
  // The window spans the columns 140 to 459, so 139 and 460 are the first ones outside. Rows count
  // downwards on the surface and upwards in the design: row 0 is height 480.
  EXPECT_EQ(wide.pointAt(139, 240), std::nullopt);
  EXPECT_EQ(wide.pointAt(460, 240), std::nullopt);
  EXPECT_EQ(wide.pointAt(140, 0), Vec2(0, 480));
  EXPECT_EQ(wide.pointAt(300, 240), Vec2(160, 240));
  // A point outside is moved to the closest edge: column 20 becomes 0, and row 500, below the
  // surface, becomes height 0.
  EXPECT_EQ(wide.nearestPointAt(20, 500), Vec2(0, 0));
  EXPECT_EQ(wide.nearestPointAt(590, 120), Vec2(320, 360));
}

}  // namespace
