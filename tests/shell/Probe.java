package nursery;

import java.nio.file.Path;

/** Has the probe library call everything, on the real shell's bridge class or on whichever is on the class path. */
final class Probe {
  public static void main(String[] arguments) {
    if (arguments.length > 0) {
      System.loadLibrary("nursery_surface");
      RQJni.serveWith(new Desktop(Path.of(arguments[0])), true);
    }
    System.loadLibrary("bridge_probe");
    callEverything();
    System.err.println("survived");
  }

  private static native void callEverything();
}
