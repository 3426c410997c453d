package com.zundora.kelvaro;

/** An OpenGL ES 2.0 surface with no window. */
final class TestSurface {
    /** Destroys the current surface and context, and makes new ones current. */
    static native boolean recreate(int width, int height);

    static native int[] read(int width, int height);
}
