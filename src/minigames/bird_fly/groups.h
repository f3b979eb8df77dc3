#pragma once

/// What comes towards the bird, and how that changes along the way.
namespace bird_fly {

enum class Kind { Heart, WhiteBalloon, BlackBalloon, DarkCloud };

struct Group {
  Kind kind;
  int count;
};

/// The next group, `distance` points after the start.
Group pickGroup(float distance);

}  // namespace bird_fly
