package com.zundora.kelvaro;

/** Lacks setEffectVolume, and throws from resume, as a careless Java side might. */
final class Music {
    static float volume = -1;

    static void play(String track) {
        Scenarios.calls.add("play " + track);
    }

    static void stop() {}

    static void pause() {
        Scenarios.calls.add("pause");
    }

    static void resume() {
        Scenarios.calls.add("resume");
        throw new IllegalStateException("the player was released");
    }

    static void setMusicVolume(float newVolume) {
        volume = newVolume;
    }
}
