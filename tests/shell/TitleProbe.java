package nursery;

/** Opens the shell's window under the title it is given, and keeps it open while it is looked at. */
final class TitleProbe {
  public static void main(String[] arguments) throws InterruptedException {
    System.loadLibrary("nursery_surface");
    String failure = Surface.connect();
    if (failure == null) {
      failure = Surface.open(arguments[0], 100, 100);
    }
    System.err.println(failure == null ? "window open" : failure);
    Thread.sleep(30_000);
  }
}
