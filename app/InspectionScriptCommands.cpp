/*
 * Adds the scenario commands that report on the running game, and set-quality, which changes its
 * quality level. Those that take an object's name look it up afresh each time, make sure it has
 * the part they need, and only then write one line starting with the echoed name. A failed check
 * returns its reason to the runner instead and writes nothing to the output stream. The remaining
 * print commands read the engine or the preferences directly. None of them runs a frame, so they
 * show the state as the last command left it.
 */
#include "app/InspectionScriptCommands.h"

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/RunSummary.h"
#include "app/ScriptEcho.h"
#include "app/ScriptRunner.h"
#include "core/Animator.h"
#include "core/FigureBones.h"
#include "core/GameObject.h"
#include "core/GraphicsQuality.h"
#include "core/ObjectLookup.h"
#include "core/PreferenceFormat.h"
#include "core/Time.h"
#include "core/Visual.h"
#include "core/WholeNumber.h"
#include "core/ui/TextLabel.h"

namespace {

using Problem = std::optional<std::string>;

// A missing object is an answer here, not a problem, so a scenario can check that something is
// gone; an ambiguous name is still a problem. A label prints its text whether or not it is active,
// so its visibility cannot be read from this line.
Problem printObject(GameApp& app, std::ostream& out, const std::string& name) {
    const LookupResult found = findObject(app.engine(), name);
    // Tested before anything is written, so that a refused name leaves no half line in the output.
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
    // Ambiguity comes first: reporting such a name as not found would hide that several objects
    // match it. On either problem the caller's pointer stays as it was.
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
    // The casts below spell out the promotion to double that a float undergoes in a variable
    // argument list. Three fixed decimals keep lines comparable between runs: 0.5 prints as 0.500.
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
    // An empty state name is printed as a word, so the line does not end in nothing after the
    // colon.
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
    // The shape is tested before the bone's name, because the bone functions below are meant for
    // figures: on any other shape the command stops here, even when the bone's name is valid.
    if (!visual || visual->shape != VisualShape::Figure) return "'" + name + "' is no figure";
    const std::optional<Bone> bone = boneNamed(boneText);
    if (!bone) return "no bone named '" + boneText + "' (pelvis, footLeft, handRight...)";
    // Column 3 of a glm matrix holds its translation, which for a bone is the joint's place in the
    // world.
    const glm::vec3 joint = boneInWorld(*object, *bone)[3];
    const float lowest = lowestPointOf(*object, *bone);
    // Room for four numbers of ordinary size; snprintf cuts anything longer at the end of the
    // buffer.
    char text[96];
    std::snprintf(text, sizeof text, "%.3f %.3f %.3f lowest %.3f", static_cast<double>(joint.x),
                  static_cast<double>(joint.y), static_cast<double>(joint.z),
                  static_cast<double>(lowest));
    out << echoed(name) << " " << boneText << ": " << text << "\n";
    return std::nullopt;
}

// What a quality level draws from coarser meshes, in words: "every mesh whole" when nothing.
std::string coarseMeshes(const QualityLevel& settings) {
    // Collects the coarse parts first, because the joining words depend on how many there are.
    // Shadow entries count only while shadows are on, so a level without shadows does not mention
    // their meshes.
    std::vector<std::string> coarse;
    if (settings.figures != FigureDetail::Whole) coarse.emplace_back("figures");
    if (!settings.detailedScenery) coarse.emplace_back("round shapes");
    if (settings.shadows && settings.figureShadows != FigureDetail::Whole)
        coarse.emplace_back("figures' shadows");
    if (settings.shadows && !settings.detailedSceneryShadows)
        coarse.emplace_back("round shapes' shadows");
    if (coarse.empty()) return "every mesh whole";
    std::string words;
    for (std::size_t i = 0; i < coarse.size(); ++i) {
        // Nothing goes before the first part, "and" before the last, a comma before those between.
        // Three parts give "figures, round shapes and figures' shadows"; with two, the second is
        // also the last and gets the "and".
        words += i == 0 ? "" : i + 1 == coarse.size() ? " and " : ", ";
        words += coarse[i];
    }
    return words + " from coarser meshes";
}

// The quality level and what it does to the picture, in words.
std::string qualityLine(const GraphicsQuality& quality) {
    const QualityLevel& settings = quality.settings();
    const std::string meshes = coarseMeshes(settings);
    // The line is cut at 399 characters without notice, so longer wording may need a larger
    // buffer.
    char text[400];
    // The level's name is passed with its length through %.*s, so it need not end in a zero byte.
    // The arguments must stay in the order of the format, as several settings appear twice: once
    // as a value and once in words.
    std::snprintf(text, sizeof text,
                  "quality: %d %.*s (resolution scale %.2f, shadows %s, anti-aliasing %dx, sky %s: "
                  "the scene drawn %s, %s, %s, %s, %s; screens at the window's size)",
                  quality.level(), static_cast<int>(settings.name.size()), settings.name.data(),
                  static_cast<double>(settings.resolutionScale), settings.shadows ? "on" : "off",
                  settings.antiAliasing, settings.sky ? "on" : "off",
                  settings.resolutionScale < 1.0f ? "smaller and stretched onto the window"
                                                  : "at the window's size",
                  settings.shadows ? "with the sun's shadows" : "without shadows",
                  settings.antiAliasing > 1 ? "anti-aliased" : "not anti-aliased",
                  settings.sky ? "under the sky's gradient" : "against the horizon's colour",
                  meshes.c_str());
    return text;
}

}  // namespace

// The handlers hold references to the app and the stream, which must live as long as the runner
// may call them.
void addInspectionScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out) {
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
        // %g drops trailing zeros, so a scale of 1 prints as 1 and a half as 0.5.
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
    runner.addCommand("print-scene", 0, [&app, &out](const ScriptRunner::Args&) -> Problem {
        out << "scene: " << app.engine().scenes().activeSceneName() << "\n";
        return std::nullopt;
    });
    runner.addCommand("print-quality", 0, [&app, &out](const ScriptRunner::Args&) -> Problem {
        out << qualityLine(app.engine().quality()) << "\n";
        return std::nullopt;
    });
    // Any level, where the settings dialog offers three: to look at each, or to time it.
    runner.addCommand("set-quality", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        const auto level = wholeNumber<int>(args[0]);
        // Taken from the table of levels, so the range and the message follow when a level is
        // added: a table of six would allow 0 to 5.
        const int highest = static_cast<int>(kQualityLevels.size()) - 1;
        // The empty result is tested first, since text that is not a whole number leaves no level
        // to compare.
        if (!level || *level < 0 || *level > highest)
            return "set-quality takes a level from 0 to " + std::to_string(highest) + ", not '" +
                   args[0] + "'";
        app.engine().quality().setLevel(*level);
        return std::nullopt;
    });
}
