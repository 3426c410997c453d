/*
 * Lays out the settings dialog and applies a change as soon as its control reports it. `init`
 * makes the title, description and menu first, then the rows, whose helpers register captions and
 * hang controls on the menu or the content. Row plates, options and sliders end in `showSettings`,
 * which rereads speed and language from their owners, so the dialog keeps no copy of either.
 * Dismissal saves the settings.
 */
#include "dialogs/people/setting_dialog_layer.h"

#include "data/game_setting.h"
#include "engine/director.h"
#include "engine/widgets/slider.h"
#include "model/world/game_time.h"

namespace kelvaro {
namespace {

constexpr Rect kTrackRect{0, 565, 136, 3};
constexpr Rect kThumbRect{535, 101, 30, 18};
constexpr int kSliderPriority = -128;

constexpr float kSpeedY = 112;
constexpr float kMusicY = 155;
constexpr float kSoundY = 197;
constexpr float kLanguageY = 240;

// The music service gets the volume for now, and the setting keeps it as the slider's start the
// next time the dialog opens.
void setMusicValue(float value) {
    GameSetting::setBgmLevel(value);
    director().getMusic().setMusicVolume(value);
}

void setSoundValue(float value) {
    GameSetting::setSoundLevel(value);
    director().getMusic().setEffectVolume(value);
}

} // namespace

void SettingDialogLayer::init() {
    DialogLayer::init();
    showOnlyButtons({BACK});
    // Gets no text here: `showSettings` fills it through `captions_`, at the end of `init` and
    // again after a change of language.
    captions_.emplace_back(addTitle({}), Msg::Settings);
    descriptionLabel_ = addLabel({.at = artwork(244, 271), .maxWidth = 246});
    menu_ = getContent().addChild(Menu::create(), 1);

    addRow(Msg::SpeedSetting, Msg::SpeedDescription, kSpeedY);
    addOption(SPEED_1X, "1x", artwork(240, kSpeedY), Msg::SpeedDescription,
              [] { GameTime::setGameSpeed(GameTime::TimeSpeed::Normal); });
    addOption(SPEED_2X, "2x", artwork(325, kSpeedY), Msg::SpeedDescription,
              [] { GameTime::setGameSpeed(GameTime::TimeSpeed::Fast); });

    addRow(Msg::MusicSetting, Msg::MusicDescription, kMusicY);
    addSlider(MUSIC_SLIDER, kMusicY, GameSetting::getBgmLevel(), Msg::MusicDescription,
              setMusicValue);

    addRow(Msg::SoundSetting, Msg::SoundDescription, kSoundY);
    addSlider(SOUND_SLIDER, kSoundY, GameSetting::getSoundLevel(), Msg::SoundDescription,
              setSoundValue);

    addRow(Msg::LanguageSetting, Msg::LanguageDescription, kLanguageY);
    addOption(ENGLISH, "English", artwork(240, kLanguageY), Msg::LanguageDescription,
              [] { GameSetting::setLanguage(GameSetting::kEnglish); });
    addOption(CHINESE, "中文", artwork(325, kLanguageY), Msg::LanguageDescription,
              [] { GameSetting::setLanguage(GameSetting::kChinese); });

    // Must follow the rows: it fills the captions registered so far and looks up the four options
    // by tag.
    showSettings(Msg::SpeedDescription);
}

void SettingDialogLayer::addRow(Msg caption, Msg description, float y) {
    addSprite({.image = "blug_bg2.png", .at = artwork(243, y)});
    const Ref<Sprite> plate = Sprite::create("stub_set.png");
    // The qualifier is needed because the inherited `addLabel` hides the free function, which
    // takes the parent to add to.
    captions_.emplace_back(
        kelvaro::addLabel(*plate, {.at = {5, 15}, .anchor = anchor::kLeft, .maxWidth = 76}),
        caption);
    // Touching the plate explains the setting without changing it.
    const auto explain = [this, description](MenuItem&) { showSettings(description); };
    menu_->addChild(MenuItem::create(plate, nullptr, explain))->setPosition(artwork(164, y));
}

// The text is a fixed string and stays out of `captions_`, so a language keeps its own name
// whichever one is in use.
void SettingDialogLayer::addOption(CONTROL tag, const char* text, Point at, Msg description,
                                   std::function<void()> choose) {
    addButton(*menu_, {.image = "lan_btn_on.png",
                       .pressedImage = "lan_btn_off.png",
                       .caption = LabelPlan{.text = text, .size = 12, .at = {26, 9}},
                       .pressedCaptionColor = kWhite,
                       .at = at,
                       .tag = tag,
                       .action = [this, description, choose = std::move(choose)](MenuItem&) {
                           // The choice comes before the refresh, which reads the new state back:
                           // touching 2x sets Fast, and `showSettings` then selects SPEED_2X and
                           // deselects SPEED_1X.
                           choose();
                           showSettings(description);
                       }});
}

void SettingDialogLayer::addSlider(CONTROL tag, float y, float value, Msg description,
                                   void (*apply)(float)) {
    addLabel({.text = "Min",
              .size = 10,
              .color = kWhite,
              .at = artwork(216, y - 12),
              .anchor = anchor::kLeft});
    addLabel({.text = "Max",
              .size = 10,
              .color = kWhite,
              .at = artwork(352, y - 12),
              .anchor = anchor::kRight});
    // `range` reaches a tenth past `allowed` at both ends, 1.2 units in all, while the volume
    // keeps to 0 to 1.
    const Ref<Slider> slider =
        Slider::create({.track = Sprite::create("menu.png", kTrackRect),
                        .progress = Sprite::create("menu.png", kTrackRect),
                        .thumb = Sprite::create("menu.png", kThumbRect),
                        .range = {-0.1f, 1.1f},
                        .allowed = {0, 1},
                        .value = value,
                        .touchPriority = kSliderPriority,
                        .valueChanged = [this, description, apply](Slider& sender) {
                            apply(sender.getValue());
                            showSettings(description);
                        }});
    getContent().addChild(slider, 1, tag)->setPosition(artwork(279, y + 2));
}

void SettingDialogLayer::showSettings(Msg description) {
    descriptionLabel_->setString(Language::load(description));
    for (const auto& [label, text] : captions_) {
        label->setString(Language::load(text));
    }
    // Writes both options of a pair, so that one is selected and the other is not, whatever they
    // showed before. Both tags must already be in the menu.
    const auto markChoice = [this](CONTROL first, CONTROL second, bool isSecond) {
        menu_->getChildByTag<MenuItem>(first)->setSelected(!isSecond);
        menu_->getChildByTag<MenuItem>(second)->setSelected(isSecond);
    };
    markChoice(SPEED_1X, SPEED_2X, GameTime::getTimeSpeed() == GameTime::TimeSpeed::Fast);
    markChoice(ENGLISH, CHINESE, Language::isChinese());
}

// Saves once here rather than at each step of a slider, and before the base class handles the
// dismissal.
void SettingDialogLayer::dismissDialogCallback(TAG tag) {
    GameSetting::save();
    DialogLayer::dismissDialogCallback(tag);
}

} // namespace kelvaro
