package nursery;

/** What the shell reports back to the game. */
public final class PubShareService {
  private PubShareService() {}

  /** The result is 1 when a picture has reached the album, and 0 when it has not. */
  public static native void pictureDidSave(int result);

  public static native void changeTotalMoney(int amount);
}
