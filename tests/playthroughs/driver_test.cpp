/*
 * Sends text commands to one running game and checks the JSON of each answer. The bad lines come
 * first, so the queries and touches after them also show that the game survived them.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "tests/support/test_game.h"

using Json = nlohmann::json;

namespace {

TEST(Driver, AnswersEveryLineAndGoesOnAfterABadOne) {
  TestGame game({.store = {{"My_Coins", "42"}}});
  const auto ask = [&](const std::string& line) { return Json::parse(drive::answer(game, line)); };

  for (const char* bad :
       {"", "dance", "step", "step -1", "down 0 x 1", "open attic", "shot /no/such/folder.png"}) {
    EXPECT_EQ(ask(bad)["ok"], false) << bad;
  }
  EXPECT_EQ(ask("get My_Coins")["value"], "42");
  EXPECT_EQ(ask("get nothing")["value"], nullptr);

  // Drops the events so far, so that the last check sees only what the touch below brings about.
  ask("events");
  const Json tree = ask("tree");
  for (const Json& node : tree["nodes"]) {
    if (node.value("picture", "") != "ui_btnn_1.png") continue;
    EXPECT_EQ(node["class"], "MenuItem");
    // The box is x, y, width and height: one of 10, 20, 40, 30 is touched at its middle, 30 and
    // 35.
    const std::vector<double> box = node["box"];
    const std::string place = std::to_string(box[0] + box[2] / 2) + " " + std::to_string(box[1] + box[3] / 2);
    ask("down 3 " + place);
    ask("up 3 " + place);
  }
  EXPECT_EQ(ask("events"),
            R"({"ok":true,"shell":[["showMoreApp"]],"sounds":["sub_button.wav"],"missing":[]})"_json);
  EXPECT_GT(ask("stats")["drawCalls"], 0);
}

}  // namespace
