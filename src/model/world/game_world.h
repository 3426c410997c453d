#pragma once

#include "data/progression.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "model/center/game_center.h"
#include "model/people/ai_manager.h"
#include "model/world/event_manager.h"
#include "model/world/game_time.h"
#include "model/world/save_file.h"

#include <memory>
#include <vector>

namespace kelvaro {

class GameWorldDelegate {
public:
    virtual void gameWorldLayerTouchEnded() = 0;

protected:
    ~GameWorldDelegate() = default;
};

/// One game and the layer that shows it: the calendar, the center, its people and the scenery.
class GameWorld : public Layer {
public:
    /// A new game, with the center still closed.
    static Ref<GameWorld> create(SaveSlot slot) { return makeInitialized<GameWorld>(slot); }
    /// From a record that `load` accepted.
    static Ref<GameWorld> create(const GameWorldData& record) {
        return makeInitialized<GameWorld>(record);
    }

    GameWorld();
    void init(SaveSlot slot);
    void init(const GameWorldData& record);

    static LoadResult load(SaveSlot slot, SaveType type) { return SaveFile(slot, type).load(); }
    /// To the world's own slot. After a failure the old file is still whole.
    [[nodiscard]] bool save(SaveType type) const;
    std::unique_ptr<GameWorldData> getDataStruct() const;

    void setDelegate(GameWorldDelegate* delegate) { delegate_ = delegate; }

    /// One step of the model. The world does not schedule it: its screen calls it while unpaused.
    void update(float dt) override;

    Ref<Progression> progression;
    Ref<GameTime> gameTime;
    GameCenter* gameCenter = nullptr;
    Ref<AIManager> aiManager;
    Ref<EventManager> eventManager;
    Node* ground = nullptr;
    std::vector<Sprite*> clouds;

    /// The play screen's night, kept here to be saved: 0 to 255, and 1 darkening, -1 brightening.
    float nightOverlayOpacity = 0;
    int nightOverlayDirection = 0;
    /// Where the two books were left open; not saved.
    int comboBookPage = 0;
    int recipeBookPage = 0;

protected:
    void touchEnded(const Touch& touch) override;

private:
    void addScenery();
    void scatterScenery();
    void driftClouds();

    Sprite* car_ = nullptr;
    GameWorldDelegate* delegate_ = nullptr;
    SaveSlot saveSlot_ = SaveSlot::First;
    SaveType saveType_ = SaveType::Automatic;
};

} // namespace kelvaro
