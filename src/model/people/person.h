#pragma once

#include "data/save_records.h"
#include "engine/scene/sprite.h"
#include "model/grid.h"

#include <string>
#include <vector>

namespace kelvaro {

class AIManager;
class CenterObject;
class ControlButton;
class Entry;
class Game;
class GameCenter;
class Person;
class Stair;

class PersonDelegate {
public:
    /// The player tapped someone who is inside.
    virtual void personSelected(Person* person) = 0;

protected:
    ~PersonDelegate() = default;
};

/// A visitor or a staff member: comes in by a door, then walks from target to target and performs
/// at each. The people manager steps it once a frame; one without a center only fills a list.
class Person : public Node, public DBValueSaveData {
public:
    enum class State { Outside, AtEntry, Walking, OnStair, AtTarget, Away };
    enum class Gender { Male, Female };
    /// Kept for the save record; the picture turns by the way the person moves.
    enum class Facing { AtTarget = 0, AfterTarget = 1, Initial = 3 };

    /// One frame of a sheet, which holds four in a row.
    static constexpr Size kFrameSize{19, 32};
    /// The frame that stands still, which cards and lists show too.
    static constexpr Rect kStandingFrame{38, 0, 19, 32};

    /// Whether someone may stand there. A stair in an edge column is boarded just beyond the grid.
    static bool isOnGrid(Point position);

    /// In the current language.
    std::string getName() const;
    Gender getGender() const { return gender_; }
    State getState() const { return state_; }
    bool isInside() const { return state_ >= State::Walking && state_ <= State::AtTarget; }
    /// The places still to visit, the current one first.
    const std::vector<Ref<CenterObject>>& getTargets() const { return targets_; }
    /// The cell under the person, or the nearest one.
    Grid getCell() const;

    /// Neither is owned. With no center, the person lets go of everything in the center.
    void setHome(GameCenter* center, AIManager* manager);
    PersonDelegate* getDelegate() const { return delegate_; }
    /// Null is ignored.
    void setDelegate(PersonDelegate* delegate);

    void update(float dt) override;
    /// Back to the start: outside, hidden, with nothing to do, at a random door.
    void resetStatus();
    void toAnyEntry();
    /// Freezes the figure and takes no taps. A door sequence that has begun runs to its end.
    void pauseFigure();
    void resumeFigure();
    void personSelected();

    virtual PersonSaveData getDataStruct() const;

    /// How often the person has come in.
    int visits = 0;
    std::string englishName;
    std::string chineseName;
    /// The image of the figure's frames.
    std::string sheet;

protected:
    /// Needs `sheet` set.
    void initFigure(GameCenter* center, Gender gender, std::string_view effectImage);
    void restore(const PersonSaveData& save);

    /// Called on coming in.
    virtual void findTargets() = 0;
    /// One frame at the first target; true when done there.
    virtual bool performAction(float dt) = 0;
    /// Called when the targets have run out.
    virtual void performEnd() = 0;
    /// Visitors stay out of a closed center; staff do not.
    virtual bool keepsOpeningHours() const = 0;
    virtual void dropTargets();

    CenterObject* getTarget() const;
    /// Null when the first target is no machine.
    Game* getTargetGame() const;
    /// Whether the machine still stands on the cell under the person: not when it was removed or
    /// moved elsewhere, even if another has been built there since.
    bool isAt(const Game& machine) const;
    void startWalking();
    void setAnimation(State state);
    void hideEffect();

    GameCenter* center_ = nullptr;
    AIManager* manager_ = nullptr;
    Sprite* body_ = nullptr;
    /// Above the figure: a visitor's coin and mood, a staff member's tools.
    Sprite* effect_ = nullptr;
    std::vector<Ref<CenterObject>> targets_;
    State state_ = State::Outside;
    float actionTimer_ = 0;
    /// Never perform at a target; only a save record sets it.
    bool isNoPlay_ = false;

private:
    void updateOutside();
    void updateAtEntry();
    void updateWalking();
    void updateAtTarget(float dt);
    void updateAway(float dt);
    static float getAwayTime();
    bool isShutOut() const;
    void inEntryToWalk();
    Entry* checkIsInEntry(bool near) const;

    float getWalkSpeed() const;
    bool walkToTarget();
    void walkToStair(const Stair& stair);
    void headForStair(Grid cell, int row);
    Stair* findStair(Grid cell, int row) const;
    bool hasFloor(int row, int col) const;
    bool moveToPoint(Point point);
    bool moveOnStair();

    void restoreTargets(const PersonSaveData& save);

    ControlButton* tapArea_ = nullptr;
    PersonDelegate* delegate_ = nullptr;
    Action walkAnimation_;
    Gender gender_ = Gender::Male;
    Facing facing_ = Facing::Initial;
    Point stairExit_;
    float awayElapsed_ = 0;
    bool isEntering_ = false;
    /// The first target cannot be reached, and is passed over.
    bool isBlocked_ = false;
};

} // namespace kelvaro
