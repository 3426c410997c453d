/*
 * Draws small scenes into an offscreen context and checks the pixels that come back, along with
 * the renderer's counts of quads and draw calls. A test writes images into the asset folder, adds
 * nodes to the scene and calls `draw`, which keeps the picture that `colorAt`, `colorsAround` and
 * `count` then read. Those readers therefore describe the latest `draw`, not the current state of
 * the scene. Test images use flat, strong colours so that a wrong texel, edge or blend shows up as
 * an exact mismatch.
 */
#include "engine/draw/renderer.h"

#include "engine/engine_fixture.h"
#include "engine/scene/gradient_layer.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/nine_slice.h"
#include "offscreen/offscreen_context.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <optional>

namespace kelvaro {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class RendererTest : public EngineFixture {
protected:
    RendererTest() {
        recreateSurface(320, 480);
        writeImage("quarters.png", {2, 2, {kRed, kGreen, kBlue, kWhite}});
    }

    // The renderer must forget what it made in the old context before it draws in the new one, and
    // the director needs the new frame size to work out its viewport. Nodes already in the scene
    // stay as they are.
    void recreateSurface(int width, int height) {
        context_.emplace(width, height);
        renderer.forgetContext();
        director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    }

    void writeImage(const std::string& name, const Picture& picture) const {
        picture.savePng(assets.getPath() + '/' + name);
    }

    template <class T>
    T* add(const Ref<T>& node, Point position, float scale = 1) {
        node->setPosition(position);
        node->setScale(scale);
        return scene->addChild(node);
    }

    // The reference is to `picture_`, which the next call overwrites, so a test that compares two
    // pictures has to copy the first.
    const Picture& draw(const Node* overlay = nullptr) {
        renderer.draw(director().getViewport(), {scene, overlay});
        return picture_ = context_->readPicture();
    }

    // Takes a place in scene units, with y pointing up, and truncates to the pixel that contains
    // it. On the default 320 by 480 surface one unit is one pixel.
    Color colorAt(Point place) const {
        const Point pixel = director().getViewport().toPixel(place);
        return picture_.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// Top left, top right, bottom left and bottom right of a place.
    std::vector<Color> colorsAround(Point place, float reach = 5) const {
        return {colorAt(place + Point{-reach, reach}), colorAt(place + Point{reach, reach}),
                colorAt(place + Point{-reach, -reach}), colorAt(place + Point{reach, -reach})};
    }

    // Counts exact matches over the whole surface, borders included, so blended edge pixels are
    // left out.
    std::size_t count(Color color) const {
        return std::count(picture_.pixels.begin(), picture_.pixels.end(), color);
    }

    // Constructed before there is a context; `recreateSurface` in the constructor supplies one
    // ahead of the first draw.
    Renderer renderer{director().getFonts()};

private:
    std::optional<OffscreenContext> context_;
    Picture picture_;
};

// At scale 10 the 2 by 2 image covers 20 by 20 units, so samples 5 units from its centre land in
// the middle of each quarter. A turn of 90 is clockwise: blue moves from bottom left to top left,
// and red from top left to top right.
TEST_F(RendererTest, PlacesMirrorsTurnsAndCutsImages) {
    add(Sprite::create("quarters.png"), {50, 400}, 10);
    add(Sprite::create("quarters.png"), {100, 400}, 10)->setFlippedX(true);
    add(Sprite::create("quarters.png"), {150, 400}, 10)->setRotation(90);
    add(Sprite::create("quarters.png", {0, 1, 2, 1}), {200, 400}, 20);
    // Only the image's last texel, the white one, lies inside this rectangle; the other three
    // quarters fall outside the image.
    add(Sprite::create("quarters.png", {1, 1, 2, 2}), {250, 400}, 10);
    draw();

    EXPECT_EQ(colorsAround({50, 400}), (std::vector{kRed, kGreen, kBlue, kWhite}));
    EXPECT_EQ(colorsAround({100, 400}), (std::vector{kGreen, kRed, kWhite, kBlue}));
    EXPECT_EQ(colorsAround({150, 400}), (std::vector{kBlue, kRed, kWhite, kGreen}));
    EXPECT_EQ(colorsAround({200, 400}), (std::vector{kBlue, kWhite, kBlue, kWhite}));
    EXPECT_EQ(colorsAround({250, 400}), (std::vector{kWhite, kInk, kInk, kInk}))
        << "a rectangle that leaves its image shows nothing there";
}

TEST_F(RendererTest, BlendsBackToFrontAndTintsOnlyTheNodeItself) {
    scene->addChild(GradientLayer::create(kWhite, kBlack), -1);
    Node* veil = add(GradientLayer::create(kRed, kRed), {0, 0});
    veil->setContentSize({100, 480});
    veil->setOpacity(128);
    veil->addChild(Sprite::create("quarters.png"))->setPosition({50, 50});
    add(Sprite::create("quarters.png"), {200, 100}, 10)->setColor(kGreen);
    // This one has a size but no image, and must leave the white top of the gradient beneath it
    // untouched.
    add(Sprite::create("missing.png", {0, 0, 50, 50}), {250, 479});
    // Without a file name the sprite is a solid rectangle in `kInk`, unlike one whose file is
    // missing.
    add(Sprite::create(), {300, 479})->setTextureRect({0, 0, 10, 10});
    const auto overlay = Sprite::create("quarters.png");
    overlay->setPosition({300, 475});
    draw(overlay);

    EXPECT_EQ(colorAt({250, 479.9f}), kWhite);
    // The gradient runs from black at the bottom to white at 480, so a quarter of the way up it is
    // 255 / 4, about 64.
    EXPECT_NEAR(colorAt({250, 120}).red, 64, 2);
    // Red at opacity 128 over white leaves 127 of the green and blue beneath.
    EXPECT_EQ(colorAt({50, 479.9f}), (Color{255, 127, 127}));
    // The veil's opacity does not pass to its child, which keeps its full colours.
    EXPECT_EQ(colorsAround({50, 50}, 0.5f), (std::vector{kRed, kGreen, kBlue, kWhite}));
    // Tinting multiplies channel by channel: red and blue have no green and turn black, while
    // green and white both come out green.
    EXPECT_EQ(colorsAround({200, 100}), (std::vector{kBlack, kGreen, kBlack, kGreen}));
    EXPECT_EQ(colorAt({300, 479}), kInk);
    // The overlay overlaps the ink square and has to be drawn after the scene to show here.
    EXPECT_EQ(colorAt({299.5f, 475.5f}), kRed);
}

TEST_F(RendererTest, HonoursAnImagesAlphaAndSkipsItsClearMargins) {
    // One faint red pixel between two clear ones.
    const std::array<std::uint8_t, 12> pixels{255, 0, 0, 0, 255, 0, 0, 51, 255, 0, 0, 0};
    png_image image{
        .version = PNG_IMAGE_VERSION, .width = 3, .height = 1, .format = PNG_FORMAT_RGBA};
    png_image_write_to_file(&image, (assets.getPath() + "/faint.png").c_str(), 0, pixels.data(), 0,
                            nullptr);
    scene->addChild(GradientLayer::create(kBlue, kBlue));
    for (const float x : {0.0f, 1.0f, 2.0f}) {
        add(Sprite::create("faint.png", {x, 0, 1, 1}), {30 + 20 * x, 50}, 10);
    }
    draw();

    // An alpha of 51 is a fifth of 255: 51 of red, plus four fifths of the blue, 204.
    EXPECT_EQ(colorAt({50, 50}), (Color{51, 0, 204}));
    // One quad for the blue layer and one for the middle pixel; the two clear sprites add none.
    EXPECT_EQ(renderer.getStatistics().quads, 2);
}

TEST_F(RendererTest, ClipsToTheDesignAreaBetweenDarkBorders) {
    recreateSurface(400, 240);
    add(GradientLayer::create(kRed, kRed), {-500, -500}, 10);
    const Picture& picture = draw();

    // The 320 by 480 design area is halved to fit a height of 240, giving 160 by 240. That leaves
    // (400 - 160) / 2 = 120 border columns on each side, so column 120 is the first red one.
    EXPECT_EQ(count(kRed), 160U * 240);
    EXPECT_EQ(picture.at(119, 100), kInk);
    EXPECT_EQ(picture.at(120, 100), kRed);
}

TEST_F(RendererTest, TilesStayCrispAndSeamlessAtAnyZoom) {
    // A green and blue tile in the middle of a red sheet: red would be bleeding, ink a seam.
    Picture sheet{9, 9, std::vector(81, kRed)};
    for (int i = 0; i < 49; ++i) {
        // Fills the 7 by 7 centre and leaves a border one texel wide: i = 0 goes to index 10 and i
        // = 48 to index 70. As rows are 7 long, alternating by i gives a checkerboard.
        sheet.pixels[(1 + i / 7) * 9 + 1 + i % 7] = i % 2 == 0 ? kGreen : kBlue;
    }
    writeImage("sheet.png", sheet);
    director().setDesignSize({64, 64});
    // 101 pixels for 64 units is about 1.58 pixels a unit, so tile edges rarely meet pixel edges.
    recreateSurface(101, 101);
    Node* floor = add(Node::create(), {});
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            floor->addChild(Sprite::create("sheet.png", {1, 1, 7, 7}))
                ->setPosition(Point{static_cast<float>(column), static_cast<float>(row)} * 7);
        }
    }
    for (int step = 0; step <= 170; ++step) {
        const float zoom = 0.8f + 0.01f * static_cast<float>(step);
        floor->setScale(zoom);
        // Scaling the offset along with the zoom keeps the same floor point at the origin. Even at
        // 0.8 the floor reaches from about -5 to 84 across, so it still covers the 64 units.
        floor->setPosition(Point{-3.3f, -1.7f} * zoom);
        draw();
        ASSERT_EQ(count(kGreen) + count(kBlue), 101U * 101) << "at zoom " << zoom;
    }
}

TEST_F(RendererTest, BlendsTheTexelsOfASmoothImageOnly) {
    writeImage("pair.png", {2, 1, {kBlack, kWhite}});
    Sprite* sprite = add(Sprite::create("pair.png"), {100, 100}, 40);
    draw();
    // The image spans 60 to 140 and its texels meet at 100, so this sample lies just inside the
    // white one.
    EXPECT_EQ(colorAt({101, 100}), kWhite);

    sprite->getTexture()->setSmooth(true);
    draw();
    // Smoothing blends between the texel centres at 80 and 120, so near 100 the result is roughly
    // half white. The tolerance allows for the sample not being exactly in the middle.
    EXPECT_NEAR(colorAt({101, 100}).red, 128, 35);
    // Beyond the last texel centre there is nothing to blend with, so the edge stays pure white.
    EXPECT_EQ(colorAt({139, 100}), kWhite);
}

TEST_F(RendererTest, NineSliceKeepsItsCorners) {
    writeImage("frame.png",
               {3, 3, {kRed, kBlack, kGreen, kBlack, kBlack, kBlack, kBlue, kBlack, kWhite}});
    add(makeRef<NineSlice>("frame.png", Size{40, 40}), {100, 100});
    draw();

    EXPECT_EQ(colorsAround({100, 100}, 19.5f), (std::vector{kRed, kGreen, kBlue, kWhite}));
    // Each corner texel keeps its size of one pixel while the black middle stretches over the
    // remaining pixels.
    EXPECT_EQ(count(kBlack), 40U * 40 - 4);
}

TEST_F(RendererTest, ManyImagesAndTextsTakeOneDrawCallAndWhatIsOutOfViewNone) {
    for (int i = 0; i < 200; ++i) {
        const std::string name = fmt::format("{}.png", i);
        writeImage(name, {1, 1, {Color{static_cast<std::uint8_t>(i), 9, 9}}});
        // The half unit centres each 1 by 1 sprite on a pixel, so sprite i fills exactly column i.
        const Point place{static_cast<float>(i) + 0.5f, 100.5f};
        add(Sprite::create(name), place)->getTexture()->setSmooth(i % 2 == 0);
        add(Label::create("x", {}), place + Point{0, 100});
        // These sprites start at x = 320, past the right edge, and the labels after them lie below
        // the bottom at y = -19.5.
        add(Sprite::create(name), place + Point{320, 0});
        add(Label::create("x", {}), place - Point{0, 120});
    }
    draw();

    EXPECT_EQ(renderer.getStatistics().drawCalls, 1);
    // 200 sprites and 200 one-letter labels are in view; the 400 nodes outside it add nothing.
    EXPECT_EQ(renderer.getStatistics().quads, 400);
    for (int i = 0; i < 200; ++i) {
        // Red equals the index, which proves that sharing a draw call did not mix up the images.
        ASSERT_EQ(colorAt({static_cast<float>(i) + 0.5f, 100.5f}).red, i);
    }
}

TEST_F(RendererTest, TextIsRasterisedForTheScreenAndLiesWithinItsInk) {
    Label* label = add(Label::create("Hg遊", {.size = 14}), {100.3f, 200.6f});
    // Measured while the surface is still 320 by 480; the next line makes it four times as large
    // in each direction.
    const Rect ink = label->getTransformToScene().apply(label->getLayout().ink);
    recreateSurface(1280, 1920);
    const Picture picture = draw();

    const std::size_t inked = picture.pixels.size() - count(kInk);
    EXPECT_GT(count(kWhite), inked * 6 / 10) << "enlarged glyphs would be mostly soft edge";
    EXPECT_GT(inked, 2000U);

    // The cover has the background's colour and reaches half a unit beyond the ink on each side. A
    // glyph pixel outside the measured ink would remain visible and spoil the count below.
    add(Sprite::create(), ink.center())->setTextureRect({0, 0, ink.width + 1, ink.height + 1});
    draw();
    EXPECT_EQ(count(kInk), picture.pixels.size());
}

TEST_F(RendererTest, TextLooksTheSameBetweenPixels) {
    Label* label = add(Label::create("Illinois 遊樂場", {.size = 13}), {});
    label->setAnchor(anchor::kBottomLeft);
    label->setPosition({100, 100});
    const Picture onPixel = draw();
    label->setPosition({100.4f, 99.7f});
    // 100.4 and 99.7 both round to 100, so the glyphs must land on the same pixels instead of
    // being blurred across two.
    EXPECT_TRUE(draw() == onPixel);
}

TEST_F(RendererTest, RebuildsEverythingInANewContext) {
    add(Sprite::create("quarters.png"), {50, 400}, 10);
    add(Label::create("Kelvaro 遊樂場", {}), {100, 100});
    const Picture before = draw();
    // Guards against two blank pictures passing as equal.
    ASSERT_GT(count(kRed), 0U);

    recreateSurface(320, 480);
    EXPECT_TRUE(draw() == before);
}

TEST_F(RendererTest, EndlessTextSizesNeitherGrowThePageNorSpoilThePicture) {
    add(Sprite::create("quarters.png"), {50, 400}, 10);
    Label* label = add(Label::create("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {.size = 20}), {160, 240});
    const Picture before = draw();
    // A batch of the test's own, fed the same scene as the renderer, gives access to the vertices
    // and the page height.
    QuadBatch batch(director().getFonts());
    const int pageHeight = batch.getAtlas().getHeight();

    for (int step = 0; step < 30; ++step) {
        label->setScale(5 + 0.1f * static_cast<float>(step));
        renderer.draw(director().getViewport(), {scene});
        batch.prepare(director().getViewport(), {scene});
        // 26 letters and the sprite make 27 quads, so nothing was dropped to make room for a new
        // size.
        ASSERT_EQ(batch.getVertices().size(), 27U * QuadBatch::kVerticesPerQuad);
    }
    EXPECT_EQ(batch.getAtlas().getHeight(), pageHeight);
    label->setScale(1);
    // Going back to the first size must give the same pixels after 30 other sizes have passed
    // through the page.
    EXPECT_TRUE(draw() == before);
}

TEST_F(RendererTest, ThePageGrowsForAFrameThatNeedsMore) {
    // An empty frame first, so that the page exists before the two large images need room in it.
    draw();
    writeImage("red.png", {1100, 600, std::vector(660000, kRed)});
    writeImage("blue.png", {1100, 600, std::vector(660000, kBlue)});
    add(Sprite::create("red.png"), {100, 100}, 0.1f);
    add(Sprite::create("blue.png"), {100, 300}, 0.1f);
    draw();

    // At a tenth of its size, 1100 by 600 becomes 110 by 60; an exact count shows that neither
    // image lost or overwrote a part.
    EXPECT_EQ(count(kRed), 110U * 60);
    EXPECT_EQ(count(kBlue), 110U * 60);
}

} // namespace
} // namespace kelvaro
