/*
 * Turns JSON text into clips, animator controllers and override controllers. A load resolves the
 * path, reads the file and hands the text to ParseGuarded, which parses it and runs a builder such
 * as ClipFromJson or ControllerFromJson. Builders check values as they go and throw BadData,
 * mostly through Fail; ParseGuarded turns that into a logged message and a null result. Building a
 * controller calls LoadClip for its states, and an override controller uses both LoadController
 * and LoadClip. Clips are shared through a cache behind a mutex, while controllers are built anew
 * on each call.
 */
#include "engine/animation/AnimationLoader.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/animation/StateHook.h"
#include "engine/core/AssetPath.h"
#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
using Json = nlohmann::json;

// A problem in a file's content; caught at the top of each load.
struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never returns, so code after a failed check can rely on the value. where is a place in the file,
// which gives messages such as "curves[2].keys[0].t: is negative".
void Fail(const std::string& where, const std::string& what) {
    throw BadData(where + ": " + what);
}

// Returns a null of the caller's type, so a failure can be logged, stored and returned in one
// statement.
template <class T>
std::shared_ptr<T> Report(std::string_view kind, std::string_view source, const std::string& what,
                          std::string* error) {
    std::string message = std::string(kind) + " '" + std::string(source) + "': " + what;
    Log::Error(message);
    // Moved only after logging, because the move may leave message without its text.
    if (error) *error = std::move(message);
    return nullptr;
}

// Whole and fractional JSON numbers both pass. Text such as "1.5" is refused, not converted.
float Number(const Json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "expected a number");
    const auto number = value.get<double>();
    if (!std::isfinite(number)) Fail(where, "expected a finite number");
    return static_cast<float>(number);
}

// The fallback stands in only for a missing key. A key that is there with the wrong type, null
// included, fails the load instead of quietly becoming the default.
float NumberOr(const Json& object, const char* key, float fallback, const std::string& where) {
    auto it = object.find(key);
    return it == object.end() ? fallback : Number(*it, where + "." + key);
}

bool BoolOr(const Json& object, const char* key, bool fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) Fail(where + "." + key, "expected true or false");
    return it->get<bool>();
}

std::string StringOr(const Json& object, const char* key, const std::string& fallback,
                     const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) Fail(where + "." + key, "expected a string");
    return it->get<std::string>();
}

const Json& ArrayOf(const Json& object, const char* key, const std::string& where) {
    // Static because a reference to it is returned; a plain local would be gone before the caller
    // loops over it. A missing list thus reads as an empty one, and callers that need entries
    // check for that themselves.
    static const Json empty = Json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) Fail(where + "." + key, "expected a list");
    return *it;
}

// Call this before NumberOr, ArrayOf and the like. On a JSON value that is not an object, find
// reports nothing found, so a list in the wrong place would pass as an object with all its keys
// missing.
void ExpectObject(const Json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "expected an object");
}

// The count must match exactly, so callers can index the result without more checks. A bad entry
// is named by its index, as in ".pos[1]".
std::vector<float> Numbers(const Json& value, size_t count, const std::string& where) {
    if (!value.is_array() || value.size() != count)
        Fail(where, "expected a list of " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (size_t i = 0; i < count; ++i) out.push_back(Number(value[i], where + "[" + std::to_string(i) + "]"));
    return out;
}

// The order matters: curves come first because the default length is the time of the last key, and
// events come after the length because their times are checked against it.
std::shared_ptr<AnimationClip> ClipFromJson(const Json& root, std::string_view source) {
    ExpectObject(root, "file");
    auto clip = std::make_shared<AnimationClip>();
    // Without a "name" the clip takes the file name, less folder and extension: "moves/run.json"
    // gives "run".
    clip->name = StringOr(root, "name", std::filesystem::path(source).stem().string(), "file");
    clip->loop = BoolOr(root, "loop", false, "file");
    float lastKey = 0.0f;
    const Json& curves = ArrayOf(root, "curves", "file");
    for (size_t i = 0; i < curves.size(); ++i) {
        const std::string where = "curves[" + std::to_string(i) + "]";
        ExpectObject(curves[i], where);
        // Curve returns the existing curve for a repeated bone, so two entries with one name merge
        // their keys. The reference is fetched again for each entry, since adding a curve may move
        // the others.
        BoneCurve& curve = clip->Curve(StringOr(curves[i], "bone", "", where));
        const Json& keys = ArrayOf(curves[i], "keys", where);
        if (keys.empty()) Fail(where, "has no keys");
        for (size_t k = 0; k < keys.size(); ++k) {
            const std::string at = where + ".keys[" + std::to_string(k) + "]";
            ExpectObject(keys[k], at);
            if (!keys[k].contains("t")) Fail(at, "needs a time \"t\"");
            const float t = Number(keys[k]["t"], at + ".t");
            if (t < 0.0f) Fail(at + ".t", "is negative");
            // Tracks the latest time over all bones, whatever order the keys are written in.
            lastKey = std::max(lastKey, t);
            // A key may carry a rotation, a position or both, so the two lists of one bone can
            // differ in length.
            bool any = false;
            // When a key has both "rot" and "euler", "rot" wins and "euler" is not read.
            if (keys[k].contains("rot")) {
                const auto q = Numbers(keys[k]["rot"], 4, at + ".rot");
                // The constructor takes w first, so q[3] leads: a written [0, 0, 0, 1] becomes the
                // identity.
                const Quaternion value(q[3], q[0], q[1], q[2]);  // written x, y, z, w
                // Normalizing divides by the length, which gives nothing usable near 0. Other
                // lengths are scaled to 1, so [0, 0, 0, 2] also ends up as the identity.
                if (glm::length(value) < 1.0e-6f) Fail(at + ".rot", "is not a rotation");
                curve.rotations.push_back({t, glm::normalize(value)});
                any = true;
            } else if (keys[k].contains("euler")) {
                const auto e = Numbers(keys[k]["euler"], 3, at + ".euler");
                curve.rotations.push_back({t, EulerDegrees(Vector3(e[0], e[1], e[2]))});
                any = true;
            }
            if (keys[k].contains("pos")) {
                const auto p = Numbers(keys[k]["pos"], 3, at + ".pos");
                curve.positions.push_back({t, Vector3(p[0], p[1], p[2])});
                any = true;
            }
            if (!any) Fail(at, "needs \"rot\", \"euler\" or \"pos\"");
        }
    }
    // Keys at 0, 0.5 and 1.2 with no "length" give a length of 1.2. A clip whose only key is at 0
    // has to state its length, or the next check refuses it.
    clip->length = NumberOr(root, "length", lastKey, "file");
    if (!(clip->length > 0.0f)) Fail("length", "must be above 0 (give \"length\" or keys after time 0)");
    // The margin forgives small rounding in the file: a last key at 1.00005 passes with a length
    // of 1.
    if (lastKey > clip->length + 1.0e-4f) Fail("length", "is shorter than the last key");
    const Json& events = ArrayOf(root, "events", "file");
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string where = "events[" + std::to_string(i) + "]";
        ExpectObject(events[i], where);
        AnimationEvent e;
        if (!events[i].contains("time")) Fail(where, "needs a \"time\"");
        e.time = Number(events[i]["time"], where + ".time");
        if (e.time < 0.0f || e.time > clip->length) Fail(where + ".time", "lies outside the clip");
        e.functionName = StringOr(events[i], "function", "", where);
        if (e.functionName.empty()) Fail(where, "needs a \"function\" name");
        // The first of "int", "float" and "string" that is present decides the argument's type.
        // With none of them the argument keeps its default.
        if (events[i].contains("int")) {
            // The JSON library stores 3.0 as floating point, so only a number written like 3
            // passes.
            if (!events[i]["int"].is_number_integer()) Fail(where + ".int", "expected a whole number");
            e.argument.value = events[i]["int"].get<int>();
        } else if (events[i].contains("float")) {
            e.argument.value = Number(events[i]["float"], where + ".float");
        } else if (events[i].contains("string")) {
            e.argument.value = StringOr(events[i], "string", "", where);
        }
        clip->events.push_back(std::move(e));
    }
    // Has to follow the last key and event added. Sampling finds keys by binary search, which can
    // pick wrong ones from a list still in file order.
    clip->SortKeys();
    return clip;
}

AnimatorParameterType ParameterType(const std::string& text, const std::string& where) {
    if (text == "trigger") return AnimatorParameterType::Trigger;
    if (text == "bool") return AnimatorParameterType::Bool;
    if (text == "float") return AnimatorParameterType::Float;
    if (text == "int") return AnimatorParameterType::Int;
    Fail(where, "type '" + text + "' is not trigger, bool, float or int");
    // Not reached, since Fail throws. Fail's declaration does not tell the compiler so, and
    // without this line it may warn about a missing return.
    return AnimatorParameterType::Trigger;
}

AnimatorConditionMode ConditionMode(const std::string& text, const std::string& where) {
    static const std::map<std::string, AnimatorConditionMode> modes = {
        {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual},
    };
    auto it = modes.find(text);
    if (it == modes.end())
        Fail(where, "mode '" + text + "' is not if, ifNot, greater, less, equals or notEqual");
    // An unknown mode has already thrown, so the iterator points at an entry here.
    return it->second;
}

// Fills the parameters, then each layer's states and transitions, and compiles last. folder is
// where the states' clip paths start. One bad entry, including a clip that cannot be loaded, fails
// the whole controller.
std::shared_ptr<AnimatorController> ControllerFromJson(const Json& root, std::string_view source,
                                                       std::string_view folder) {
    ExpectObject(root, "file");
    auto controller = std::make_shared<AnimatorController>();
    controller->name = StringOr(root, "name", std::filesystem::path(source).stem().string(), "file");
    const Json& parameters = ArrayOf(root, "parameters", "file");
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string where = "parameters[" + std::to_string(i) + "]";
        ExpectObject(parameters[i], where);
        const std::string name = StringOr(parameters[i], "name", "", where);
        if (name.empty()) Fail(where, "needs a name");
        if (controller->FindParameter(name) >= 0) Fail(where, "'" + name + "' is named twice");
        AnimatorParameter& p = controller->Parameter(controller->AddParameter(
            name, ParameterType(StringOr(parameters[i], "type", "", where), where + ".type")));
        // The JSON type of "default" picks the field, not the declared parameter type: true sets
        // defaultBool, while 2.6 sets defaultFloat to 2.6 and defaultInt to 3.
        if (auto d = parameters[i].find("default"); d != parameters[i].end()) {
            if (d->is_boolean()) {
                p.defaultBool = d->get<bool>();
            } else {
                p.defaultFloat = Number(*d, where + ".default");
                p.defaultInt = static_cast<int>(std::lround(p.defaultFloat));
            }
        }
    }
    const Json& layers = ArrayOf(root, "layers", "file");
    if (layers.empty()) Fail("layers", "a controller needs at least one layer");
    for (size_t l = 0; l < layers.size(); ++l) {
        const std::string where = "layers[" + std::to_string(l) + "]";
        ExpectObject(layers[l], where);
        AnimatorLayer& layer =
            controller->AddLayer(StringOr(layers[l], "name", "Layer " + std::to_string(l), where));
        layer.defaultWeight = NumberOr(layers[l], "weight", layer.defaultWeight, where);
        const std::string blending = StringOr(layers[l], "blending", "override", where);
        // Checked first because the choice below would take any other word for override.
        if (blending != "override" && blending != "additive")
            Fail(where + ".blending", "is not override or additive");
        layer.blending =
            blending == "additive" ? AnimatorLayerBlending::Additive : AnimatorLayerBlending::Override;
        // Without the key, only the first layer has this on.
        layer.ikPass = BoolOr(layers[l], "ikPass", l == 0, where);
        layer.defaultState = StringOr(layers[l], "defaultState", "", where);
        const Json& mask = ArrayOf(layers[l], "mask", where);
        for (size_t m = 0; m < mask.size(); ++m) {
            if (!mask[m].is_string()) Fail(where + ".mask", "expected bone names");
            layer.mask.push_back(mask[m].get<std::string>());
        }
        const Json& states = ArrayOf(layers[l], "states", where);
        if (states.empty()) Fail(where, "has no states");
        for (size_t s = 0; s < states.size(); ++s) {
            const std::string at = where + ".states[" + std::to_string(s) + "]";
            ExpectObject(states[s], at);
            const std::string name = StringOr(states[s], "name", "", at);
            if (name.empty()) Fail(at, "needs a name");
            // Names must be unique within their own layer only; two layers may each have an
            // "Idle".
            if (layer.FindState(name) >= 0) Fail(at, "'" + name + "' is named twice");
            // Stays null for a state that names no clip, which is allowed.
            std::shared_ptr<AnimationClip> clip;
            const std::string clipPath = StringOr(states[s], "clip", "", at);
            if (!clipPath.empty()) {
                std::string problem;
                // An absolute clip path replaces folder altogether, as the / of std::filesystem
                // does.
                const std::filesystem::path full = std::filesystem::path(folder) / clipPath;
                clip = AnimationLoader::LoadClip(full.string(), &problem);
                // LoadClip has already logged its own message. This one adds the state's place in
                // the controller file, so one broken clip shows up in the log at least twice.
                if (!clip) Fail(at + ".clip", problem);
            }
            AnimatorState& state = layer.AddState(name, clip);
            state.speed = NumberOr(states[s], "speed", 1.0f, at);
            // Assigned only when the key is there, so a missing one leaves the value the state
            // already has. The false passed here is never used.
            if (states[s].contains("loop")) state.loop = BoolOr(states[s], "loop", false, at);
            state.speedParameter = StringOr(states[s], "speedParameter", "", at);
            state.emptyLength = NumberOr(states[s], "length", 1.0f, at);
            if (!(state.emptyLength > 0.0f)) Fail(at + ".length", "must be above 0");
            const Json& hooks = ArrayOf(states[s], "hooks", at);
            for (size_t h = 0; h < hooks.size(); ++h) {
                if (!hooks[h].is_string()) Fail(at + ".hooks", "expected hook names");
                // The factory is what gets stored, so no hook object is made by this loop. An
                // unknown name fails the load, which means hooks must be registered before a
                // controller that uses them is read.
                StateHook::Factory make = StateHook::Find(hooks[h].get<std::string>());
                if (!make)
                    Fail(at + ".hooks",
                         "no state hook is registered as '" + hooks[h].get<std::string>() + "'");
                state.hooks.push_back(std::move(make));
            }
        }
        const Json& transitions = ArrayOf(layers[l], "transitions", where);
        for (size_t t = 0; t < transitions.size(); ++t) {
            const std::string at = where + ".transitions[" + std::to_string(t) + "]";
            ExpectObject(transitions[t], at);
            AnimatorTransition& tr = layer.AddTransition(StringOr(transitions[t], "from", "Any", at),
                                                         StringOr(transitions[t], "to", "", at));
            tr.hasExitTime = BoolOr(transitions[t], "hasExitTime", false, at);
            // A missing "exitTime" or "duration" keeps the value the new transition already has,
            // while a missing "offset" is set to 0.
            tr.exitTime = NumberOr(transitions[t], "exitTime", tr.exitTime, at);
            tr.duration = NumberOr(transitions[t], "duration", tr.duration, at);
            tr.offset = NumberOr(transitions[t], "offset", 0.0f, at);
            tr.canTransitionToSelf = BoolOr(transitions[t], "canTransitionToSelf", false, at);
            const Json& conditions = ArrayOf(transitions[t], "conditions", at);
            for (size_t c = 0; c < conditions.size(); ++c) {
                const std::string cat = at + ".conditions[" + std::to_string(c) + "]";
                ExpectObject(conditions[c], cat);
                // A condition that gives only a parameter is read as mode "if" with threshold 0.
                tr.When(StringOr(conditions[c], "parameter", "", cat),
                        ConditionMode(StringOr(conditions[c], "mode", "if", cat), cat + ".mode"),
                        NumberOr(conditions[c], "threshold", 0.0f, cat));
            }
        }
    }
    // Runs once all layers are filled. Unlike Fail, which stops at the first problem, it returns a
    // list, and the loop below joins it as "a; b" so that one report names them all.
    const std::vector<std::string> problems = controller->Compile();
    if (!problems.empty()) {
        std::string all;
        for (const std::string& problem : problems) all += (all.empty() ? "" : "; ") + problem;
        // Thrown rather than reported here, because ParseGuarded adds the kind and source to the
        // message.
        throw BadData(all);
    }
    return controller;
}

// A builder has to throw BadData or a JSON exception for its failure to become a null result here.
// The return type is taken from parse itself, so success and failure give the same kind of
// shared_ptr.
template <class Parse>
auto ParseGuarded(std::string_view kind, std::string_view text, std::string_view source, std::string* error,
                  Parse&& parse) -> decltype(parse(Json())) {
    using Result = typename decltype(parse(Json()))::element_type;
    try {
        // Malformed text throws a JSON exception here, before parse is called.
        const Json root = Json::parse(text.begin(), text.end());
        return parse(root);
    } catch (const BadData& e) {
        return Report<Result>(kind, source, e.what(), error);
    } catch (const Json::exception& e) {
        return Report<Result>(kind, source, e.what(), error);
    }
}

// A local static is made once, on first use, even with several threads, so the lock is ready
// whatever order the program's globals start in.
std::mutex& CacheLock() {
    static std::mutex lock;
    return lock;
}
// Clips stay once read: their files are small and few, while the animators that play them are
// built again for every kick (re-reading them was a twelfth of a headless match).
std::map<std::string, std::shared_ptr<AnimationClip>>& ClipCache() {
    // Keyed by the path that ResolvePath returns. Hold CacheLock for every lookup or change.
    static std::map<std::string, std::shared_ptr<AnimationClip>> cache;
    return cache;
}
}  // namespace

// Folds "." and ".." by text alone, without looking at the disk, so "walk/../run.json" and
// "run.json" share one cache key. Links are not followed: two links to one file count as two
// clips.
std::string AnimationLoader::ResolvePath(std::string_view path) {
    const std::filesystem::path p(path);
    if (p.is_absolute()) return p.lexically_normal().string();
    return (std::filesystem::path(AssetPath::Resolve("animations")) / p).lexically_normal().string();
}

// Leaves the cache alone, so parsing the same text twice gives two separate clips. source also
// supplies the clip's name when the text has none.
std::shared_ptr<AnimationClip> AnimationLoader::ParseClip(std::string_view text, std::string_view source,
                                                          std::string* error) {
    return ParseGuarded("animation clip", text, source, error,
                        [&](const Json& root) { return ClipFromJson(root, source); });
}

std::shared_ptr<AnimatorController> AnimationLoader::ParseController(std::string_view text,
                                                                     std::string_view source,
                                                                     std::string_view folder,
                                                                     std::string* error) {
    // The lambda borrows source and folder by reference, which holds because ParseGuarded calls it
    // before returning.
    return ParseGuarded("animator controller", text, source, error,
                        [&](const Json& root) { return ControllerFromJson(root, source, folder); });
}

// Callers with the same path normally share one clip object, so a change made through one pointer
// shows for the others. A failure is not cached, so a later call tries the file again. When the
// clip is already cached, *error is left as it was.
std::shared_ptr<AnimationClip> AnimationLoader::LoadClip(std::string_view path, std::string* error) {
    const std::string full = ResolvePath(path);
    {
        // The lock covers the lookup but not the read and parse, so a slow file does not hold up
        // other threads. Two threads that miss together both read the file, and the last to finish
        // leaves its clip in the cache.
        std::lock_guard<std::mutex> guard(CacheLock());
        const auto cached = ClipCache().find(full);
        if (cached != ClipCache().end()) return cached->second;
    }
    std::string text;
    std::string why;
    if (!DataFile::Read(full, text, why))
        return Report<AnimationClip>("animation clip", full, "cannot read the file (" + why + ")", error);
    auto clip = ParseClip(text, full, error);
    // On null, ParseClip has already logged the problem and filled error, so there is nothing left
    // to report.
    if (clip) {
        std::lock_guard<std::mutex> guard(CacheLock());
        ClipCache()[full] = clip;
    }
    return clip;
}

// Reads the file on each call and returns a new controller, though the clips inside it come from
// the shared cache.
std::shared_ptr<AnimatorController> AnimationLoader::LoadController(std::string_view path,
                                                                    std::string* error) {
    const std::string full = ResolvePath(path);
    std::string text;
    std::string why;
    if (!DataFile::Read(full, text, why)) {
        return Report<AnimatorController>("animator controller", full, "cannot read the file (" + why + ")",
                                          error);
    }
    // Clip paths in the controller start from its own folder, so a controller and its clips can be
    // moved together.
    return ParseController(text, full, std::filesystem::path(full).parent_path().string(), error);
}

std::shared_ptr<AnimatorOverrideController> AnimationLoader::LoadOverrideController(std::string_view path,
                                                                                    std::string* error) {
    constexpr std::string_view kKind = "animator override controller";
    const std::string full = ResolvePath(path);
    std::string text;
    std::string why;
    if (!DataFile::Read(full, text, why))
        return Report<AnimatorOverrideController>(kKind, full, "cannot read the file (" + why + ")", error);
    // The base controller and the clips are both looked up from the folder of this file.
    const std::filesystem::path folder = std::filesystem::path(full).parent_path();
    return ParseGuarded(kKind, text, full, error, [&](const Json& root) {
        ExpectObject(root, "file");
        auto result = std::make_shared<AnimatorOverrideController>();
        const std::string basePath = StringOr(root, "base", "", "file");
        if (basePath.empty()) Fail("base", "names no controller");
        std::string problem;
        result->baseController = LoadController((folder / basePath).string(), &problem);
        // The nested load signals bad content with null, not an exception. Fail turns that back
        // into one, so this file's own report includes the base's message.
        if (!result->baseController) Fail("base", problem);
        // "overrides" may be left out; the result then has just its base controller.
        auto overrides = root.find("overrides");
        if (overrides != root.end()) {
            ExpectObject(*overrides, "overrides");
            for (auto it = overrides->begin(); it != overrides->end(); ++it) {
                if (!it.value().is_string()) Fail("overrides." + it.key(), "expected a clip file");
                auto clip = LoadClip((folder / it.value().get<std::string>()).string(), &problem);
                // One bad clip fails the whole file, and the overrides set so far are dropped with
                // the unfinished result.
                if (!clip) Fail("overrides." + it.key(), problem);
                result->SetOverride(it.key(), clip);
            }
        }
        return result;
    });
}

}  // namespace engine
