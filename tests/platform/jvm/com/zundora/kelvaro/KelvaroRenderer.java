package com.zundora.kelvaro;

final class KelvaroRenderer {
    static final int DOWN = 0;
    static final int UP = 2;

    native void nativeConfigure(String assetDirectory, String writableDirectory, String language);

    native void nativeInit(int width, int height);

    native void nativeRender(float elapsed);

    native void nativeTouch(int phase, int id, float x, float y);

    native void nativePause();

    native void nativeResume();
}
