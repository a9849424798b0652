import java.util.ArrayList;
import java.util.List;
import org.marblewick.GameActivity;

/** Plays the game blind, from Java, and watches for its calls. */
public class HostTest {
    static final List<String> calls = new ArrayList<>();

    static class Full extends GameActivity {
        static void showReward() { calls.add("showReward"); }
        static void CallReview() { calls.add("CallReview"); }
        static void exitpopup() { calls.add("exitpopup"); }
        static boolean isInterstitialAdAvailble() { return calls.add("isInterstitialAdAvailble"); }
    }

    static class Bare extends GameActivity {}

    static GameActivity game;

    static void pass(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) game.step(1.0 / 60);
    }

    /** The point is in design units. */
    static void tap(float x, float y, double thenPass) {
        game.touch(GameActivity.TOUCH_BEGAN, 0, x * 1.25f, 768 - y);
        game.touch(GameActivity.TOUCH_ENDED, 0, x * 1.25f, 768 - y);
        pass(thenPass);
    }

    static void expectCalls(String... expected) {
        if (!calls.equals(List.of(expected))) throw new AssertionError(calls + " instead of " + List.of(expected));
        calls.clear();
    }

    static void launch(GameActivity activity, String resources, String data) {
        game = activity;
        game.start(resources, data, 1280, 768);
        pass(3.5);
        game.draw();
    }

    static void goToHiddenObjects() {
        tap(514, 276, 2);
        tap(512, 380, 2);
    }

    static void enterFirstLevel() { tap(300, 350, 8); }

    static void earnCoinsInTheShop() throws InterruptedException {
        tap(933, 712, 2);
        tap(522, 512, 1);
        expectCalls("showReward");
        Thread video = new Thread(game::AfterWatchAdsReward2);
        video.start();
        pass(1);
        video.join();
        pass(1);
    }

    static void tapEverywhereUntilTheStageIsWon() {
        for (int sweep = 0; sweep < 5; ++sweep) {
            for (int y = 120; y < 768; y += 20) {
                for (int x = 10; x < 1024 && calls.isEmpty(); x += 20) tap(x, y, 0.15);
            }
        }
    }

    public static void main(String[] arguments) throws Exception {
        final String resources = arguments[0];
        final String data = arguments[1];

        launch(new Full(), resources, data);
        game.pause();
        game.releaseBackKey();
        game.resume();
        game.releaseBackKey();
        expectCalls("exitpopup");
        goToHiddenObjects();
        earnCoinsInTheShop();

        launch(new Full(), resources, data + "-stage");
        goToHiddenObjects();
        enterFirstLevel();
        expectCalls("isInterstitialAdAvailble");
        tapEverywhereUntilTheStageIsWon();
        expectCalls("CallReview");

        launch(new Bare(), resources, data + "-bare");
        game.releaseBackKey();
        goToHiddenObjects();
        enterFirstLevel();
        game.stop();

        try {
            launch(new Bare(), data, data);
            throw new AssertionError("the game started without its resources");
        } catch (RuntimeException expected) {
            if (!expected.getMessage().contains("cannot load")) throw expected;
        }
    }
}
