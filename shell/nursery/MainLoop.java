package nursery;

import java.util.concurrent.locks.LockSupport;

/**
 * Feeds the game its events and its frames until the player leaves. The game is in the background while minimised,
 * during an errand and while a share keeps the player away; while minimised it only sleeps.
 */
final class MainLoop {
  private static final long FRAME_NANOS = 1_000_000_000L / 60;

  /** A frame shorter than this has not waited for a 60 Hz display. */
  private static final long HASTY_FRAME_NANOS = FRAME_NANOS * 4 / 5;

  private final Desktop desktop;
  private final KeyboardTilt tilt = new KeyboardTilt();
  private boolean announceFirstFrame;
  private boolean closed;
  private boolean minimised;
  private boolean inBackground;
  private long lastFrame = System.nanoTime();

  MainLoop(Desktop desktop, boolean verbose) {
    this.desktop = desktop;
    announceFirstFrame = verbose;
  }

  void run() {
    while (!closed && !desktop.isExitConfirmed()) {
      Surface.Event event = Surface.next(minimised);
      if (event != null) {
        handle(event);
      } else if (desktop.hasErrands()) {
        setInBackground(true);
        desktop.runErrands();
      } else {
        showFrame();
      }
      setInBackground(minimised || desktop.isAway());
    }
  }

  private void showFrame() {
    long start = System.nanoTime();
    double seconds = (start - lastFrame) * 1e-9;
    lastFrame = start;
    tilt.advance(seconds);
    Game.frame(seconds);
    Surface.swap();
    if (announceFirstFrame) {
      announceFirstFrame = false;
      System.err.println("shell: first frame");
    }

    long spent = System.nanoTime() - start;
    if (spent < HASTY_FRAME_NANOS) {
      LockSupport.parkNanos(FRAME_NANOS - spent);
    }
  }

  private void setInBackground(boolean background) {
    if (background == inBackground) {
      return;
    }
    inBackground = background;
    if (background) {
      Game.pause();
    } else {
      Game.resume();
      lastFrame = System.nanoTime();
    }
  }

  private void handle(Surface.Event event) {
    switch (event.kind()) {
      case QUIT -> closed = true;
      case MINIMISED -> minimised = true;
      case RESTORED -> minimised = false;
      case RESIZED -> Game.resize(Surface.width(), Surface.height());
      case FOCUS_GAINED -> desktop.focus(true);
      case FOCUS_LOST -> desktop.focus(false);
      case FINGER_DOWN -> Game.fingerDown(event.id(), event.x(), event.y());
      case FINGER_MOVE -> Game.fingerMove(event.id(), event.x(), event.y());
      case FINGER_UP -> Game.fingerUp(event.id(), event.x(), event.y());
      case KEY_DOWN -> press(event.key());
      case KEY_UP -> tilt.release(event.key());
    }
  }

  private void press(Surface.Key key) {
    if (key == Surface.Key.BACK) {
      Game.backKey();
    } else {
      tilt.press(key);
    }
  }
}
