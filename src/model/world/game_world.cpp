/*
 * Builds the world, steps it frame by frame and writes it to a save. The constructor adds only the
 * scenery, so one of the two init methods must follow before update or save, as they use the
 * center, calendar and managers made there. Both create the progression and the center before the
 * AI manager, which takes them, and the event manager last. On each update the calendar may pause,
 * while the center, its people and the clouds go on. getDataStruct gathers the same state that the
 * second init reads.
 */
#include "model/world/game_world.h"

#include "data/utils.h"
#include "engine/director.h"
#include "model/center/ground.h"

#include <algorithm>
#include <array>

namespace kelvaro {
namespace {

constexpr int kGroundWidth = 1280;
constexpr float kStreetLevel = 96;
/// Left of this, a thing is out of sight at every zoom.
constexpr float kLeftEdge = -640;
constexpr float kRightEdge = 1000;
// Taken from the save record's array, so a world has exactly as many clouds as a record has room
// for.
constexpr int kCloudCount = std::tuple_size_v<decltype(GameWorldData::clouds)>;
/// In points a frame, for each third of the clouds.
constexpr std::array kCloudSpeeds{0.3f, 0.4f, 0.5f};

// The machine id is read only for games and the direction only for stairs.
struct Placement {
    Grid cell;
    ObjectKind kind = ObjectKind::None;
    int machineId = 0;
    Stair::Direction direction = Stair::Direction::Right;
};

// Cells are row, then column. The stairs come last and share the cells of the two games in row 2,
// at columns 7 and 10. By then the tiles of row 3 that they lead up to are in place.
constexpr Placement kStartingLayout[] = {
    {{2, 4}, ObjectKind::Entry},
    {{2, 5}, ObjectKind::Hallway},
    {{2, 6}, ObjectKind::Hallway},
    {{2, 7}, ObjectKind::Game, 3},
    {{2, 8}, ObjectKind::Entry},
    {{2, 9}, ObjectKind::Entry},
    {{2, 10}, ObjectKind::Game, 9},
    {{2, 11}, ObjectKind::Hallway},
    {{2, 12}, ObjectKind::Hallway},
    {{2, 13}, ObjectKind::Entry},
    {{3, 4}, ObjectKind::Game, 12},
    {{3, 5}, ObjectKind::Hallway},
    {{3, 6}, ObjectKind::Hallway},
    {{3, 7}, ObjectKind::Game, 13},
    {{3, 8}, ObjectKind::Game, 34},
    {{3, 9}, ObjectKind::Hallway},
    {{3, 10}, ObjectKind::Game, 44},
    {.cell = {2, 7}, .kind = ObjectKind::Stair, .direction = Stair::Direction::Right},
    {.cell = {2, 10}, .kind = ObjectKind::Stair, .direction = Stair::Direction::Left},
};

// Gives null for an id without a machine, and then nothing is entered in the progression.
Ref<Game> buyStartingMachine(int id, Progression& progression) {
    Ref<Game> machine = Progression::getGame(id);
    if (machine) {
        progression.buyNewItem(ItemType::Game, id, true);
        machine->state = Game::State::Open;
    }
    return machine;
}

// A kind without a case of its own becomes a hallway.
Ref<CenterObject> makeObject(const Placement& placement, Progression& progression) {
    switch (placement.kind) {
    case ObjectKind::Entry:
        return Entry::create();
    case ObjectKind::Game:
        return buyStartingMachine(placement.machineId, progression);
    case ObjectKind::Stair:
        return Stair::create("srair_lv1.png", 1, Stair::StairType::Stair, placement.direction);
    default:
        return Hallway::create();
    }
}

// Even clouds share one picture. Of the odd ones, 3 and 9 get the second, while 1, 5 and 7 get the
// third.
std::string_view getCloudFrame(int index) {
    if (index % 2 == 0) {
        return "cloud.png";
    }
    return index % 3 == 0 ? "cloud2.png" : "cloud3.png";
}

float drawBetween(int low, int high) {
    return static_cast<float>(Utils::getRandNum(low, high));
}

float drawCloudHeight() {
    return drawBetween(static_cast<int>(director().getWindowSize().height / 2), 480);
}

// The anchor at the bottom makes the position the point where the thing stands, so scaling leaves
// its foot on the ground.
Sprite* addStanding(Node& parent, const Ref<Sprite>& sprite, Point foot, float scale) {
    sprite->setAnchor(anchor::kBottom);
    sprite->setPosition(foot);
    sprite->setScale(scale);
    return parent.addChild(sprite);
}

} // namespace

GameWorld::GameWorld() {
    // Touches are not swallowed, so the world hears of them without keeping them from others.
    handleTouches({.priority = 0, .swallows = false});
    addScenery();
}

void GameWorld::init(SaveSlot slot) {
    saveSlot_ = slot;
    progression = Progression::create();
    gameTime = GameTime::create();
    // The speed is static and shared by all calendars, so one left over from an earlier world
    // would otherwise carry on into this one.
    GameTime::setGameSpeed(GameTime::TimeSpeed::Normal);

    gameCenter = addChild(GameCenter::create());
    for (const Placement& placement : kStartingLayout) {
        // A starting machine that could not be made leaves its cell without a game, and the rest
        // of the layout still goes in.
        if (const Ref<CenterObject> object = makeObject(placement, *progression)) {
            gameCenter->addCenterObject(object, placement.cell.row, placement.cell.col);
        }
    }
    gameCenter->setIsOpen(false);
    aiManager = AIManager::create(gameCenter, progression);
    // Keeps a reference to this world and reaches the other managers through it whenever an action
    // is launched.
    eventManager = EventManager::create(*this);
    scatterScenery();
}

void GameWorld::init(const GameWorldData& record) {
    saveSlot_ = static_cast<SaveSlot>(record.saveSlot);
    saveType_ = static_cast<SaveType>(record.saveType);
    progression = Progression::create(record.progression);
    gameTime = GameTime::create(record.dayCount);
    // Without these, the last values would be 0 and the first new day after loading would report a
    // new week, month and year as well.
    gameTime->lastDay = record.lastDay;
    gameTime->lastWeek = record.lastWeek;
    gameTime->lastMonth = record.lastMonth;
    gameTime->lastYear = record.lastYear;
    GameTime::setGameSpeed(static_cast<GameTime::TimeSpeed>(record.gameSpeed));

    gameCenter = addChild(GameCenter::create(record.center));
    aiManager = AIManager::create(gameCenter, progression, &record);
    // Both have to be told: walking speed asks the center for the fever, while getDataStruct saves
    // what the AI manager says.
    gameCenter->setIsFever(record.feverMode);
    aiManager->setFeverMode(record.feverMode);
    eventManager = EventManager::create(*this);

    car_->setPosition({record.carX, record.carY});
    for (int i = 0; i < kCloudCount; ++i) {
        clouds[i]->setPosition({record.clouds[i].x, record.clouds[i].y});
    }
    nightOverlayOpacity = record.nightOverlayOpacity;
    nightOverlayDirection = record.nightOverlayDirection;
}

std::unique_ptr<GameWorldData> GameWorld::getDataStruct() const {
    auto record = std::make_unique<GameWorldData>();
    record->dayCount = gameTime->getDayCount();
    record->lastDay = gameTime->lastDay;
    record->lastWeek = gameTime->lastWeek;
    record->lastMonth = gameTime->lastMonth;
    record->lastYear = gameTime->lastYear;
    record->gameSpeed = static_cast<int>(GameTime::getTimeSpeed());
    record->saveSlot = static_cast<int>(saveSlot_);
    record->saveType = static_cast<int>(saveType_);
    record->nightOverlayDirection = nightOverlayDirection;
    record->nightOverlayOpacity = nightOverlayOpacity;
    record->carX = car_->getPosition().x;
    record->carY = car_->getPosition().y;
    for (int i = 0; i < kCloudCount; ++i) {
        record->clouds[i] = {.x = clouds[i]->getPosition().x, .y = clouds[i]->getPosition().y};
    }
    record->feverMode = aiManager->getFeverMode();
    record->center = *gameCenter->getDataStruct();
    const std::vector<Ref<Person>>& persons = aiManager->getPersons();
    // People beyond the record's room are not saved, and slots beyond the last person keep their
    // initial values.
    for (std::size_t i = 0; i < std::min(persons.size(), record->persons.size()); ++i) {
        record->persons[i] = persons[i]->getDataStruct();
    }
    record->progression = progression->getDataStruct();
    return record;
}

// The header repeats the name, date and money beside the full record. The record is a temporary
// that lives until write has returned, and the result is what write reports.
bool GameWorld::save(SaveType type) const {
    const SaveHeader header{gameCenter->getName(), gameTime->getYear(), gameTime->getMonth(),
                            gameTime->getWeek(), gameCenter->getMoney()};
    return SaveFile(saveSlot_, type).write(header, *getDataStruct());
}

void GameWorld::update(float dt) {
    // At closing time the calendar waits for the last visitor to leave.
    if (gameCenter->getIsOpen() || !aiManager->hasClientsInside()) {
        gameTime->update(dt);
    }
    // These run even while the calendar waits. If they stopped too, the last visitors could not
    // walk out and the day would never go on.
    gameCenter->update(dt);
    aiManager->update(dt);
    driftClouds();
}

void GameWorld::touchEnded(const Touch& /*touch*/) {
    if (delegate_) {
        delegate_->gameWorldLayerTouchEnded();
    }
}

void GameWorld::addScenery() {
    // The frame lists are loaded first, since the clouds below ask for their pictures by frame
    // name.
    for (const char* frameList : {"game.plist", "boy.plist", "girl.plist"}) {
        director().getTextures().loadFrameList(frameList);
    }
    for (int i = 0; i < kCloudCount; ++i) {
        clouds.push_back(addChild(Sprite::createWithFrame(getCloudFrame(i))));
        // Clouds start out invisible, though driftClouds moves them all the same.
        clouds.back()->setOpacity(0);
    }
    ground = addChild(Ground::create(kGroundWidth));
    // Five backdrops, 323 points apart, stand from -480 to 812.
    for (int i = 0; i < 5; ++i) {
        addStanding(*this, Sprite::create("bg1.png"),
                    {static_cast<float>(323 * i - 480), kStreetLevel}, 1);
    }
    // Its position is left for init, which either takes it from the save or puts it out of sight.
    car_ = addStanding(*this, Sprite::create("car_ani.png", {0, 0, 64, 32}), {}, 0.5f);
    car_->setFlippedX(true);
    // Lamps stand every 32 points, from -656 to 1360.
    for (int i = 0; i < 64; ++i) {
        addStanding(*this, Sprite::create("lamp.png"), {static_cast<float>(32 * i - 656), 94},
                    0.5f);
    }
}

// Used for a new world only, as a loaded one has its own positions. The car waits one full width
// beyond the left edge, and the clouds are spread at random over the sky.
void GameWorld::scatterScenery() {
    car_->setPosition({kLeftEdge - car_->getContentSize().width, kStreetLevel});
    for (Sprite* cloud : clouds) {
        cloud->setPosition({drawBetween(0, 960), drawCloudHeight()});
    }
}

void GameWorld::driftClouds() {
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        Sprite& cloud = *clouds[i];
        const float width = cloud.getContentSize().width;
        // Multiplying before dividing splits the clouds into thirds: of nine, the first three get
        // 0.3, the next three 0.4 and the last three 0.5. The index stays below three because i is
        // less than kCloudCount.
        const float speed = kCloudSpeeds[i * kCloudSpeeds.size() / kCloudCount];
        cloud.setPosition(cloud.getPosition() + Point{speed, 0});
        // A cloud turns back only a full width past the right edge. One 100 points wide goes on to
        // 1100, then reappears somewhere between -836 and -740. The random gap and the new height
        // keep the sky from repeating itself.
        if (cloud.getPosition().x > kRightEdge + width) {
            cloud.setPosition({kLeftEdge - width - drawBetween(0, 96), drawCloudHeight()});
        }
    }
}

} // namespace kelvaro
