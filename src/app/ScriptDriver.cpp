/*
 * Loads a text script with one command per line and runs it against the engine, giving control
 * back to the caller whenever a command asks for frames. The constructor fills the command table,
 * and load() checks each line against it, so extra commands have to be added before the script is
 * loaded. runUntilFrames() then works through the lines from next_, which keeps the place between
 * calls. A handler that returns false ends the script through fail(), which adds the file name and
 * line number to its message.
 */
#include "app/ScriptDriver.h"

#include "app/ScriptPath.h"
#include "app/InputScriptCommands.h"
#include "app/PlayerScriptCommands.h"
#include "app/SoundScriptCommands.h"
#include "app/UIScriptCommands.h"
#include "engine/input/InputRouter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsService.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <optional>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace gw {

namespace {

// Takes the whole text or nothing: "12x" leaves a character over, and "2147483648" does not fit an
// int. A leading '+' or space is refused as well.
bool parseInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// strtof needs text that ends in a zero byte, which a string_view does not promise, hence the
// copy. "inf", "nan" and overflowing numbers such as 1e39 are refused.
bool parseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    std::string tmp(s);
    char* end = nullptr;
    out = std::strtof(tmp.c_str(), &end);
    return end == tmp.c_str() + tmp.size() && std::isfinite(out);
}

bool parseVector(std::string_view s, glm::vec3& out) {
    float v[3];
    for (int i = 0; i < 3; ++i) {
        std::size_t comma = s.find(',');
        // The first two numbers must be followed by a comma and the third must not. "1,2" fails at
        // the second number, and "1,2,3,4" fails at the third.
        if ((i < 2) != (comma != std::string_view::npos)) return false;
        if (!parseFloat(s.substr(0, comma), v[i])) return false;
        s = comma == std::string_view::npos ? std::string_view{} : s.substr(comma + 1);
    }
    out = {v[0], v[1], v[2]};
    return true;
}

// Turns one word of the script into a Value of the kind a method parameter wants. Cases that break
// out of the switch share the message at the end; an object that is not found returns early to
// keep the resolver's own message.
bool parseArg(const std::string& word, ValueKind kind, Value& out, std::string& error) {
    switch (kind) {
    case ValueKind::Int: {
        int i;
        if (!parseInt(word, i)) break;
        out = Value(i);
        return true;
    }
    case ValueKind::Float: {
        float f;
        if (!parseFloat(word, f)) break;
        out = Value(f);
        return true;
    }
    case ValueKind::Bool:
        if (word != "true" && word != "false") break;
        out = Value(word == "true");
        return true;
    case ValueKind::Text: out = Value(word); return true;
    case ValueKind::Vector: {
        glm::vec3 v;
        if (!parseVector(word, v)) break;
        out = Value(v);
        return true;
    }
    case ValueKind::Object: {
        GameObject* g = resolveScriptPath(word, error);
        if (!g) return false;
        out = Value(Ref<Object>(g));
        return true;
    }
    case ValueKind::None: break;
    }
    error = "'" + word + "' is not " + (kind == ValueKind::Vector ? std::string("an x,y,z vector") : std::string("a ") + valueKindName(kind));
    return false;
}

// The component of `go` whose type is `typeName` (or derives from it).
Component* componentOfType(GameObject& go, const TypeInfo& type) { return go.GetComponent(type); }

// Writes fields for reading by people: a referenced object is shown by its name, after
// `prefix` ("@" in print, nothing in expectations). Nothing is resolved.
class NameContext final : public FieldContext {
public:
    explicit NameContext(std::string prefix) : prefix_(std::move(prefix)) {}
    GameObject* resolveObject(std::string_view, std::string&) override { return nullptr; }
    bool resolveTemplate(std::string_view, TemplateRef&, std::string&) override { return false; }
    // A null object gives an empty string without the prefix.
    std::string pathOf(const GameObject* o) override { return o ? prefix_ + o->name() : ""; }

private:
    std::string prefix_;
};

// Builds one line of JSON for an object with its components and their fields. Children are listed
// by name only, so the output does not grow with the tree below the object.
std::string describeObject(GameObject& g) {
    nlohmann::json j;
    j["name"] = g.name();
    j["active"] = g.activeSelf();
    j["activeInHierarchy"] = g.activeInHierarchy();
    j["tag"] = g.tag();
    j["layer"] = g.layer();
    glm::vec3 p = g.transform().position();
    j["position"] = {p.x, p.y, p.z};
    j["components"] = nlohmann::json::array();
    NameContext ctx("@");
    for (const auto& c : g.components()) {
        nlohmann::json cj;
        cj["type"] = c->type().name;
        // Goes from the component's own type up through its bases. The first value written for a
        // name stays, so a derived field hides a base field of the same name, and no field can
        // replace the "type" entry set above.
        for (const TypeInfo* t = &c->type(); t; t = t->base)
            for (const FieldInfo& f : t->fields)
                if (!cj.contains(f.name)) f.write(c.get(), cj[f.name], ctx);
        j["components"].push_back(std::move(cj));
    }
    j["children"] = nlohmann::json::array();
    for (std::size_t i = 0; i < g.childCount(); ++i) j["children"].push_back(g.child(i)->name());
    return j.dump();
}

// Compares a field's JSON value with the script's expected text.
bool fieldMatches(const nlohmann::json& actual, const std::string& expected) {
    if (actual.is_string()) return actual.get<std::string>() == expected;
    // The last test is needed because any word other than "true" makes the first comparison false:
    // without it, "yes" would match a field that is false.
    if (actual.is_boolean()) return (expected == "true") == actual.get<bool>() && (expected == "true" || expected == "false");
    // Must come before is_number(), which is true for integers too. Integers are compared exactly,
    // so the text "3.0" does not match 3.
    if (actual.is_number_integer()) {
        int i;
        return parseInt(expected, i) && i == actual.get<long long>();
    }
    if (actual.is_number()) {
        float f;
        // The tolerance absorbs rounding between text, float and double: 0.50005 matches 0.5,
        // while 0.5002 does not.
        return parseFloat(expected, f) && std::abs(f - actual.get<double>()) <= 1e-4;
    }
    // Arrays, objects and null are compared as JSON, so spacing does not matter. With exceptions
    // turned off, text that is not JSON gives a discarded value and so a plain mismatch.
    nlohmann::json parsed = nlohmann::json::parse(expected, nullptr, false);
    return !parsed.is_discarded() && parsed == actual;
}

// Searches the stored entries themselves, so that a key which is not stored fails with its own
// message instead of being compared with some default.
bool expectPref(const std::string& key, const std::string& expected, std::string& e) {
    const PrefsStore& store = Engine::current().service<PrefsService>().store();
    std::optional<PrefEntry> entry;
    for (const PrefEntry& p : store.entries())
        if (p.key == key) entry = p;
    if (!entry) {
        e = "expected pref \"" + key + "\" == " + expected + ", but it is not stored";
        return false;
    }
    // The stored kind decides how the text is read: an int 5 does not match "5.0", but a float 5
    // matches both "5" and "5.0".
    if (entry->kind == PrefKind::Int) {
        int i;
        if (parseInt(expected, i) && i == entry->intValue) return true;
        e = "expected pref \"" + key + "\" == " + expected + ", got " + std::to_string(entry->intValue);
        return false;
    }
    float f;
    if (parseFloat(expected, f) && std::abs(entry->floatValue - f) <= 1e-4f) return true;
    e = "expected pref \"" + key + "\" == " + expected + ", got " + fmt::format("{}", entry->floatValue) + " (float)";
    return false;
}

}  // namespace

// The built-in commands go in first. As addCommand() replaces an entry of the same name, a later
// group that reuses a built-in name takes it over.
ScriptDriver::ScriptDriver(Engine& engine) : engine_(engine) {
    output = [](const std::string& s) { std::cout << s << '\n' << std::flush; };
    addBuiltins();
    addUIScriptCommands(*this);
    addInputScriptCommands(*this);
    addPlayerScriptCommands(*this);
    addSoundScriptCommands(*this);
}

// Splits a line into words at spaces and tabs. Quotes may open in the middle of a word and only
// switch off the splitting: "/FPS Player".health becomes the single word /FPS Player.health.
bool ScriptDriver::tokenize(std::string_view line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    std::string cur;
    bool inWord = false, inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuotes) {
            // Only an escaped quote and an escaped backslash are special; before any other
            // character the backslash is kept as text.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                cur += line[++i];
            } else if (c == '"') {
                inQuotes = false;
            } else {
                cur += c;
            }
            continue;
        }
        // Reached only outside quotes, so a quoted '#' is ordinary text. Elsewhere it ends the
        // line even right after a word: `frames 5#x` gives "frames" and "5", the latter added
        // after the loop.
        if (c == '#') break;
        if (c == '"') {
            inQuotes = true;
            // Set at the quote and not at the first character, so that "" counts as an empty word.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) out.push_back(std::move(cur));
            cur.clear();
            inWord = false;
        } else {
            cur += c;
            inWord = true;
        }
    }
    if (inQuotes) {
        error = "a quote is not closed";
        return false;
    }
    if (inWord) out.push_back(std::move(cur));
    return true;
}

bool ScriptDriver::loadFile(const std::string& path) {
    // Binary mode leaves the '\r' of Windows line ends in the text; tokenize() treats it as a
    // space.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fileName_ = path;
        failure_ = path + ": cannot open the script";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return load(path, ss.str());
}

// Checks the words, command name and argument count of each line before anything runs, so a
// misspelt command on the last line stops the script at the start. What the arguments mean is
// tested only when the command runs.
bool ScriptDriver::load(const std::string& fileName, const std::string& text) {
    fileName_ = fileName;
    lines_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so the numbers in messages agree with the file.
        ++number;
        Line line{number, {}};
        std::string error;
        if (!tokenize(raw, line.words, error)) return fail(line, error);
        if (line.words.empty()) continue;
        auto it = commands_.find(line.words[0]);
        if (it == commands_.end()) return fail(line, "unknown command '" + line.words[0] + "'");
        const std::size_t args = line.words.size() - 1;
        if (args < it->second.minArgs || args > it->second.maxArgs)
            return fail(line, "'" + line.words[0] + "' takes " +
                                  (it->second.minArgs == it->second.maxArgs
                                       ? std::to_string(it->second.minArgs)
                                       : std::to_string(it->second.minArgs) + " to " + std::to_string(it->second.maxArgs)) +
                                  " argument(s), got " + std::to_string(args));
        lines_.push_back(std::move(line));
    }
    return true;
}

// Moving next_ past the last stored line means a further runUntilFrames() runs nothing. It returns
// false so that callers can fail and return in one statement.
bool ScriptDriver::fail(const Line& line, const std::string& what) {
    failure_ = fileName_ + ":" + std::to_string(line.number) + ": " + what;
    next_ = lines_.size();
    return false;
}

// Runs commands until one asks for frames. True with a positive count means run that many frames
// and call again; true with 0 means the script is at its end; false means a command failed and
// failure_ says why.
bool ScriptDriver::runUntilFrames(int64_t& framesToRun) {
    framesToRun = 0;
    while (next_ < lines_.size()) {
        // next_ moves on before the handler runs, so the next call resumes after this line. `line`
        // refers into lines_ and is used again on failure, so a handler must not load another
        // script into this driver.
        const Line& line = lines_[next_++];
        // The lookup is not tested because load() has refused unknown names.
        const Command& cmd = commands_.find(line.words[0])->second;
        std::vector<std::string> args(line.words.begin() + 1, line.words.end());
        std::string error;
        // Cleared for each command, so a request for frames or for a step length holds only for
        // the command that made it. Commands that ask for none, `frames 0` included, run on within
        // the same call.
        pendingFrames_ = 0;
        stepNs_ = 0;
        if (!cmd.handler(*this, args, error)) return fail(line, error);
        if (pendingFrames_ > 0) {
            framesToRun = pendingFrames_;
            return true;
        }
    }
    return true;
}

// A name that is already in the table gets the new handler and limits.
void ScriptDriver::addCommand(std::string name, std::size_t minArgs, std::size_t maxArgs, Handler handler) {
    commands_[std::move(name)] = Command{minArgs, maxArgs, std::move(handler)};
}

void ScriptDriver::addBuiltins() {
    addCommand("frames", 1, 1, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        int n;
        if (!parseInt(a[0], n) || n < 0) {
            e = "frames: expected a whole number of frames, got '" + a[0] + "'";
            return false;
        }
        d.requestFrames(n);
        return true;
    });
    addCommand("wait", 1, 1, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        float s;
        if (!parseFloat(a[0], s) || s < 0) {
            e = "wait: expected seconds, got '" + a[0] + "'";
            return false;
        }
        // Counts 60 frames to the second and rounds up: 0.5 s is 30 frames and 0.51 s is 31. The
        // small subtraction keeps float error from adding a frame: 0.1 is stored slightly too
        // large and gives 6.00000009, which would round up to 7 instead of 6.
        d.requestFrames(static_cast<int64_t>(std::ceil(static_cast<double>(s) * 60.0 - 1e-6)));
        return true;
    });
    // call PATH TYPE.METHOD [ARGS...]: up to 62 arguments pass the check at load. The number the
    // method really takes is known only once the object and its component are found.
    addCommand("call", 2, 64, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) {
        GameObject* go = resolveScriptPath(a[0], e);
        if (!go) return false;
        const std::string& target = a[1];
        std::size_t dot = target.find('.');
        if (dot == std::string::npos) {
            e = "call: expected TYPE.METHOD, got '" + target + "'";
            return false;
        }
        std::string typeName = target.substr(0, dot), method = target.substr(dot + 1);
        const TypeInfo* type = Engine::current().classes().find(typeName);
        if (!type) {
            e = "unknown type '" + typeName + "'";
            return false;
        }
        Component* c = componentOfType(*go, *type);
        if (!c) {
            e = "'" + a[0] + "' has no " + typeName;
            return false;
        }
        // Looked up on the component's actual type, so when TYPE names a base class, a method of
        // the derived type can be called as well.
        const MethodInfo* m = c->type().findMethod(method);
        if (!m) {
            e = typeName + " has no method '" + method + "'";
            return false;
        }
        // This test also keeps a[i + 2] in range in the loop below.
        if (a.size() - 2 != m->params.size()) {
            e = m->signature() + " takes " + std::to_string(m->params.size()) + " argument(s), got " + std::to_string(a.size() - 2);
            return false;
        }
        std::vector<Value> args;
        for (std::size_t i = 0; i < m->params.size(); ++i) {
            Value v;
            if (!parseArg(a[i + 2], m->params[i], v, e)) {
                // parseArg() has left the cause in `e`; the signature and the argument's position,
                // counted from 1, are put in front of it.
                e = m->signature() + ": argument " + std::to_string(i + 1) + ": " + e;
                return false;
            }
            args.push_back(std::move(v));
        }
        if (!m->call(*c, args, e)) return false;
        return true;
    });
    addCommand("load", 1, 1, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        SceneManager& sm = d.engine().scenes();
        std::string name = a[0];
        int index;
        // A word that is a whole number is taken as a build index, so a scene whose name is a
        // number cannot be loaded by that name.
        if (parseInt(name, index)) {
            name = sm.nameOf(index);
            if (name.empty()) {
                e = "no scene has build index " + a[0];
                return false;
            }
        }
        return sm.loadNow(name, &e);
    });
    addCommand("pref", 4, 4, [](ScriptDriver&, const std::vector<std::string>& a, std::string& e) {
        if (a[0] != "set") {
            e = "expected 'pref set KEY int|float VALUE'";
            return false;
        }
        if (a[2] == "int") {
            int i;
            if (!parseInt(a[3], i)) { e = "pref set: '" + a[3] + "' is not a 32-bit integer"; return false; }
            Prefs::SetInt(a[1], i);
        } else if (a[2] == "float") {
            float f;
            if (!parseFloat(a[3], f)) { e = "pref set: '" + a[3] + "' is not a finite number"; return false; }
            Prefs::SetFloat(a[1], f);
        } else {
            e = "pref set: the kind is int or float, got '" + a[2] + "'";
            return false;
        }
        return true;
    });
    addCommand("print", 1, 1, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        GameObject* go = resolveScriptPath(a[0], e);
        if (!go) return false;
        // The path is repeated as the script wrote it, so the lines of several prints can be told
        // apart.
        d.output(a[0] + " " + describeObject(*go));
        return true;
    });
    // The first word picks the form. "scene", "active", "inactive", "mouse" and "pref" are
    // reserved; anything else is read as PATH.field. The limits of 2 to 4 cover all the forms, so
    // each one checks its own count.
    addCommand("expect", 2, 4, [](ScriptDriver& d, const std::vector<std::string>& a, std::string& e) {
        if (a[0] == "scene") {
            Scene* s = d.engine().scenes().activeScene();
            std::string actual = s ? s->name() : "(none)";
            if (a.size() != 2) { e = "expect scene NAME"; return false; }
            if (actual != a[1]) { e = "expected scene " + a[1] + ", the active scene is " + actual; return false; }
            return true;
        }
        if (a[0] == "active" || a[0] == "inactive") {
            if (a.size() != 2) { e = "expect " + a[0] + " PATH"; return false; }
            std::string why;
            // The resolver's message goes to `why` and not to `e`, because a missing object is not
            // yet a failure when "inactive" is expected.
            GameObject* go = resolveScriptPath(a[1], why);
            bool active = go && go->activeInHierarchy();
            if (a[0] == "active" && !active) { e = "expected " + a[1] + " to be active: " + (go ? "it is inactive" : why); return false; }
            if (a[0] == "inactive" && go && active) { e = "expected " + a[1] + " to be inactive"; return false; }
            // A missing object counts as inactive unless its path starts with '/': when nothing is
            // found, `expect inactive Boss` passes and `expect inactive /Boss` fails.
            if (a[0] == "inactive" && !go && a[1][0] == '/') { e = why; return false; }
            return true;
        }
        if (a[0] == "mouse") {
            if (a.size() != 2 || (a[1] != "captured" && a[1] != "free")) { e = "expect mouse captured|free"; return false; }
            const bool captured = d.engine().service<InputRouter>().mouseCaptured();
            if (captured != (a[1] == "captured")) { e = std::string("expected the mouse ") + a[1] + ", it is " + (captured ? "captured" : "free"); return false; }
            return true;
        }
        if (a[0] == "pref") {
            if (a.size() != 4 || a[2] != "==") { e = "expect pref KEY == VALUE"; return false; }
            return expectPref(a[1], a[3], e);
        }
        // expect PATH.field == VALUE  (or PATH.Type.field)
        if (a.size() != 3 || a[1] != "==") {
            e = "expected 'expect PATH.field == VALUE', 'expect pref KEY == VALUE', 'expect scene NAME', 'expect mouse captured|free', 'expect active PATH' or 'expect inactive PATH'";
            return false;
        }
        const std::string& lhs = a[0];
        // Splits at the last dot, so dots in object names stay in the path. A dot in first place
        // would leave the path empty.
        std::size_t dot = lhs.rfind('.');
        if (dot == std::string::npos || dot == 0) { e = "expected PATH.field, got '" + lhs + "'"; return false; }
        std::string path = lhs.substr(0, dot), field = lhs.substr(dot + 1), typeName;
        // Everything before the field is tried as a path first, and only if that fails is its last
        // part read as a type. "/Player.Health.current" looks for an object "/Player.Health", then
        // for the type Health on "/Player".
        GameObject* go = resolveScriptPath(path, e);
        if (!go) {
            // PATH.Type.field
            std::size_t dot2 = path.rfind('.');
            if (dot2 == std::string::npos) return false;
            typeName = path.substr(dot2 + 1);
            path = path.substr(0, dot2);
            // Drops the message of the first try, so that a second failure reports the shorter
            // path.
            e.clear();
            go = resolveScriptPath(path, e);
            if (!go) return false;
        }
        // The first component that has the field decides, even if a later one would match; naming
        // the type picks another. The type name must be the component's own, since a base type is
        // not accepted here.
        for (const auto& c : go->components()) {
            if (!typeName.empty() && c->type().name != typeName) continue;
            const FieldInfo* f = c->type().findField(field);
            if (!f) continue;
            // With no prefix, a field that refers to an object is compared with the object's bare
            // name.
            NameContext ctx("");
            nlohmann::json actual;
            f->write(c.get(), actual, ctx);
            if (fieldMatches(actual, a[2])) return true;
            e = "expected " + lhs + " == \"" + a[2] + "\", got " + (actual.is_string() ? "\"" + actual.get<std::string>() + "\"" : actual.dump());
            return false;
        }
        e = "'" + path + "' has no component with a field '" + field + "'";
        return false;
    });
}

} // namespace gw
