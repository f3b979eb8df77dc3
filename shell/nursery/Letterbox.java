package nursery;

import java.util.HashSet;
import java.util.Set;

/**
 * Hands the game its size and its fingers. The game lays out once, for the shape of its first surface, so a window
 * forced to another shape shows it in that first shape, as large as fits and centred, on black bars; positions are
 * pixels from the top left, of the window here and of the game's picture for the game.
 *
 * <p>A finger that goes down on a bar is ignored until it lifts. One held on the picture that strays onto a bar stays
 * at the picture's edge, as a finger does at a phone's edge, and its lift ends it there.
 */
final class Letterbox {
  private final int laidOutWidth;
  private final int laidOutHeight;
  private final Set<Integer> fingersOnGame = new HashSet<>();
  private int left;
  private int top;
  private int width;
  private int height;

  /** The game has been laid out for a surface of this size, which the window has now. */
  Letterbox(int width, int height) {
    laidOutWidth = width;
    laidOutHeight = height;
    this.width = width;
    this.height = height;
  }

  /** The window is now this size. */
  void resize(int windowWidth, int windowHeight) {
    boolean wider = (long) windowWidth * laidOutHeight > (long) windowHeight * laidOutWidth;
    width = wider ? Math.round((float) windowHeight * laidOutWidth / laidOutHeight) : windowWidth;
    height = wider ? windowHeight : Math.round((float) windowWidth * laidOutHeight / laidOutWidth);
    left = (windowWidth - width) / 2;
    top = (windowHeight - height) / 2;
    Surface.placeGame(left, top, width, height);
    Game.resize(width, height);
  }

  void fingerDown(int id, float x, float y) {
    if (x >= left && x < left + width && y >= top && y < top + height) {
      fingersOnGame.add(id);
      Game.fingerDown(id, x - left, y - top);
    }
  }

  void fingerMove(int id, float x, float y) {
    if (fingersOnGame.contains(id)) {
      Game.fingerMove(id, across(x, left, width), across(y, top, height));
    }
  }

  void fingerUp(int id, float x, float y) {
    if (fingersOnGame.remove(id)) {
      Game.fingerUp(id, across(x, left, width), across(y, top, height));
    }
  }

  /** The distance into the picture, which starts at {@code start} and is {@code length} long. */
  private static float across(float position, int start, int length) {
    return Math.min(Math.max(position - start, 0), length);
  }
}
