package nursery;

/** A shell that lacks most methods, and whose few others misbehave. */
final class RQJni {
  static String getAlbumPath() {
    return null;
  }

  static boolean canShare() {
    throw new IllegalStateException();
  }

  static void logFlurryEvent(String name) {
    throw new IllegalStateException();
  }

  static void showTJ() {
    System.err.println("still heard");
  }
}
