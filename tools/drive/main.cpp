// marblewick-drive: plays the game from requests on standard input. See docs/scripted-player.md.
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/HostBridge.h"
#include "app/Keys.h"
#include "engine/scene/Label.h"
#include "engine/sdl/Window.h"
#include "harness/Harness.h"
#include "shell/Screen.h"

using namespace engine;

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// As a runtime_error it becomes an error reply in serve(). Thrown while the options are parsed, it
// reaches main() and ends the program.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words of one request.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    template <class T>
    T next(const std::string& what) {
        std::string word;
        stream_ >> word;
        std::istringstream parser(word);
        T value{};
        if (!(parser >> value) || !parser.eof()) throw BadRequest("expected " + what);
        return value;
    }
    template <class T>
    T last(const std::string& what) {
        T value = next<T>(what);
        end();
        return value;
    }
    // A request that names no finger means finger 0.
    int finger() { return atEnd() ? 0 : last<int>("a finger number"); }
    // Takes the remainder of the line as it stands, so a file name may contain spaces. Checking
    // for the end has already skipped the blanks in front.
    std::string rest(const std::string& what) {
        std::string text;
        if (atEnd() || !std::getline(stream_, text)) throw BadRequest("expected " + what);
        return text;
    }
    void end() {
        if (!atEnd()) throw BadRequest("too many words");
    }

private:
    // Skips blanks first, so trailing spaces do not count as another word.
    bool atEnd() { return (stream_ >> std::ws).eof(); }

    std::istringstream stream_;
};

Json describe(const Event& event) {
    Json json{{"frame", event.frame}};
    switch (event.kind) {
        case Event::Kind::Sound:
        case Event::Kind::LoopedSound:
            json["sound"] = event.name;
            json["loop"] = event.kind == Event::Kind::LoopedSound;
            break;
        case Event::Kind::Music: json["music"] = event.name; break;
        case Event::Kind::StopEffects: json["stop"] = "effects"; break;
        case Event::Kind::HostCall: json["host"] = event.name; break;
        case Event::Kind::Url: json["url"] = event.name; break;
    }
    return json;
}

// Flattens the tree into one array, parents before their children. Each entry names its parent by
// index, and the root has -1.
void listNodes(const Node& node, int parent, Json& nodes) {
    Json json{{"parent", parent}};
    if (dynamic_cast<const Screen*>(&node)) json["class"] = classNameOf(typeid(node));
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) json["picture"] = sprite->picture();
    if (const auto* label = dynamic_cast<const Label*>(&node)) json["text"] = label->text();
    // A position is relative to the parent, so the parent's transform takes it to the screen. The
    // root has no parent and is used as it is.
    const Vec2 at = node.parent() ? node.parent()->toScreen().apply(node.position()) : node.position();
    const Rect box = node.toScreen().bounds(Rect::of(node.size()));
    json.update({{"name", node.name()},
                 {"tag", node.tag()},
                 {"z", node.z()},
                 {"opacity", node.opacity()},
                 {"visible", node.isShown()},
                 {"pos", {node.position().x, node.position().y}},
                 {"at", {at.x, at.y}},
                 {"box", {box.left, box.bottom, box.right, box.top}}});

    // The index is taken before the entry is added, so it is this node's own. If the root has a
    // child with one child of its own and then a second child, they get 1, 2 and 3, and the last
    // has parent 0.
    const int index = static_cast<int>(nodes.size());
    nodes.push_back(std::move(json));
    for (const auto& child : node.children()) listNodes(*child, index, nodes);
}

Json tree() {
    Json nodes = Json::array();
    listNodes(*director().runningScene(), -1, nodes);
    const Node& screen = Harness::screen();
    return {{"scene", classNameOf(typeid(screen))}, {"input", dispatcher().isDelivering()}, {"nodes", nodes}};
}

Json takeEvents(Recorder& recorder) {
    Json events = Json::array();
    // Swaps in an empty list, so each event is reported once and the next request gets only what
    // has happened since.
    for (const Event& event : std::exchange(recorder.events, {})) events.push_back(describe(event));
    return {{"events", events}};
}

void touch(Harness& harness, TouchPhase phase, Words& words) {
    // The braces fix the order of reading, X before Y; ordinary function arguments would leave it
    // open.
    const Vec2 point{words.next<float>("X"), words.next<float>("Y")};
    // The finger is parsed before the call is made, so a request with a bad ending touches
    // nothing.
    harness.touch(phase, point, words.finger());
}

// The requests that have nothing to say.
void obey(Harness& harness, const std::string& verb, Words& words) {
    if (verb == "down") return touch(harness, TouchPhase::Began, words);
    if (verb == "move") return touch(harness, TouchPhase::Moved, words);
    if (verb == "up") return touch(harness, TouchPhase::Ended, words);
    if (verb == "cancel") return harness.touch(TouchPhase::Cancelled, {}, words.finger());
    if (verb == "shot") return harness.shot(words.rest("a file"));
    if (verb == "step") {
        const int frames = words.last<int>("a number of frames");
        // Zero is allowed and asks for no frames.
        if (frames < 0) throw BadRequest("time does not run backwards");
        return harness.step(frames);
    }
    if (verb == "open") {
        const auto name = words.last<std::string>("a class");
        if (!Harness::open(name)) throw BadRequest("no screen is called " + name);
        return;
    }
    if (verb == "set") {
        const auto key = words.next<std::string>("a key");
        // The value is parsed before save() runs, so a malformed request changes nothing.
        return save(key, words.last<int>("an integer"));
    }
    // Checked before the end of the line, so that an unknown verb is reported as such even with
    // words after it.
    if (verb != "back" && verb != "reward") throw BadRequest("unknown request: " + verb);
    words.end();
    verb == "back" ? harness.application().releaseBackKey() : AfterWatchAdsReward2();
}

// Requests that return something are answered here and the rest go to obey(), whose success is an
// empty object.
Json answer(Harness& harness, Words words) {
    const auto verb = words.next<std::string>("a request");
    if (verb == "get") {
        const auto value = store().find(words.last<std::string>("a key"));
        // A key that was never saved gives null, which keeps it apart from a saved 0.
        return {{"value", value ? Json(*value) : Json()}};
    }
    if (verb == "tree" || verb == "events") {
        words.end();
        return verb == "tree" ? tree() : takeEvents(harness.recorder());
    }
    obey(harness, verb, words);
    return Json::object();
}

HarnessOptions parseOptions(std::span<char*> arguments) {
    const std::string usage = "usage: marblewick-drive [--data-dir DIR] [--seed N] [--resources DIR] [--max-texture N]";
    // Every flag takes a value, so an odd count means that one is missing. It also keeps the i + 1
    // below within the arguments.
    if (arguments.size() % 2 != 0) throw BadRequest(usage);
    HarnessOptions options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string flag = arguments[i];
        const std::string value = arguments[i + 1];
        if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--resources") {
            options.resources = value;
        } else if (flag == "--seed") {
            // Read as a wider type and then reduced to 32 bits, so -1 is accepted and becomes
            // 4294967295.
            options.seed = static_cast<std::uint32_t>(Words(value).last<long long>("a number after --seed"));
        } else if (flag == "--max-texture") {
            options.maxTexture = Words(value).last<int>("a number after --max-texture");
            if (*options.maxTexture < sdl::smallestTextureLimit) {
                throw BadRequest("--max-texture must be at least " + std::to_string(sdl::smallestTextureLimit));
            }
        } else {
            throw BadRequest(usage);
        }
    }
    return options;
}

// Each line gets exactly one line in reply, even an empty or malformed one, so a caller can pair
// them by order. Only an exception that is not answered here ends the exchange early.
void serve(Harness& harness) {
    for (std::string line; std::getline(std::cin, line);) {
        Json reply;
        try {
            reply = answer(harness, Words(line));
        } catch (const ResourceError&) {
            throw;  // The game cannot go on from half a frame.
        } catch (const std::runtime_error& error) {
            reply = {{"error", error.what()}};
        }
        // Bytes that are not valid UTF-8 are replaced, where the default would throw. The flush
        // matters because the caller may wait for this reply before it sends the next request.
        std::cout << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) try {
    // Leaves out the program's name. With no arguments the span is empty and the default options
    // stand.
    game::Harness harness(game::parseOptions({argv + 1, argv + argc}));
    game::serve(harness);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "marblewick-drive: " << error.what() << '\n';
    return 1;
}
