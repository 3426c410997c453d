package com.zundora.kelvaro;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.IntStream;

/** Plays the game by touch on a 320 by 480 surface. */
final class Scenarios {
    /** What the game has asked of the Java side. */
    static final List<String> calls = new ArrayList<>();

    /** The emoji is where JNI's own UTF-8 and the real one differ. */
    private static final String NAME = "快樂遊樂場🎮";

    private final KelvaroRenderer renderer = new KelvaroRenderer();
    private final Path saves;

    /** Takes the scenario, TestSurface's library, the assets and the writable directory. */
    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("kelvaro");
        System.load(arguments[1]);
        Scenarios scenarios = new Scenarios(arguments[2], arguments[3]);
        if (arguments[0].equals("whole")) {
            scenarios.playWithWholeJavaSide();
        } else {
            scenarios.playWithBareJavaSide();
        }
    }

    private Scenarios(String assets, String writable) {
        saves = Path.of(writable);
        // A phone may pause and resume an app before it has a surface.
        renderer.nativePause();
        renderer.nativeResume();
        renderer.nativeConfigure(assets, writable, "zh_TW");
        recreateSurface(320, 480);
    }

    private void playWithWholeJavaSide() throws Exception {
        askForName();
        expectCall("play 1.mp3");
        expect(Music.volume > 0 && Music.volume <= 1, "the volume is " + Music.volume);
        expectCall("openNamingDialog Kip CHI");

        Thread typist = new Thread(() -> {
            new KelvaroAndroid().openNamingDialog(NAME);
            new KelvaroAndroid().openNamingDialog((String) null);
        });
        typist.start();
        typist.join();
        runFrames(1);
        tap(160, 190);
        expectCall("openNamingDialog " + NAME + " CHI");

        startGameNamed(NAME);
        expectCall("logEvent newGame");
        expectCall("play 2.wav");
        loseContextInBackground();
    }

    private void playWithBareJavaSide() throws IOException {
        askForName();
        startGameNamed("Kip");
    }

    private void askForName() {
        runFrames(50);
        tap(160, 310); // Start
        tap(160, 274); // the empty manual card
        tap(160, 190); // the name
    }

    private void startGameNamed(String name) throws IOException {
        tap(95, 300); // OK
        // The center opens after the last of the opening cards, and its first day saves the game.
        Path save = saves.resolve("save_0_0.dat");
        for (int i = 0; i < 200 && !Files.exists(save); ++i) {
            tap(296, 386);
        }
        String header = new String(Files.readAllBytes(save), 0, 52, StandardCharsets.UTF_8);
        expect(header.startsWith(name + "\0"), "the saved name is " + header);
    }

    /** While paused the game stands still, so the new context must show the very same picture. */
    private void loseContextInBackground() {
        renderer.nativePause();
        expectCall("pause");
        int[] before = takePicture(320, 480);
        recreateSurface(320, 480);
        expect(Arrays.equals(takePicture(320, 480), before), "the picture changed");
        renderer.nativeResume();
        expectCall("resume");

        recreateSurface(480, 320);
        runFrames(2);
        int[] wide = takePicture(480, 320);
        // Had the game not turned, this would be the plain border.
        long leftColours = IntStream.range(0, 320).map(y -> wide[y * 480 + 20])
                .distinct().count();
        expect(leftColours > 5, "the game did not turn");
    }

    private void recreateSurface(int width, int height) {
        expect(TestSurface.recreate(width, height), "no EGL context");
        renderer.nativeInit(width, height);
    }

    private int[] takePicture(int width, int height) {
        runFrames(1);
        int[] pixels = TestSurface.read(width, height);
        expect(Arrays.stream(pixels).distinct().count() > 30, "nothing is drawn");
        return pixels;
    }

    private void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            renderer.nativeRender(1f / 30);
        }
    }

    private void tap(float x, float y) {
        renderer.nativeTouch(KelvaroRenderer.DOWN, 0, x, y);
        runFrames(1);
        renderer.nativeTouch(KelvaroRenderer.UP, 0, x, y);
        runFrames(2);
    }

    private static void expectCall(String call) {
        expect(calls.contains(call), "no '" + call + "' among " + calls);
    }

    private static void expect(boolean condition, String complaint) {
        if (!condition) {
            throw new AssertionError(complaint);
        }
    }
}
