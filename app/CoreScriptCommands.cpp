#include "app/CoreScriptCommands.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/GameApp.h"
#include "core/PreferenceFormat.h"
#include "app/RunSummary.h"
#include "app/ScriptEcho.h"
#include "app/ScriptRunner.h"
#include "core/Animator.h"
#include "core/FigureBones.h"
#include "core/GameObject.h"
#include "core/GraphicsQuality.h"
#include "core/ObjectLookup.h"
#include "core/Time.h"
#include "core/Visual.h"
#include "core/WholeNumber.h"
#include "core/ui/Button.h"
#include "core/ui/TextLabel.h"

namespace {

using Problem = std::optional<std::string>;

// Far beyond any scenario, and far below where frame counts or nanoseconds would overflow.
constexpr std::int64_t kMostFrames = 1'000'000'000;
constexpr double kMostSeconds = 10'000'000.0;

std::optional<double> parseNumber(const std::string& text) {
    const auto value = wholeNumber<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseCount(const std::string& text) {
    const auto value = wholeNumber<std::int64_t>(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

Problem printObject(GameApp& app, std::ostream& out, const std::string& name) {
    const LookupResult found = findObject(app.engine(), name);
    if (!found.ambiguity.empty()) return found.ambiguity;
    out << echoed(name) << ": ";
    if (!found.object) {
        out << "missing\n";
    } else if (const auto* label = found.object->get<TextLabel>()) {
        out << label->text << "\n";
    } else {
        out << (found.object->activeInHierarchy() ? "active" : "inactive") << "\n";
    }
    return std::nullopt;
}

// The one object named `name` into `object`, or why there is none.
Problem findOne(GameApp& app, const std::string& name, GameObject*& object) {
    const LookupResult found = findObject(app.engine(), name);
    if (!found.ambiguity.empty()) return found.ambiguity;
    if (!found.object) return "no object named '" + name + "'";
    object = found.object;
    return std::nullopt;
}

Problem printPosition(GameApp& app, std::ostream& out, const std::string& name) {
    GameObject* object = nullptr;
    if (Problem problem = findOne(app, name, object)) return problem;
    out << echoed(name) << ": " << positionText(object->transform().position()) << "\n";
    return std::nullopt;
}

// The colour the object is painted in, so a scenario tells apart figures that share a name.
Problem printColour(GameApp& app, std::ostream& out, const std::string& name) {
    GameObject* object = nullptr;
    if (Problem problem = findOne(app, name, object)) return problem;
    const auto* visual = object->get<Visual>();
    if (!visual) return "'" + name + "' is not drawn";
    const Colour& colour = visual->material->colour;
    char text[96];
    std::snprintf(text, sizeof text, "%.3f %.3f %.3f", static_cast<double>(colour.r),
                  static_cast<double>(colour.g), static_cast<double>(colour.b));
    out << echoed(name) << ": " << text << "\n";
    return std::nullopt;
}

Problem printAnimation(GameApp& app, std::ostream& out, const std::string& name) {
    GameObject* object = nullptr;
    if (Problem problem = findOne(app, name, object)) return problem;
    const auto* animator = object->get<Animator>();
    if (!animator) return "'" + name + "' has no animation states";
    const std::string& state = animator->currentState();
    out << echoed(name) << ": " << (state.empty() ? "none" : state) << "\n";
    return std::nullopt;
}

// Where a figure's bone is this frame: its joint in world space, and how far its flesh reaches
// down (the sole of a foot: 0 on the ground).
Problem printBone(GameApp& app, std::ostream& out, const std::string& name,
                  const std::string& boneText) {
    GameObject* object = nullptr;
    if (Problem problem = findOne(app, name, object)) return problem;
    const auto* visual = object->get<Visual>();
    if (!visual || visual->shape != VisualShape::Figure) return "'" + name + "' is no figure";
    const std::optional<Bone> bone = boneNamed(boneText);
    if (!bone) return "no bone named '" + boneText + "' (pelvis, footLeft, handRight...)";
    const glm::vec3 joint = boneInWorld(*object, *bone)[3];
    const float lowest = lowestPointOf(*object, *bone);
    char text[96];
    std::snprintf(text, sizeof text, "%.3f %.3f %.3f lowest %.3f", static_cast<double>(joint.x),
                  static_cast<double>(joint.y), static_cast<double>(joint.z),
                  static_cast<double>(lowest));
    out << name << " " << boneText << ": " << text << "\n";
    return std::nullopt;
}

}  // namespace

void addCoreScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out) {
    runner.addCommand("frames", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        const auto count = parseCount(args[0]);
        if (!count || *count > kMostFrames)
            return "frames takes a whole number from 0 to 1000000000, not '" + args[0] + "'";
        app.runFrames(*count);
        return std::nullopt;
    });
    runner.addCommand("seconds", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        const auto duration = parseNumber(args[0]);
        if (!duration || *duration < 0.0 || *duration > kMostSeconds)
            return "seconds takes a number from 0 to 10000000, not '" + args[0] + "'";
        // Real time, whatever the time scale: as many whole frames as cover it.
        const auto frames = static_cast<std::int64_t>(
            std::ceil(*duration * 1e9 / static_cast<double>(app.frameNanos())));
        app.runFrames(frames);
        return std::nullopt;
    });
    runner.addCommand("press", 1, [&app](const ScriptRunner::Args& args) {
        return app.act({FrameAction::Kind::PressButton, args[0], ""});
    });
    runner.addCommand("back", 0, [&app](const ScriptRunner::Args&) -> Problem {
        app.input().pressBack();
        return std::nullopt;
    });
    runner.addCommand("roll", 0, [&app](const ScriptRunner::Args&) -> Problem {
        app.input().pressRoll();
        return std::nullopt;
    });
    runner.addCommand("move", 2, [&app](const ScriptRunner::Args& args) -> Problem {
        const auto x = parseNumber(args[0]);
        const auto y = parseNumber(args[1]);
        if (!x || !y || std::abs(*x) > 1.0 || std::abs(*y) > 1.0) {
            return "move takes two numbers between -1 and 1, not '" + args[0] + " " + args[1] + "'";
        }
        app.input().setMove({static_cast<float>(*x), static_cast<float>(*y)});
        return std::nullopt;
    });
    runner.addCommand("print", 1, [&app, &out](const ScriptRunner::Args& args) {
        return printObject(app, out, args[0]);
    });
    runner.addCommand("where", 1, [&app, &out](const ScriptRunner::Args& args) {
        return printPosition(app, out, args[0]);
    });
    runner.addCommand("print-colour", 1, [&app, &out](const ScriptRunner::Args& args) {
        return printColour(app, out, args[0]);
    });
    runner.addCommand("print-anim", 1, [&app, &out](const ScriptRunner::Args& args) {
        return printAnimation(app, out, args[0]);
    });
    runner.addCommand("print-bone", 2, [&app, &out](const ScriptRunner::Args& args) {
        return printBone(app, out, args[0], args[1]);
    });
    runner.addCommand("print-time-scale", 0, [&app, &out](const ScriptRunner::Args&) -> Problem {
        char text[32];
        std::snprintf(text, sizeof text, "%g",
                      static_cast<double>(app.engine().time().timeScale()));
        out << "time-scale: " << text << "\n";
        return std::nullopt;
    });
    runner.addCommand("print-prefs", 0, [&app, &out](const ScriptRunner::Args&) -> Problem {
        for (const PreferenceStore::Entry& entry : app.prefs().entries()) {
            out << formatPreferenceKey(entry.key) << "=" << formatPreference(entry.value) << "\n";
        }
        return std::nullopt;
    });
    runner.addCommand("set-pref", 2, [&app](const ScriptRunner::Args& args) {
        return app.act({FrameAction::Kind::WritePreference, args[0], args[1]});
    });
    runner.addCommand("load", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        // As the game does it: asked for during a frame, done at that frame's end.
        if (Problem problem = app.act({FrameAction::Kind::LoadScene, args[0], ""})) return problem;
        app.runFrames(1);
        return std::nullopt;
    });
    runner.addCommand("print-scene", 0, [&app, &out](const ScriptRunner::Args&) -> Problem {
        out << "scene: " << app.engine().scenes().activeSceneName() << "\n";
        return std::nullopt;
    });
    runner.addCommand("print-quality", 0, [&app, &out](const ScriptRunner::Args&) -> Problem {
        const GraphicsQuality& quality = app.engine().quality();
        const QualityLevel& settings = quality.settings();
        char text[240];
        std::snprintf(text, sizeof text,
                      "quality: %d %.*s (resolution scale %.2f, shadows %s, anti-aliasing %dx: "
                      "the scene drawn %s, %s, %s; screens at the window's size)",
                      quality.level(), static_cast<int>(settings.name.size()), settings.name.data(),
                      static_cast<double>(settings.resolutionScale), settings.shadows ? "on" : "off",
                      settings.antiAliasing,
                      settings.resolutionScale < 1.0f ? "smaller and stretched onto the window"
                                                      : "at the window's size",
                      settings.shadows ? "with the sun's shadows" : "without shadows",
                      settings.antiAliasing > 1 ? "anti-aliased" : "not anti-aliased");
        out << text << "\n";
        return std::nullopt;
    });
    runner.addCommand("screenshot", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        if (!app.window()) return "screenshot needs the window; this run has none";
        if (const auto failed = app.screenshot(args[0]))
            return "cannot write the screenshot '" + args[0] + "': " + *failed;
        return std::nullopt;
    });
    runner.addCommand("quit", 0, [&runner](const ScriptRunner::Args&) -> Problem {
        runner.stop();
        return std::nullopt;
    });
}
