#pragma once

#include <vector>

#include "engine/actions/action.h"

namespace engine {

/// What one node has going on in time: its actions and its timers. Any of them may start or stop any other
/// from inside its callback. What is started during a step first moves in the next one.
class Agenda {
 public:
  using TimerMethod = void (Node::*)();
  enum class Firing { Once, Repeatedly };

  void run(Node& owner, ActionPtr action, int tag);
  void stopActions();
  void stopActions(int tag);
  bool hasActions() const;

  void schedule(TimerMethod method, float interval, Firing firing);
  void unschedule(TimerMethod method);
  void unscheduleAll();
  bool isScheduled(TimerMethod method) const;

  bool isEmpty() const { return actions_.empty() && timers_.empty(); }

  /// Drops what has ended, and admits what was started since the last step.
  void beginStep();
  void advanceActions(const Node& owner);
  void advanceTimers(Node& owner);

 private:
  enum class Phase { Fresh, Running, Ended };

  struct Running {
    ActionPtr action;
    int tag;
    Phase phase = Phase::Fresh;

    void stop();
  };
  struct Timer {
    TimerMethod method;
    double interval;
    Firing firing;
    double elapsed = 0;
    Phase phase = Phase::Fresh;

    bool calls(TimerMethod other) const { return phase != Phase::Ended && method == other; }
  };

  // Entries are only marked when they end, and walked by index, since callbacks add to both lists.
  std::vector<Running> actions_;
  std::vector<Timer> timers_;
};

}  // namespace engine
