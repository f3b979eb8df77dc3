package nursery;

/** The window, its OpenGL ES context and its events. Only the main thread uses it. */
final class Surface {
  enum Kind {
    QUIT, MINIMISED, RESTORED, RESIZED, FOCUS_GAINED, FOCUS_LOST, FINGER_DOWN, FINGER_MOVE, FINGER_UP, KEY_DOWN, KEY_UP
  }

  enum Key { BACK, LEFT, RIGHT, SHAKE }

  /** The position is in pixels from the top left. */
  record Event(Kind kind, int id, float x, float y) {
    Key key() {
      return Key.values()[id];
    }
  }

  /** What {@link #ask} answers. */
  static final int YES = 1;

  static final int NO_DIALOG = -1;

  private static final int[] kindAndId = new int[2];
  private static final float[] position = new float[2];

  private Surface() {}

  /** The next event; null when there is none and the caller does not wait. */
  static Event next(boolean wait) {
    if (!next(wait, kindAndId, position)) {
      return null;
    }
    return new Event(Kind.values()[kindAndId[0]], kindAndId[1], position[0] * width(), position[1] * height());
  }

  /** Gives null, or why there is no display to open a window on. */
  static native String connect();

  /** After {@link #connect}; gives null, or why it failed. A height of 0 fits the window to the screen. */
  static native String open(String title, int width, int height);

  static native void close();

  static native int width();

  static native int height();

  static native void swap();

  /** A modal dialog, with one button when {@code no} is empty. */
  static native int ask(String title, String text, String yes, String no);

  static native void setBusy(boolean busy);

  private static native boolean next(boolean wait, int[] kindAndId, float[] position);
}
