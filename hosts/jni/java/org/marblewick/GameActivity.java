package org.marblewick;

/**
 * The Java side of libmarblewick.so. A host extends this class and may declare any of the static
 * methods that the game calls:
 *
 * <pre>
 *   static void showReward()                   start a rewarded video
 *   static void CallReview()                   ask for a store review
 *   static void exitpopup()                    ask whether to quit
 *   static boolean isInterstitialAdAvailble()  whether an interstitial is ready
 * </pre>
 *
 * All calls must come from one thread, except {@link #AfterWatchAdsReward2}. If the game cannot go
 * on, as with a missing resource, the call stops it and throws a RuntimeException.
 */
public abstract class GameActivity {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    static {
        System.loadLibrary("marblewick");
    }

    /** Opens a frame of that many pixels and starts the game. A game that was running is ended. */
    public final native void start(String resourceFolder, String dataFolder, int width, int height);

    public final native void stop();

    public final native void step(double seconds);

    public final native void draw();

    /** The point is in the frame's pixels, from its top left. */
    public final native void touch(int phase, int finger, float x, float y);

    public final native void releaseBackKey();

    public final native void pause();

    public final native void resume();

    /** Reports, from any thread, that a rewarded video has been watched to its end. */
    public final native void AfterWatchAdsReward2();
}
