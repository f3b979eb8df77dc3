/*
 * Turns one line of text into an action on the game and a JSON reply. `answer` wraps the line in
 * `Arguments`, from which `carryOut` takes the command and then whatever words its branch asks
 * for; words left over are ignored. The branch acts on the game and adds its own fields to the
 * reply. A `std::runtime_error` on the way becomes a reply too, so a bad line does not end the
 * session.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/game.h"
#include "engine/graphics/texture.h"
#include "engine/services/store.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace drive {
namespace {

/// The words that follow a command.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  template <class T>
  T next() {
    T value{};
    if (!(words_ >> value)) throw std::runtime_error("an argument is missing or malformed");
    return value;
  }
  // Braces evaluate from left to right, so x is read before y.
  Vec2 point() { return {next<float>(), next<float>()}; }
  /// To the end of the line, spaces included.
  std::string rest() {
    std::string text;
    // The blank after the command is skipped first; if nothing follows it, `getline` fails.
    if (!std::getline(words_ >> std::ws, text)) throw std::runtime_error("an argument is missing");
    return text;
  }

 private:
  std::istringstream words_;
};

Json describe(const Node& node) {
  Json entry{{"class", classNameOf(node)}};
  if (!node.pictureName().empty()) entry["picture"] = node.pictureName();
  if (!node.shownText().empty()) entry["text"] = node.shownText();
  // 12.3456 becomes 1234.56, then 1235, then 12.35. Dividing as a double keeps the JSON short,
  // where a float would show its stray digits.
  const auto rounded = [](float points) { return std::round(points * 100.0) / 100; };
  const Rect box = node.worldBox();
  entry["box"] = {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)};
  entry["opacity"] = node.opacity();
  return entry;
}

Json tree(const Game& game) {
  Json nodes = Json::array();
  for (const Node* node : game.nodes()) nodes.push_back(describe(*node));
  return nodes;
}

Json shellCalls(Game& game) {
  Json calls = Json::array();
  for (const ShellCall& call : game.shell().takeCalls()) {
    Json entry = Json::array({call.method});
    for (const auto& argument : call.arguments) {
      // Each value keeps its own JSON type: true or false, a number or a string.
      std::visit([&](const auto& value) { entry.push_back(value); }, argument);
    }
    calls.push_back(entry);
  }
  return calls;
}

void carryOut(Game& game, Arguments& arguments, Json& reply) {
  const auto command = arguments.next<std::string>();
  if (command == "step") {
    const int count = arguments.next<int>();
    if (count < 0) throw std::runtime_error("time does not run backwards");
    game.step(count);
  } else if (command == "down" || command == "move" || command == "up") {
    const auto event = command == "down" ? &Game::down : command == "move" ? &Game::move : &Game::up;
    // The finger comes before the point, as in `down 0 160 240`. It is read in a statement of its
    // own because the order in which a call evaluates its arguments is not fixed.
    const int finger = arguments.next<int>();
    (game.*event)(arguments.point(), finger);
  } else if (command == "tilt") {
    game.tilt({arguments.next<float>(), arguments.next<float>(), arguments.next<float>()});
  } else if (command == "back") {
    game.back();
  } else if (command == "pause") {
    game.app().pause();
  } else if (command == "resume") {
    game.app().resume();
  } else if (command == "lose-context") {
    game.loseContext();
  } else if (command == "clock") {
    game.moveClock(arguments.next<double>());
  } else if (command == "open") {
    game.open(arguments.next<std::string>());
  } else if (command == "tree") {
    reply["nodes"] = tree(game);
  } else if (command == "get") {
    const auto value = store().text(arguments.rest());
    // A key that is not stored answers null, which differs from an empty text.
    reply["value"] = value ? Json(*value) : Json();
  } else if (command == "events") {
    reply["shell"] = shellCalls(game);
    reply["sounds"] = game.takeSounds();
    reply["missing"] = game.takeMissing();
  } else if (command == "stats") {
    reply["objects"] = Object::aliveCount();
    reply["drawCalls"] = game.drawCalls();
    reply["textureBytes"] = Texture::totalBytes();
  } else if (command == "shot") {
    const std::string file = arguments.rest();
    if (!game.shot().save(file, Alpha::Drop)) throw std::runtime_error("cannot write " + file);
  } else {
    throw std::runtime_error("unknown command " + command);
  }
}

}  // namespace

std::string answer(Game& game, const std::string& line) {
  Json reply{{"ok", true}};
  try {
    Arguments arguments(line);
    carryOut(game, arguments, reply);
  } catch (const std::runtime_error& error) {
    // Replaces the whole reply, with any field set before the failure.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // This runs outside the `try`, so text that is not valid UTF-8 gets replacement characters
  // instead of an exception.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
