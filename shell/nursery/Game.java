package nursery;

/**
 * The game's library. Every call comes from the thread on which the GL context is current. Positions are pixels
 * from the top left of the surface.
 */
final class Game {
  private Game() {}

  /** Before the first {@link #init}. The language is an ISO 639 code. */
  static native void configure(String assetRoot, String writableFolder, String language, boolean verbose);

  /** Starts the game; called again, it says that the GL context is a new one. */
  static native void init(int width, int height);

  /**
   * The surface has a new size. The game keeps the shape that it was laid out for: on a surface of another shape it
   * shows as large as fits, centred between black bars, and a finger that goes down on a bar is not its.
   */
  static native void resize(int width, int height);

  /** Lets the time since the last frame pass, and draws. */
  static native void frame(double seconds);

  static native void fingerDown(int id, float x, float y);

  static native void fingerMove(int id, float x, float y);

  static native void fingerUp(int id, float x, float y);

  /** The reading from now on, in g. */
  static native void accelerate(float x, float y, float z);

  static native void backKey();

  /** Comes while the GL context still exists. */
  static native void pause();

  static native void resume();
}
