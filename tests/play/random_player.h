#pragma once

#include "harness/player.h"

#include <functional>
#include <map>
#include <random>
#include <span>

namespace kelvaro {

/// A player with no plan, on any screen. It mostly presses what is there to be pressed, so that it
/// gets deep into the dialogs. Its dice are its own: the game's random numbers are left alone.
class RandomPlayer {
public:
    /// `afterFrames` is called after every touch, and every few frames of a wait.
    RandomPlayer(Harness& game, unsigned seed, std::function<void()> afterFrames);

    /// Does one thing. Fingers may stay down until a later one.
    void act();
    /// Lifts every finger, and backs out of whatever is open. Throws when play does not resume.
    void returnToPlay();

private:
    struct Habit {
        int weight = 0;
        void (RandomPlayer::*act)() = nullptr;
    };

    static std::span<const Habit> getHabits();

    int roll(int low, int high);
    bool happens(int percent) { return roll(1, 100) <= percent; }
    /// The index of one of the weights, which must not all be 0.
    std::size_t pickByWeight(const std::vector<int>& weights);
    Point pickPlace();
    Point pickPlaceIn(const Node& node);
    Point pickControl();
    Point pickCell();
    Point pickPerson();

    void wait(int frames);
    void tap(Point place);
    void drag(int finger, Point from, Point to);
    void liftFingers();

    void tapControl() { tap(pickControl()); }
    void tapAnywhere() { tap(pickPlace()); }
    void tapPerson() { tap(pickPerson()); }
    void tapCellTwice();
    void dragAnywhere();
    void pinch();
    void holdOrRelease();
    void turnDevice();
    void visitBackground();
    void typeName();
    void pauseBriefly() { wait(roll(1, 20)); }
    void watchPlay();

    Harness& game_;
    std::function<void()> afterFrames_;
    std::mt19937 dice_;
    /// Where each finger that is being held down is.
    std::map<int, Point> heldFingers_;
};

} // namespace kelvaro
