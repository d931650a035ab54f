#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// Counts the frames it sees, to show that the frame loop runs.
class FrameCounter final : public Engine::Component {
public:
    void Update() override { ++_frames; }
    long long Frames() const { return _frames; }

private:
    long long _frames = 0;
};

} // namespace

int main(int argc, char** argv) {
    double seconds = 3.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            char* end = nullptr;
            seconds = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || !(seconds >= 0.0)) {
                std::fprintf(stderr, "grocer: --seconds needs a number of seconds, not '%s'\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: grocer [--seconds N]\n");
            return 2;
        }
    }

    // No window exists yet: run the frame loop headless at 60 frames per second.
    long long frames = 0;
    {
        Engine::HeadlessDriver driver;
        Engine::Scene& scene = driver.Scenes().CreateScene("Headless");
        const FrameCounter& counter = scene.CreateNode("Frame counter").AddComponent<FrameCounter>();
        driver.RunFor(seconds, 1.0 / 60.0);
        frames = counter.Frames();
    }
    std::printf("Grocer: the game itself is not built yet.\n");
    std::printf("Ran %lld frames headless (%.3g s at 60 fps).\n", frames, seconds);
    return 0;
}
