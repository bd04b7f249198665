// Runs `calmbox --scene Fixture --frames 30 --screenshot out.png` (under xvfb-run in the
// suite) and checks the picture at points the same scene, built headless, says where
// things are. Usage: render_screenshot_check CALMBOX OUTPUT_DIR
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/scene_table.h"
#include "engine/art/image.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/fixture_scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/platform.h"
#include "engine/runtime/runner.h"

using namespace engine;

namespace {

// A mismatch is counted and the checks go on, so one run reports each wrong point it finds; main
// turns the count into the exit code at the end.
int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "screenshot check: %s\n", what.c_str());
    ++failures;
}

std::string describe(Rgba8 p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

// Pixel at (x, y) from the bottom left.
Rgba8 at(const Image& img, float x, float y) {
    // Image rows count from the top, so y is flipped: in a picture 960 high, y = 4 reads row 955.
    // The casts cut off fractions, and y must stay below the height, as y = 960 would ask for row
    // -1.
    return img.get(static_cast<int>(x), img.height() - 1 - static_cast<int>(y));
}

// The tolerance applies to each of red, green and blue separately and is inclusive; alpha is not
// compared.
void expectColor(const Image& img, Vec2 p, Color c, int tolerance, const std::string& what) {
    Rgba8 want = Rgba8::from(c), got = at(img, p.x, p.y);
    if (std::abs(got.r - want.r) > tolerance || std::abs(got.g - want.g) > tolerance ||
        std::abs(got.b - want.b) > tolerance)
        fail(what + " at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " is " + describe(got) +
             ", expected " + describe(want));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_screenshot_check CALMBOX OUTPUT_DIR\n");
        return 2;
    }
    std::string calmbox = argv[1], dir = argv[2];
    // Emptying the folder first keeps a picture from an earlier run from passing for this one when
    // the program writes none.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string shot = dir + "/out.png";
    // The paths are quoted so that spaces in them survive the shell. The size here has to agree
    // with the check after loading and with the points sampled below.
    std::string command = "\"" + calmbox + "\" --scene Fixture --frames 30 --size 540x960 --seed 1 --screenshot \"" +
                          shot + "\" --data-dir \"" + dir + "/data\"";
    if (int rc = std::system(command.c_str()); rc != 0) {
        std::fprintf(stderr, "screenshot check: calmbox exited with %d\n", rc);
        return 1;
    }
    std::optional<Image> img = Image::loadPng(shot);
    if (!img || img->width() != 540 || img->height() != 960) {
        std::fprintf(stderr, "screenshot check: %s is missing or not 540x960\n", shot.c_str());
        return 1;
    }

    // Where things are, from the same scene built headless.
    RunOptions o;
    // This run needs no window: it supplies positions, while the colours come from the saved
    // picture.
    o.headless = true;
    o.scene = "Fixture";
    o.dataDir = dir + "/data";
    Runner runner(o, makeNullPlatform());
    std::string error;
    if (runner.boot(app::setUpWorld, error) != Runner::Boot::Ok) {
        std::fprintf(stderr, "screenshot check: %s\n", error.c_str());
        return 1;
    }
    runner.frame();
    World& w = runner.world();
    Camera* cam = Camera::main(w);
    GameObject* cube = w.find("Cube");
    auto* sprite = w.find("Sprite") ? w.find("Sprite")->getComponent<SpriteRenderer>() : nullptr;
    if (!cam || !cube || !sprite) {
        std::fprintf(stderr, "screenshot check: the fixture scene lacks its camera, cube or sprite\n");
        return 1;
    }

    // These two points lie a few pixels inside opposite corners, bottom left and top right, so a
    // picture that fills just part of the window fails one of them.
    expectColor(*img, {4, 4}, fixture::kBackground, 3, "background");
    expectColor(*img, {535, 955}, fixture::kBackground, 3, "background");
    expectColor(*img, fixture::overlayRect(540, 960).center(), Color::white(), 2, "overlay quad");

    // Screen points are used unscaled as pixels of the 540x960 picture, so the headless screen
    // must have that size too; the options above leave it at its default.
    Vec3 lo = cam->worldToScreenPoint(sprite->bounds().min()), hi = cam->worldToScreenPoint(sprite->bounds().max());
    Vec2 mid{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
    expectColor(*img, mid, fixture::kSpriteColor, 3, "sprite centre");
    // The sprite's edges sit where its bounds say: blue two pixels in, background two out.
    expectColor(*img, {lo.x + 2, mid.y}, fixture::kSpriteColor, 3, "sprite left edge inside");
    // Staying two pixels off the edge leaves room for rounding: with lo.x at 100, column 102 must
    // be sprite and column 98 background.
    expectColor(*img, {lo.x - 2, mid.y}, fixture::kBackground, 3, "sprite left edge outside");
    expectColor(*img, {mid.x, hi.y - 2}, fixture::kSpriteColor, 3, "sprite top edge inside");
    expectColor(*img, {mid.x, hi.y + 2}, fixture::kBackground, 3, "sprite top edge outside");

    Vec3 c = cam->worldToScreenPoint(cube->transform().position());
    Rgba8 red = at(*img, c.x, c.y);
    // The cube's red is tested by proportion, not by an exact shade: 130,60,60 passes, while
    // 130,65,60 fails because 130 is not more than twice 65.
    if (!(red.r > 120 && red.r > 2 * red.g && red.r > 2 * red.b)) fail("the cube's centre is not red: " + describe(red));

    std::set<uint32_t> colours;
    // Red, green and blue are packed into one number, so 255,0,0 becomes 0xFF0000; pixels that
    // differ in alpha alone count as one colour.
    for (const Rgba8& p : img->pixels()) colours.insert(p.r << 16 | p.g << 8 | p.b);
    if (colours.size() < 500) fail("only " + std::to_string(colours.size()) + " colours: the picture looks blank");

    runner.finish();
    if (failures == 0) std::printf("screenshot check: %s looks right\n", shot.c_str());
    return failures == 0 ? 0 : 1;
}
