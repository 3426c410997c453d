// The native half of TestSurface.java: what a phone's GL view would provide.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <vector>

extern "C" {

// Gives the calling thread a new context and surface in place of its current ones, so everything
// GL held in the old context is lost. On a first call nothing is current, and the two destroy
// calls merely fail.
JNIEXPORT jboolean Java_com_zundora_kelvaro_TestSurface_recreate(JNIEnv* /*env*/, jclass /*type*/,
                                                                 jint width, jint height) {
    // A surfaceless display needs no window system. Asking again yields the same display, and
    // initializing it twice does no harm.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    eglInitialize(display, nullptr, nullptr);
    // Both go for good when they cease to be current.
    eglDestroyContext(display, eglGetCurrentContext());
    eglDestroySurface(display, eglGetCurrentSurface(EGL_DRAW));

    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_RED_SIZE, 8,
        EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, wanted, &config, 1, &count);
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    // A context that could not be created is null, so the result is false without trying to make
    // it current.
    return context && eglMakeCurrent(display, surface, surface, context);
}

JNIEXPORT jintArray Java_com_zundora_kelvaro_TestSurface_read(JNIEnv* env, jclass /*type*/,
                                                              jint width, jint height) {
    const jint count = width * height;
    // One jint holds the four bytes of one pixel, so width * height elements are exactly what
    // glReadPixels fills. Rows come bottom first.
    std::vector<jint> pixels(count);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jintArray result = env->NewIntArray(count);
    env->SetIntArrayRegion(result, 0, count, pixels.data());
    return result;
}

} // extern "C"
