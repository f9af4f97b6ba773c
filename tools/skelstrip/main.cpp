// skelstrip: a review sheet of an armature: every animation as a row of frames sampled over one
// play, on the game's sky blue, with the armature's origin marked. For looking at the animations
// without running the game.
//   skelstrip <atlas.png> <atlas.xml> <skeleton.xml> <armature> <font.ttf> <out.png> [zoom [x y w h]]
// zoom magnifies the sheet; x y w h crop every frame to that rectangle of the armature's space.
// <armature> may be <armature>:<animation> for that animation alone.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Fonts.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderToImage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Files.h"
#include "platform/skeleton/ArmatureFactory.h"
#include "platform/skeleton/SkeletonParser.h"

namespace {
using namespace display;

// The margin and label strip are in sheet units and grow with the zoom, while kMaxWidth is in
// output pixels, which is why sheet() divides it by the zoom.
constexpr double kMargin = 10, kLabel = 18, kMaxWidth = 1800;
constexpr std::uint32_t kSky = 0x73CCF6, kInk = 0x1E2A3A;

std::string text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Sample times over one play: a still gives one frame, others about twelve a second.
std::vector<double> sampleTimes(const skeleton::AnimationData& a) {
    if (a.duration <= 0) return {0};
    // Dividing by frames - 1 puts the first sample at 0 and the last exactly at the end. A 1 s
    // animation gives 13 frames 1/12 s apart; a 3 s one would need 37, is held to 24, and so is
    // sampled more coarsely.
    const int frames = std::clamp(static_cast<int>(std::ceil(a.duration * 12)) + 1, 2, 24);
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) times.push_back(a.duration * i / (frames - 1));
    return times;
}

// `time` is absolute within the animation. unionOfPoses() poses one armature again and again, so
// this relies on gotoAndPlay going back to the start; otherwise the times would add up.
void pose(skeleton::BonedArmature& armature, const std::string& animation, double time) {
    armature.gotoAndPlay(animation);
    armature.advanceTime(time);
}

std::shared_ptr<TextField> label(const std::string& line, double x, double y, double size) {
    auto field = std::make_shared<TextField>(600, size * 1.6, line, "Label", size, kInk);
    field->setHAlign(HAlign::Left);
    field->setPosition(x, y);
    return field;
}

// The sheet: one block of cells per animation; `cell` is the union of every pose's bounds.
// A sprite whose children are drawn only inside a rectangle of its space.
class Clipped : public Sprite {
  public:
    explicit Clipped(Rectangle r) : rect_(r) {}
    // The pop must match the push, or whatever is drawn after this sprite would be clipped too.
    void render(Painter& painter) override {
        painter.pushClip(rect_);
        Sprite::render(painter);
        painter.popClip();
    }

  private:
    Rectangle rect_;
};

// Every animation is measured, even when only one will be drawn, so a single-animation sheet has
// the same cell size as the full one.
Rectangle unionOfPoses(const skeleton::ArmatureFactory& factory, const skeleton::ArmatureData& data) {
    auto probe = factory.buildArmature(data.name);
    // Starting from a small square around the origin keeps the origin mark inside the cell and the
    // cell non-empty, even if no pose has any bounds.
    Rectangle cell{-1, -1, 2, 2};
    for (const auto& a : data.animations)
        for (double t : sampleTimes(a)) {
            pose(*probe, a.name, t);
            const Rectangle b = probe->display()->getBounds(probe->display().get());
            if (!b.isEmpty()) cell = cell.united(b);
        }
    return cell;
}

// Builds the whole sheet unzoomed; `width` and `height` are outputs in the same units, and the
// caller scales them.
std::shared_ptr<Sprite> sheet(const skeleton::ArmatureFactory& factory, const skeleton::ArmatureData& data,
                              const std::string& only, const Rectangle& cell, double zoom, double& width,
                              double& height) {
    const double cellW = cell.width + 2 * kMargin, cellH = cell.height + 2 * kMargin + kLabel;
    // With a cellW of 180 and a zoom of 2 this is 1800 / 2 / 180 = 5 columns. The minimum of 1
    // covers cells wider than the sheet and keeps the divisions by `columns` below valid.
    const int columns = std::max(1, static_cast<int>(kMaxWidth / zoom / cellW));
    auto root = std::make_shared<Sprite>();
    root->addChild(label(data.name, kMargin, 4, 16));
    double y = 32;
    width = columns * cellW;
    for (const auto& a : data.animations) {
        if (!only.empty() && a.name != only) continue;
        const std::vector<double> times = sampleTimes(a);
        char title[160];
        std::snprintf(title, sizeof title, "%s   %.2f s, %s", a.name.c_str(), a.duration,
                      a.playCount == 0 ? "loop" : (std::to_string(a.playCount) + " play(s)").c_str());
        root->addChild(label(title, kMargin, y, 13));
        y += 22;
        for (std::size_t i = 0; i < times.size(); ++i) {
            // Cells fill row by row: with 5 columns, frame 7 lands in column 2 of row 1, both
            // counted from 0.
            const double x = static_cast<double>(i % columns) * cellW,
                         top = y + static_cast<double>(i / columns) * cellH;
            auto frame = std::make_shared<Quad>(cellW - 2, cellH - 2, 0xFFFFFF);
            frame->setAlpha(0.15);
            frame->setPosition(x + 1, top + 1);
            root->addChild(frame);
            // Where the armature's origin falls in the sheet. With x = 0 and cell.x = -40, ox is
            // 50, so the cell's left edge lands at 10, just inside the margin.
            const double ox = x + kMargin - cell.x, oy = top + kMargin - cell.y;
            for (const auto& [w, h] : {std::pair{15.0, 1.0}, std::pair{1.0, 15.0}}) {
                auto tick = std::make_shared<Quad>(w, h, kInk);
                tick->setPosition(ox - w / 2, oy - h / 2);
                tick->setAlpha(0.45);
                root->addChild(tick);
            }
            // Each cell needs its own armature: the sheet is rendered once at the end, so a shared
            // one could show only its last pose.
            auto armature = factory.buildArmature(data.name);
            pose(*armature, a.name, times[i]);
            armature->display()->setPosition(ox, oy);
            // The clip sprite itself stays at 0,0, so its rectangle is in sheet coordinates. It
            // matters when a crop is smaller than the poses, which would otherwise spill into the
            // margins and neighbouring cells.
            auto clip =
                std::make_shared<Clipped>(Rectangle{x + kMargin, top + kMargin, cell.width, cell.height});
            clip->addChild(armature->display());
            root->addChild(clip);
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "%.2f", times[i]);
            root->addChild(label(stamp, x + 4, top + cellH - kLabel, 10));
        }
        // A partly filled last row still takes full height: 13 frames in 5 columns make 3 rows.
        y += std::ceil(static_cast<double>(times.size()) / columns) * cellH + 8;
    }
    height = y;
    return root;
}

int run(int argc, char** argv) {
    const auto png = runtime::files::read(argv[1]);
    const auto atlasXml = runtime::files::read(argv[2]);
    const auto skeletonXml = runtime::files::read(argv[3]);
    const auto font = runtime::files::read(argv[5]);
    if (!png || !atlasXml || !skeletonXml || !font) {
        std::fprintf(stderr, "skelstrip: cannot read an input file\n");
        return 1;
    }
    // Must come before sheet(), whose labels ask for the font by this name.
    Fonts::registerOutlineFont("Label", std::make_shared<std::vector<std::uint8_t>>(*font));
    auto data = std::make_shared<skeleton::SkeletonData>(skeleton::parseSkeletonText(text(*skeletonXml)));
    const std::string name = argv[4];
    // "hero:run" splits into "hero" and "run"; without a colon the whole word is the armature and
    // `only` stays empty, which selects every animation.
    const std::string armatureName = name.substr(0, name.find(':'));
    const std::string only = name.find(':') == std::string::npos ? "" : name.substr(name.find(':') + 1);
    const skeleton::ArmatureData* armature = data->findArmature(armatureName);
    if (!armature) {
        std::fprintf(stderr, "skelstrip: no armature '%s'\n", armatureName.c_str());
        return 1;
    }
    skeleton::ArmatureFactory factory;
    factory.addSkeletonData(data);
    factory.addTextureAtlas(std::make_shared<TextureAtlas>(Texture::fromImageBytes(*png), text(*atlasXml)),
                            armatureName);
    // atof gives 0 for text that is not a number, so the lower bound also keeps sheet() from
    // dividing by zero.
    const double zoom = argc > 7 ? std::max(0.1, std::atof(argv[7])) : 1;
    const Rectangle cell = argc == 12 ? Rectangle{std::atof(argv[8]), std::atof(argv[9]), std::atof(argv[10]),
                                                  std::atof(argv[11])}
                                      : unionOfPoses(factory, *armature);
    double width = 0, height = 0;
    auto root = sheet(factory, *armature, only, cell, zoom, width, height);
    // Rounding up keeps a fractional last row or column of pixels in the image.
    SDL_Surface* surface = renderToSurface(*root, static_cast<int>(std::ceil(width * zoom)),
                                           static_cast<int>(std::ceil(height * zoom)), zoom, kSky);
    const bool saved = savePng(surface, argv[6]);
    SDL_FreeSurface(surface);
    root->dispose();
    Fonts::clear();
    if (!saved) std::fprintf(stderr, "skelstrip: cannot write %s\n", argv[6]);
    return saved ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    // The crop is all or nothing: 7 is no zoom, 8 is zoom alone, 12 is zoom with all four crop
    // numbers. run() indexes argv on the strength of this check.
    if (argc != 7 && argc != 8 && argc != 12) {
        std::fprintf(
            stderr,
            "usage: skelstrip <atlas.png> <atlas.xml> <skeleton.xml> <armature> <font.ttf> <out.png> "
            "[zoom [x y w h]]\n");
        return 2;
    }
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skelstrip: %s\n", e.what());
        return 1;
    }
}
