#pragma once

#include "model/objects/game.h"
#include "shell/kit/dialog_layer.h"

namespace kelvaro {

/// Shares a machine's level-up points between HP and fun, and previews its next level. The only
/// way out is to level up; until then the machine is not touched.
class ArcadeLevelUpDialogLayer : public DialogLayer, public DialogLayerDelegate {
public:
    enum TAG { HP_PLUS = 209, HP_MINUS = 210, FUN_PLUS = 211, FUN_MINUS = 212 };

    void init(Game* machine);

private:
    /// The points given to HP or to fun.
    struct Share {
        Msg hint;
        int points = 0;
        Label* value = nullptr;
        /// Jumps for each point given, and takes no other until it has gone.
        Sprite* coin = nullptr;
    };

    void addHeading();
    void addPreviews();
    void addShareRow(Share& share, Msg caption, float y, TAG minus, TAG plus);

    void addPoint(Share& share);
    void takeBackPoint(Share& share);
    void showShare(const Share& share);
    void showMaintainIncrease(std::string_view unit);

    void gameTextButtonSelectedCallback();
    /// The answer to the question about unspent points.
    void dialogLayerItemSelectCallback(DialogLayer* question, DialogLayer::TAG tag) override;
    void upgradeGame();

    int getNextLevel() const { return game_->level + 1; }

    Ref<Game> game_;
    /// Without it the previews stay blank.
    const ArcadeGameDBValue* gameRecord_ = nullptr;
    int pointsLeft_ = 0;
    Share hp_{.hint = Msg::HpPointHint};
    Share fun_{.hint = Msg::FunPointHint};
    Label* pointsLeftLabel_ = nullptr;
    Label* maintainIncrease_ = nullptr;
    Label* hint_ = nullptr;
};

} // namespace kelvaro
