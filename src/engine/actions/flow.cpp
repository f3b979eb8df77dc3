// The actions that take no time, and those that arrange others.

#include <algorithm>
#include <optional>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

class Instant final : public Action {
 public:
  explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

  // Handing back the whole step ends the action at once and lets a Chain run its next member
  // within the same step.
  double advance(double seconds) override {
    effect_(target());
    return seconds;
  }

 private:
  std::function<void(Node&)> effect_;
};

class Group : public Action {
 public:
  explicit Group(std::vector<ActionPtr> members) : members_(std::move(members)) {}

  // A member's callback may cancel the group while that member is advancing. The flag lets the
  // loops in the derived classes notice this once the member returns, before they advance another.
  void cancel() override {
    cancelled_ = true;
    for (const ActionPtr& member : members_) member->cancel();
  }

 protected:
  std::vector<ActionPtr> members_;
  bool cancelled_ = false;
};

/// Runs its members in turn, a number of times or without end. Each gets the time that the one before left
/// over, so a long chain does not drift.
class Chain final : public Group {
 public:
  Chain(std::vector<ActionPtr> members, std::optional<int> rounds)
      : Group(std::move(members)), rounds_(rounds) {}

  double advance(double seconds) override {
    int instantMembers = 0;
    while (!isOver()) {
      const double leftOver = cancelled_ ? kUnfinished : members_[current_]->advance(seconds);
      if (leftOver == kUnfinished) return kUnfinished;
      // The round is counted before `startMember`, whose `isOver` check then keeps the first
      // member from starting once too often. With one member and two rounds, the member restarts
      // at round 1, and at round 2 the loop ends and the rest of the time is returned.
      if (current_ + 1 == members_.size() && rounds_) ++round_;
      startMember((current_ + 1) % members_.size());

      // Endless rounds that take no time would never let the step end.
      instantMembers = leftOver < seconds ? 0 : instantMembers + 1;
      if (!rounds_ && instantMembers == std::ssize(members_)) return kUnfinished;
      seconds = leftOver;
    }
    return seconds;
  }

 private:
  // A chain without members is over even when endless, so `advance` never divides by a size of
  // zero. Zero or negative rounds are over before the first member starts.
  bool isOver() const { return members_.empty() || (rounds_ && round_ >= *rounds_); }

  void begin() override {
    round_ = 0;
    startMember(0);
  }

  void startMember(std::size_t index) {
    current_ = index;
    if (!isOver()) members_[current_]->start(target());
  }

  std::optional<int> rounds_;
  int round_ = 0;
  std::size_t current_ = 0;
};

class Spawn final : public Group {
 public:
  using Group::Group;

  double advance(double seconds) override {
    double leftOver = seconds;
    for (Action*& member : running_) {
      if (cancelled_) return kUnfinished;
      const double unused = member->advance(seconds);
      // The slowest member decides: if two leave 0.010 and 0.004, the group leaves 0.004. This
      // relies on `kUnfinished` being less than any real time left, so that one unfinished member
      // makes the group unfinished.
      leftOver = std::min(leftOver, unused);
      if (unused != kUnfinished) member = nullptr;
    }
    // Ended members were only set to null above, since erasing inside the loop would upset the
    // iteration.
    std::erase(running_, nullptr);
    return leftOver;
  }

 private:
  // `members_` keeps ownership and `running_` only points into it, so each new start can refill
  // the list that the last run emptied.
  void begin() override {
    running_.clear();
    for (const ActionPtr& member : members_) {
      member->start(target());
      running_.push_back(member.get());
    }
  }

  std::vector<Action*> running_;
};

ActionPtr instant(std::function<void(Node&)> effect) { return std::make_unique<Instant>(std::move(effect)); }

}  // namespace

ActionPtr show() {
  return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr removeSelf() { return instant(&Node::removeFromParent); }

ActionPtr call(Callback callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr sequence(std::vector<ActionPtr> actions) { return std::make_unique<Chain>(std::move(actions), 1); }

ActionPtr spawn(std::vector<ActionPtr> actions) { return std::make_unique<Spawn>(std::move(actions)); }

ActionPtr repeat(int times, ActionPtr action) {
  return std::make_unique<Chain>(actionList(std::move(action)), times);
}

ActionPtr forever(ActionPtr action) {
  return std::make_unique<Chain>(actionList(std::move(action)), std::nullopt);
}

}  // namespace engine
