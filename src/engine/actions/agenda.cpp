/*
 * Runs a node's actions and timers in fixed steps. beginStep opens a step by dropping ended
 * entries and marking the rest as running; the advance methods then handle only running ones.
 * Stopping merely marks an entry as ended, which keeps positions in the lists stable while they
 * are being walked.
 */
#include "engine/actions/agenda.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace engine {

void Agenda::Running::stop() {
  action->cancel();
  phase = Phase::Ended;
}

void Agenda::run(Node& owner, ActionPtr action, int tag) {
  // The action notes the node's state now, though it first advances once beginStep has marked it
  // as running.
  action->start(owner);
  actions_.push_back({std::move(action), tag});
}

void Agenda::stopActions() {
  for (Running& entry : actions_) entry.stop();
}

void Agenda::stopActions(int tag) {
  for (Running& entry : actions_) {
    if (entry.tag == tag) entry.stop();
  }
}

bool Agenda::hasActions() const {
  return std::ranges::any_of(actions_, [](const Running& entry) { return entry.phase != Phase::Ended; });
}

void Agenda::schedule(TimerMethod method, float interval, Firing firing) {
  const double seconds = interval > 0 ? interval : kStepSeconds;
  // A method that already has a timer gets it retimed, not a second one.
  const auto existing =
      std::ranges::find_if(timers_, [&](const Timer& timer) { return timer.calls(method); });
  if (existing == timers_.end()) {
    timers_.push_back({method, seconds, firing});
    return;
  }
  existing->interval = seconds;
  existing->firing = firing;
  existing->elapsed = std::min(existing->elapsed, seconds);  // a shorter interval owes no burst of ticks
}

void Agenda::unschedule(TimerMethod method) {
  for (Timer& timer : timers_) {
    if (timer.calls(method)) timer.phase = Phase::Ended;
  }
}

void Agenda::unscheduleAll() {
  for (Timer& timer : timers_) timer.phase = Phase::Ended;
}

bool Agenda::isScheduled(TimerMethod method) const {
  return std::ranges::any_of(timers_, [&](const Timer& timer) { return timer.calls(method); });
}

void Agenda::beginStep() {
  const auto renew = [](auto& entries) {
    std::erase_if(entries, [](const auto& entry) { return entry.phase == Phase::Ended; });
    for (auto& entry : entries) entry.phase = Phase::Running;
  };
  renew(actions_);
  renew(timers_);
}

void Agenda::advanceActions(const Node& owner) {
  // Indexing with a fresh size copes with actions added on the way, and the stage check ends the
  // walk once an action has taken the node off.
  for (std::size_t i = 0; i < actions_.size() && owner.isOnStage(); ++i) {
    if (actions_[i].phase != Phase::Running) continue;
    if (actions_[i].action->advance(kStepSeconds) != Action::kUnfinished) actions_[i].phase = Phase::Ended;
  }
}

void Agenda::advanceTimers(Node& owner) {
  for (std::size_t i = 0; i < timers_.size() && owner.isOnStage(); ++i) {
    if (timers_[i].phase == Phase::Running) timers_[i].elapsed += kStepSeconds;
    // A short interval can fire several times in one step: 0.25 s gathered at an interval of 0.1 s
    // fires twice and keeps 0.05 s.
    while (timers_[i].phase == Phase::Running && timers_[i].elapsed >= timers_[i].interval - kTimeTolerance) {
      Timer& timer = timers_[i];
      timer.elapsed -= timer.interval;
      // Settled before the call, since the method may itself change the timers.
      if (timer.firing == Firing::Once) timer.phase = Phase::Ended;
      (owner.*timer.method)();
    }
  }
}

}  // namespace engine
