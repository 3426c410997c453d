#pragma once

#include "data/db_helper.h"
#include "data/game_combo.h"
#include "model/objects/center_object.h"

#include <vector>

namespace kelvaro {

class Client;

/// An arcade machine: it is built in three stages, then visitors use up its plays and staff refill
/// them.
class Game : public CenterObject {
public:
    enum class State { Building1 = 1, Building2, Building3, Closed, Open };

    /// Empty without a type.
    static Ref<Game> create(const ArcadeGameDBValue* type);
    /// Empty when the record's type is not in the table.
    static Ref<Game> create(const CenterObjectSaveData& record);

    explicit Game(const ArcadeGameDBValue& type);

    Kind getKind() const override { return Kind::Game; }
    CenterObjectSaveData getDataStruct() const override;

    /// Each of these ends the building, whatever its stage.
    void open();
    void close();
    /// Whether the shutters are on their way down.
    bool isClosing() const;
    /// The center calls it while it is open.
    void update(float dt) override;

    /// With the bonuses of its combos.
    int getFinalPrice() const;
    int getFinalPopular() const;
    int getCurrentMaintain() const { return currentMaintain; }
    bool getCanLevelUp() const { return canLevelUp; }

    /// The development that starts from this machine; null when there is none.
    const DevelopDBValue* findRecipe() const {
        return DBHelper::findDBData<DevelopDBValue>(nextDevelopId);
    }

    /// Uses up that many of the plays left, toward the next level.
    void countPlays(int plays);
    /// How many points the next level-up has to share out.
    int getOfferedPoints() const;
    /// Goes up one level and refills. `unspent` is offered again the next time.
    void levelUp(int playsPoints, int feverPoints, int unspent);

    /// Nobody queues at a machine that is not placed: the visitor and its target would keep each
    /// other alive.
    void addClientToQueue(Ref<Client> client);
    void removeClientQueue(const Client* client);
    /// 0 for the visitor who plays, -1 for one who is not in the queue.
    int indexClientQueue(const Client* client) const;

    int playsLeft = 0;
    int maxPlays = 0;
    int playPrice = 0;
    int popular = 0;
    int feverThreshold = 0;
    /// The monthly upkeep.
    int currentMaintain = 0;
    int level = 1;
    /// Plays since the last level-up, and how many the next one takes.
    int levelUpPlays = 0;
    int levelUpPlayCnt = 0;
    /// Left unspent at the last level-up.
    int levelUpPoints = 0;
    bool canLevelUp = false;
    State state = State::Building1;
    /// Seconds spent in the current building stage.
    float buildTimer = 0;
    /// The key of the recipe that starts from this machine; -1 for none.
    int nextDevelopId = -1;
    std::vector<Ref<GameCombo>> combos;
    /// In order of arrival.
    std::vector<Ref<Client>> clientQueue;
    /// The center's sign over the machine while it is placed.
    Ref<Sprite> levelUpMarker;

private:
    void restore(const CenterObjectSaveData& record);
    void keepWithinLimits();
    bool isBuilding() const { return state < State::Closed; }
    void advanceBuilding(float dt);
    void showBuildingStage();
    void moveShutters(int motion);

    std::vector<Sprite*> buildSprites_;
    std::vector<Sprite*> shutters_;
};

} // namespace kelvaro
