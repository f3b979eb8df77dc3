#pragma once

#include <memory>

namespace engine {

class Node;

/// Something that a node does over time. An action belongs to the node that runs it, and can be started
/// again.
class Action {
 public:
  /// What `advance` answers while there is more to do.
  static constexpr double kUnfinished = -1;

  virtual ~Action() = default;

  void start(Node& target) {
    target_ = &target;
    begin();
  }
  /// Moves on by `seconds`. Answers the time that it did not need, or `kUnfinished`.
  virtual double advance(double seconds) = 0;
  /// From now on nothing more of it happens, even in the middle of `advance`.
  virtual void cancel() {}

 protected:
  Node& target() const { return *target_; }
  /// Takes note of how the target is at the start.
  virtual void begin() {}

 private:
  Node* target_ = nullptr;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action that changes its target gradually over a fixed time.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(float duration) : duration_(duration) {}

  float duration() const { return duration_; }
  double advance(double seconds) final;

  /// Shows the state at `progress`, which runs from 0 and is exactly 1 at the last call.
  virtual void update(float progress) = 0;

 private:
  float duration_;
  double elapsed_ = 0;
};

using IntervalPtr = std::unique_ptr<IntervalAction>;

}  // namespace engine
