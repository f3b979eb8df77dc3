package nursery;

/** The floor of the start-up: a virtual machine that opens the window, shows it once, and does nothing else. */
final class OnlyWindow {
  public static void main(String[] arguments) {
    System.loadLibrary("nursery_surface");
    Surface.open("Only a window", 640, 1138);
    Surface.swap();
    System.err.println("first frame");
  }
}
