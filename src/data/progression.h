#pragma once

#include "data/game_combo.h"
#include "data/investment.h"
#include "data/save_records.h"

#include <vector>

namespace kelvaro {

class Client;
class Game;
class GameWorld;
class Staff;

/// What the player of one game has unlocked and seen: an item for every table record, and the flags
/// of `ProgressionState`, which the play screen and the dialogs write directly. The world owns it.
class Progression : public Counted, public ProgressionState {
public:
    /// Each makes a registry, fresh from the tables or restored, and makes it the current one.
    static Ref<Progression> create();
    static Ref<Progression> create(const ProgressionSaveData& record);

    /// The current game's registry; a fresh one when there is none. It is current only for as long
    /// as somebody keeps it.
    static Ref<Progression> getInstance();
    static void clearInstance() { _progression = nullptr; }

    ~Progression() override;

    /// Holds the first 300 items.
    ProgressionSaveData getDataStruct() const;

    /// Null for an unknown item, on which the two operations after it do nothing.
    const DBValueSaveData* getItem(ItemType type, int id) const;
    /// Opening a developed machine type again brings it back to the development picker.
    void openNewItem(ItemType type, int id, bool developed = false);
    void buyNewItem(ItemType type, int id, bool bought);
    /// Opens those of that star level and below whose prerequisite has been bought.
    void openInvestment(int starLevel);
    void openStaff(int starLevel);

    // These make new objects, in item order. Those of the model's classes are defined with it.
    /// Without `all`, only machine types from which something can be developed.
    std::vector<Ref<Game>> getOpenedGames(bool onlyBought, bool skipDeveloped, bool all) const;
    std::vector<Ref<Client>> getOpenedClients(bool onlyBought) const;
    std::vector<Ref<Client>> getClients() const;
    /// Each is the world's own staff member, else a carried-over one, else a fresh one.
    std::vector<Ref<Staff>> getOpenedStaffs(bool bought, const GameWorld& world) const;
    std::vector<Ref<Investment>> getOpenedInvestment(bool bought) const;
    std::vector<Ref<GameCombo>> getOpenedCombos() const;
    static Ref<Game> getGame(int id);
    static Ref<Investment> getInvestment(int id);

    /// Whether that machine type is available, however it came.
    bool checkGameIsDeveloped(int id) const;
    bool checkHasNewBuild() const;
    bool checkHasNewStaff() const;
    bool checkHasNewInvest() const;
    bool checkStaffIsNew(int id) const;
    /// Whether any item of the manage sub-menu wears a badge.
    bool checkHasNewManage() const;

    std::vector<DBValueSaveData> items;

private:
    DBValueSaveData* findItem(ItemType type, int id);
    bool hasNewOffer(ItemType type) const;

    static inline Progression* _progression = nullptr;
};

} // namespace kelvaro
