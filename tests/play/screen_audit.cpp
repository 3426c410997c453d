/*
 * Paints a scene tree into a recorder instead of onto the screen, then judges each text by what
 * was painted under, over and beside it. Images and texts are kept in drawing order, and each text
 * remembers how many images came before it, which splits the images into those beneath it and
 * those on top. The checks run only once painting is done, as a later image may cover an earlier
 * text. All boxes are in scene coordinates, with y growing upwards.
 */
#include "play/screen_audit.h"

#include "engine/director.h"
#include "engine/widgets/text_field.h"
#include "harness/scene_search.h"
#include "shell/hud/info_bar.h"
#include "shell/kit/custom_cell2.h"
#include "shell/kit/result_dialog_layer.h"
#include "shell/title/save_card.h"
#include "shell/title/shadow_label.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace kelvaro {
namespace {

// Compared with the font size after the label's scaling: size 10 at a scale of 0.7 counts as 7 and
// is too small.
constexpr float kSmallestReadableSize = 7.5f;
/// A glyph's box is a little larger than its strokes.
constexpr float kSlack = 0.75f;
/// Between a text and its ground, on a scale from 0 to 255.
constexpr int kLeastContrast = 100;

// Takes the amount off every side, so a box 10 wide, inset by 0.75, is 8.5 wide.
Rect inset(const Rect& rect, float by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

std::array<Point, 4> getCorners(const Rect& rect) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {{{rect.x, rect.y}, {right, rect.y}, {rect.x, top}, {right, top}}};
}

// Two opposite corners are enough, since neither box is turned.
bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains({inner.x, inner.y}) &&
           outer.contains({inner.x + inner.width, inner.y + inner.height});
}

// Boxes that merely touch share nothing: spans of 0 to 10 and 10 to 20 give a low and a high of
// 10.
std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    const Point low{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Point high{std::min(a.x + a.width, b.x + b.width),
                     std::min(a.y + a.height, b.y + b.height)};
    if (low.x >= high.x || low.y >= high.y) {
        return std::nullopt;
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

// Weighted by how bright each colour looks to the eye. The weights add up to 100, so white stays
// 255, while pure red comes to 76.
int getBrightness(Color color) {
    return (30 * color.red + 59 * color.green + 11 * color.blue) / 100;
}

// One image as it was drawn: the part taken from the texture, in pixels, and where that part
// landed in the scene. The texture is only pointed to and must outlive the record.
struct DrawnImage {
    const Texture* texture = nullptr;
    Rect source;
    Rect box;
    Color tint;

    /// Nothing where the image is clear.
    std::optional<Color> getColorAt(Point place) const {
        // Carries the place over in proportion. With a box from 100, 50 wide, and a source from 8,
        // 16 wide, the place 125 falls on column 16.
        const float x = source.x + (place.x - box.x) / box.width * source.width;
        // Pixel rows run down from the top while the scene runs up, so the distance is measured
        // from the top of the box.
        const float y = source.y + (box.y + box.height - place.y) / box.height * source.height;
        // A place exactly on the far edge would map to the column or row just past the source, so
        // it counts as outside.
        if (!box.contains(place) || x >= source.x + source.width || y >= source.y + source.height) {
            return std::nullopt;
        }
        // Four bytes to a pixel, row after row: in a texture 64 wide, column 3 of row 2 starts at
        // byte 4 * (2 * 64 + 3) = 524.
        const auto pixel =
            std::span(texture->getPixels())
                .subspan(4 * (std::size_t(y) * texture->getWidth() + std::size_t(x)));
        // Pixels less than half opaque count as clear, so soft edges and shadows do not pass for
        // ground.
        if (pixel[3] < kOpaque / 2) {
            return std::nullopt;
        }
        return Color{multiply(pixel[0], tint.red), multiply(pixel[1], tint.green),
                     multiply(pixel[2], tint.blue)};
    }
};

// Images numbered below the depth lie under the text, those from it onwards lie over it. The boxes
// are already inset by the slack.
struct DrawnText {
    const Label* label = nullptr;
    Rect ink;
    std::vector<Rect> glyphs;
    /// How many images were drawn before it.
    std::size_t depth = 0;
};

// Rows and cards of one make have places that only some of their uses fill.
bool mayBeBlank(const Label& label) {
    if (dynamic_cast<const TextField*>(&label)) {
        return true;
    }
    // Starts at the label itself and climbs to the top of the tree. In a result dialog only labels
    // of the blue value colour are excused; in the other kinds, every label is.
    for (const Node* node = &label; node; node = node->getParent()) {
        const bool isSubtitle =
            dynamic_cast<const ResultDialogLayer*>(node) && label.getColor() == kValueBlue;
        if (isSubtitle || dynamic_cast<const CustomCell2*>(node) ||
            dynamic_cast<const SaveCard*>(node) || dynamic_cast<const InfoBar*>(node)) {
            return true;
        }
    }
    return false;
}

/// Takes down what is drawn, and then judges each text against the pictures around it.
class Audit : public Painter {
public:
    // The labels are gathered before painting, because drawText has to find the label that each
    // layout belongs to.
    Audit(Node& root, Covering covering) : labels_(findVisible<Label>(root)) {
        const Node* parent = root.getParent();
        // Painting starts from the parent's transform, so the boxes come out in scene coordinates
        // even when the root is deep in the tree.
        root.paint(*this, parent ? parent->getTransformToScene() : Transform{});
        for (const std::string& name : director().getTextures().getMissing()) {
            faults.push_back(fmt::format("the image {} is missing", name));
        }
        for (const Label* label : labels_) {
            checkWording(*label);
        }
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            checkFrame(texts_[i]);
            checkSurroundings(texts_[i], covering);
            // Each text is paired only with those drawn before it, so a pair is judged once and
            // the earlier one is always the lower.
            for (const DrawnText& earlier : std::span(texts_).first(i)) {
                checkApart(earlier, texts_[i]);
            }
        }
    }

    void drawImage(const Transform& toScene, const Rect& target, const Texture& texture,
                   const Rect& source, Tint tint) override {
        // A source beyond the texture is reported and not recorded. This keeps every later pixel
        // lookup within the texture's data.
        if (!encloses(texture.getBounds(), source)) {
            faults.push_back(fmt::format("a rectangle lies outside {}", texture.getName()));
        } else {
            images_.push_back({&texture, source, toScene.apply(target), tint.color});
        }
    }

    // Plain fills are not recorded, so a text on one is judged against the image below the fill,
    // or the background.
    void fillRect(const Transform& /*toScene*/, const Rect& /*target*/, Tint /*top*/,
                  Tint /*bottom*/) override {}

    void drawText(const Transform& toScene, const TextLayout& layout, Tint /*tint*/) override {
        // Matched by address, not content, so a label must paint the very layout that its
        // getLayout returns.
        const Label* label = *std::find_if(labels_.begin(), labels_.end(), [&](const Label* each) {
            return &each->getLayout() == &layout;
        });
        // A shadow lies under its text on purpose.
        if (layout.glyphs.empty() || dynamic_cast<const ShadowLabel*>(label)) {
            return;
        }
        DrawnText text{label, inset(toScene.apply(layout.ink), kSlack), {}, images_.size()};
        const float em = layout.fontSize;
        for (const auto& [glyph, pen] : layout.glyphs) {
            // Glyph measures are fractions of the font size, taken from the pen on the baseline:
            // an advance of 0.5 at size 12 is 6 wide. The box starts below the baseline by the
            // glyph's descent.
            const Rect box{pen.x, pen.y - glyph.below * em, glyph.advance * em,
                           (glyph.above + glyph.below) * em};
            text.glyphs.push_back(inset(toScene.apply(box), kSlack));
        }
        texts_.push_back(std::move(text));
    }

    std::vector<std::string> faults;

private:
    void report(const Label& label, std::string_view fault) {
        faults.push_back(fmt::format("\"{}\" {}", label.getString(), fault));
    }

    /// The last of the images `first` to `end` that is not clear there; null when all are.
    const DrawnImage* findImageAt(Point place, std::size_t first, std::size_t end) const {
        // Runs from the topmost image down, so the first hit is what the eye sees. An empty range
        // gives null.
        while (end-- > first) {
            if (images_[end].box.contains(place) && images_[end].getColorAt(place)) {
                return &images_[end];
            }
        }
        return nullptr;
    }

    void checkWording(const Label& label) {
        const TextLayout& layout = label.getLayout();
        if (layout.glyphs.empty() && !mayBeBlank(label)) {
            report(label, "is blank");
        }
        // Index 0 is the glyph that a font shows for characters it does not have.
        if (std::any_of(layout.glyphs.begin(), layout.glyphs.end(),
                        [](const PlacedGlyph& placed) { return placed.glyph.index == 0; })) {
            report(label, "lacks a glyph");
        }
        if (layout.fontSize * label.getTransformToScene().yAxis.y < kSmallestReadableSize) {
            report(label, fmt::format("is too small at {:.1f} points", layout.fontSize));
        }
    }

    // A text's frame is the picture under its middle: a box, a button, a row or the dialog.
    void checkFrame(const DrawnText& text) {
        const Size window = director().getWindowSize();
        if (!encloses({0, 0, window.width, window.height}, text.ink)) {
            report(*text.label, "leaves the window");
        }
        const DrawnImage* frame = findImageAt(text.ink.center(), 0, text.depth);
        // A text with no image under its middle has no frame to leave.
        if (frame && !encloses(frame->box, text.ink)) {
            report(*text.label, fmt::format("leaves its frame {}", frame->texture->getName()));
        }
    }

    // This is what finds a text on the painted border of its frame, or on a neighbour.
    void checkSurroundings(const DrawnText& text, Covering covering) {
        const DrawnImage* frame = findImageAt(text.ink.center(), 0, text.depth);
        // Red also stands out by its hue.
        const int leastContrast = kLeastContrast / (text.label->getColor() == kWarningRed ? 2 : 1);
        const int brightness = getBrightness(text.label->getColor());
        for (const Rect& glyph : text.glyphs) {
            // Corners are tested glyph by glyph, as a text's whole box can miss a spot where the
            // ground changes midway. The first fault ends the check, so a text gets one sentence
            // here at most.
            for (const Point corner : getCorners(glyph)) {
                const DrawnImage* cover = findImageAt(corner, text.depth, images_.size());
                if (cover && covering == Covering::Forbidden) {
                    return report(*text.label, "is covered by " + cover->texture->getName());
                }
                const DrawnImage* ground = findImageAt(corner, 0, text.depth);
                // Compares the drawings, not their textures: a neighbouring box with the same
                // image is still a different ground.
                if (ground != frame) {
                    return report(*text.label, "runs onto " + (ground ? ground->texture->getName()
                                                                      : "the background"));
                }
                // On the bare background there is no colour to compare with. Otherwise brightness
                // must differ by 100, or by 50 for red: white at 255 on a ground of 170 differs by
                // 85 and is lost.
                if (ground && std::abs(getBrightness(*ground->getColorAt(corner)) - brightness) <
                                  leastContrast) {
                    return report(*text.label, "is lost against " + ground->texture->getName());
                }
            }
        }
    }

    void checkApart(const DrawnText& lower, const DrawnText& upper) {
        const std::optional<Rect> shared = intersect(lower.ink, upper.ink);
        // An image drawn between the two, such as a dialog opened over older text, hides the lower
        // one and excuses the overlap.
        if (shared && !findImageAt(shared->center(), lower.depth, upper.depth)) {
            report(*upper.label, fmt::format("prints over \"{}\"", lower.label->getString()));
        }
    }

    std::vector<Label*> labels_;
    std::vector<DrawnImage> images_;
    std::vector<DrawnText> texts_;
};

} // namespace

// The constructor does all the work, so the faults are complete as soon as the object exists.
std::vector<std::string> auditScreen(Node& root, Covering covering) {
    return Audit(root, covering).faults;
}

} // namespace kelvaro
