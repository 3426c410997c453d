/*
 * Ties the director, which runs the scenes, to the renderer, which draws them, and passes the
 * host's events to both. nativeInit comes first, as it starts the opening scene; after that, each
 * runFrame is followed by a draw. Some game state lives outside the object, and the destructor
 * resets it for the next Application.
 */
#include "shell/app/application.h"

#include "data/db_helper.h"
#include "data/progression.h"
#include "model/world/game_time.h"
#include "shell/title/cover_scene.h"
#include "shell/title/naming_bridge.h"

#include <utility>

namespace kelvaro {
namespace {

constexpr Size kPortrait{320, 480};
constexpr Size kLandscape{480, 320};

Size toSize(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

// The renderer takes the director's fonts, so director_ has to be declared, and thus built, before
// it.
Application::Application(Platform platform)
    : director_(std::move(platform)), renderer_(director_.getFonts()) {}

Application::~Application() {
    // The screens go first: they may still use the tables and the registry as they leave.
    director_.endScene();
    Progression::clearInstance();
    DBHelper::clearInstance();
    GameTime::setGameSpeed(GameTime::TimeSpeed::Normal);
    forgetCenterName();
}

void Application::nativeInit(int width, int height) {
    // A running scene tells a later call from the first.
    if (!director_.getRunningScene()) {
        director_.setFrameSize(toSize(width, height));
        didFinishLaunching();
        return;
    }
    // What was on the GPU went with the old context, so the renderer has to drop it before the
    // next draw.
    renderer_.forgetContext();
    director_.getNotifications().post(kComeToForeground);
    // With the size unchanged, the design size stays too, so a game started in portrait on a wide
    // surface is not turned.
    if (director_.getViewport().frameSize != toSize(width, height)) {
        resizeSurface(width, height);
    }
}

void Application::resizeSurface(int width, int height) {
    director_.setFrameSize(toSize(width, height));
    // A square surface counts as landscape, because the height must be strictly greater for
    // portrait.
    director_.setDesignSize(height > width ? kPortrait : kLandscape);
}

void Application::didFinishLaunching() {
    director_.setDesignSize(kPortrait);
    director_.setFrameInterval(kFrameInterval);
    director_.runScene(CreateScene<CoverScene>());
}

void Application::runFrame(float elapsed) {
    director_.runFrame(elapsed);
}

void Application::draw(const Node* overlay) {
    // The overlay comes after the scene so that it is drawn on top.
    renderer_.draw(director_.getViewport(), {director_.getRunningScene(), overlay});
}

void Application::postTouch(TouchPhase phase, int id, Point pixel) {
    director_.getTouches().post(phase, id, director_.getViewport().toDesignPoint(pixel));
}

void Application::didEnterBackground() {
    director_.pause();
    director_.getMusic().pause();
}

void Application::willEnterForeground() {
    director_.resume();
    director_.getMusic().resume();
}

} // namespace kelvaro
