package nursery;

import java.util.EnumSet;
import java.util.Set;
import nursery.Surface.Key;

/** The accelerometer of a desktop: the arrows lean the device over, and Space shakes it. */
final class KeyboardTilt {
  private static final double FULL_TILT = 0.5; // g
  private static final double TILT_SPEED = 4; // g a second
  private static final float SHAKE_FORCE = 2; // g
  private static final double SHORTEST_SHAKE = 0.3; // seconds

  private final Set<Key> held = EnumSet.noneOf(Key.class);
  private double tilt;
  private double shakeLeft;
  private float jolt = SHAKE_FORCE;

  void press(Key key) {
    held.add(key);
    if (key == Key.SHAKE) {
      shakeLeft = SHORTEST_SHAKE;
    }
  }

  void release(Key key) {
    held.remove(key);
  }

  /** Lets the time pass and gives the game its reading. */
  void advance(double seconds) {
    double wanted = (held.contains(Key.RIGHT) ? FULL_TILT : 0) - (held.contains(Key.LEFT) ? FULL_TILT : 0);
    double reach = TILT_SPEED * seconds;
    tilt += Math.max(-reach, Math.min(reach, wanted - tilt));

    boolean shaking = shakeLeft > 0 || held.contains(Key.SHAKE);
    shakeLeft -= seconds;
    jolt = -jolt;
    Game.accelerate((float) tilt, shaking ? jolt : 0, -1);
  }
}
