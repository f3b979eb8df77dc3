#pragma once

#include "minigames/frame/delegates.h"
#include "minigames/frame/games.h"
#include "minigames/frame/widgets.h"

class MiniGameCommomBgLayer;

/// The layer of any of the eight games: it opens with its overlay, keeps score and time and shows them on the
/// bar, and ends through the game-over panel in the result. A game adds what is played, and says when that
/// ends.
class MiniGame : public MiniGameBaseLayer, public MiniGameStartDelegate, public MiniGameGameOverDelegate {
 public:
  static constexpr int kFramesPerSecond = 60;

  enum class State { Waiting = -1, Playing = 0, GameOverDue = 1, Over = 2 };

  State state() const { return state_; }
  bool isPlaying() const { return state_ == State::Playing; }
  /// Stops the play. The game-over panel follows at the game's next update.
  void endPlay();

  int score() const { return score_; }
  void setScore(int score) { score_ = score; }
  void addScore(int points) { score_ += points; }

  /// Below zero when more time has been taken away than was left.
  int framesLeft() const { return framesLeft_; }
  int secondsLeft() const { return framesLeft_ / kFramesPerSecond; }
  /// Gives time, or takes it when negative.
  void addFrames(int frames) { framesLeft_ += frames; }

  void goStart() override { state_ = State::Playing; }
  void ToResult() override;

 protected:
  explicit MiniGame(MiniGameId id);

  /// The wall of the booth that the first four games are played in.
  static std::string boothBackground() { return MiniGameUtil::getUICommonPath("gamebg.png"); }

  /// Builds the game's scene: the background if there is one, this layer at `z`, the bar at 3 and the
  /// opening.
  engine::Scene* buildScene(const std::string& background = {}, int z = 0);

  /// Stands a picture behind the play, at the middle of the frame's bottom edge.
  void addScenery(const std::string& picture);

  /// One frame of play; not called behind the opening or after the end.
  virtual void play() = 0;
  /// Counts a frame off the clock, and reports.
  void GameTimeUpdate();
  /// Hands the bar the seconds left and the score.
  void report();
  /// Stops the play and shows the game-over panel at once.
  void showGameOver();

  MiniGameCommomBgLayer& bar() const { return *bar_; }

  void update() override;

 private:
  void initCountDownLayer();
  void initTapLayer();
  void waitBehind(engine::Scene* opening);
  void ChangeStateToResult();

  MiniGameId id_;
  State state_ = State::Playing;
  int score_ = 0;
  int framesLeft_;
  MiniGameCommomBgLayer* bar_ = nullptr;
};
