// Writes FOLDER/HEIGHT/NAME.png for every screen and dialog, reached as a player would reach it.

#include <filesystem>
#include <iostream>

#include "engine/engine.h"
#include "hub/dress_up/wardrobe.h"
#include "kit/app/shared_service.h"
#include "tests/doodle/painting_visit.h"
#include "tests/hub/dress_up_player.h"
#include "tests/hub/hall_player.h"
#include "tests/playthroughs/all_players.h"

using namespace engine;
using drive::Game;

namespace {

/// The pictures of one window shape.
class Gallery {
 public:
  // Puts the height into the path, so the shape 640 by 960 writes to FOLDER/960. The shapes in
  // kShapes share a width and differ in height, which keeps their pictures apart.
  Gallery(const std::filesystem::path& folder, drive::Shape shape)
      : folder_(folder / std::to_string(shape.height)), shape_(shape) {
    // Does nothing when the folder is already there, so a gallery can be written again into the
    // same place.
    std::filesystem::create_directories(folder_);
  }

  // Each step builds its own game and destroys it on return, which keeps to one stage at a time
  // and lets no coins or progress pass from one step to the next.
  void writeAll() {
    newPlayer();
    richPlayer();
    rooms();
    miniGames();
    dressUp();
    painting();
  }

 private:
  // The purse is set in the store before the start, as text. All other options keep their
  // defaults, so the data goes to a temporary folder and the seed is 1.
  drive::Options withCoins(int coins) const {
    return {.size = shape_, .store = {{"My_Coins", std::to_string(coins)}}};
  }

  // Waits `after` seconds of game time first, so that a dialog or fade can finish. A picture that
  // can't be saved throws, which ends the whole run.
  void shoot(Game& game, const std::string& name, double after = 0) const {
    game.wait(after);
    const std::string path = folder_ / (name + ".png");
    if (!game.shot().save(path, Alpha::Drop)) throw std::runtime_error("cannot write " + path);
  }

  // The tap throws when the picture isn't shown, so a changed screen stops the run instead of
  // giving a wrong picture.
  void tapAndShoot(Game& game, std::string_view picture, const std::string& name, double after = 0.6) const {
    game.tap(picture);
    shoot(game, name, after);
  }

  // With no coins, asking for the next level leads to the dialog of too few coins.
  void newPlayer() const {
    Game game(withCoins(0));
    shoot(game, "title", 2.5);
    hall_player::enterFromTitle(game);
    shoot(game, "hall-level1");
    tapAndShoot(game, "ui_fstd_an_1.png", "dialog-coins");
    game.tap(hall_player::kClose);
    tapAndShoot(game, hall_player::kLevelUp, "dialog-level-up");
    tapAndShoot(game, "ui_levelup_1.png", "dialog-not-enough");
    game.tap(hall_player::kClose);
    // Moving the clock runs no frames, so the short wait after it lets the game notice the hour
    // that has passed.
    game.moveClock(3600);
    game.wait(0.2);
    tapAndShoot(game, hall_player::kBonusReady, "bonus-chests");
    tapAndShoot(game, "box1.png", "bonus-prize", 2.2);
  }

  // Shoots each introduction before buying the next level. The loop breaks at level 5 before
  // paying, so there are four celebrations, level2 to level5, and the hall is left at level 5 for
  // the last picture.
  void richPlayer() const {
    Game game(withCoins(1500));
    hall_player::enterFromTitle(game);
    for (int level = 1; level <= 5; ++level) {
      hall_player::goToIntroduction(game);
      shoot(game, format("introduction-%s", kPlayableRooms.at(level - 1).screen));
      game.tap(hall_player::kBack);
      hall_player::waitForBaby(game);
      if (level == 5) break;
      game.tap(hall_player::kLevelUp);
      game.wait(0.3);
      tapAndShoot(game, "ui_levelup_1.png", format("celebration-level%d", level + 1));
      game.wait(2);
      hall_player::waitForBaby(game);
    }
    shoot(game, "hall-level5");
  }

  void rooms() const {
    Game game(withCoins(500));
    int visit = 0;
    for (const int door : {0, 0, 1, 2, 3, 4}) {  // the clinic has two cases
      const PlayableRoom& room = kPlayableRooms.at(door);
      // Must come before `visit` is raised below: the second pass, visit 1, is the clinic's other
      // case and gets the "2" that keeps it from overwriting the first.
      const std::string name = format("room-%s%s", room.screen, visit == 1 ? "2" : "");
      // Cycles through looks 1 to 4, so the six visits get 1, 2, 3, 4, 1, 2.
      GameSharedService::getGameInstance()->babyLook = visit++ % 4 + 1;
      game.open(room.screen);
      int moment = 0;
      // Handed to the room's player as a callback, and numbers its pictures from 00 within each
      // visit.
      const auto shootMoment = [&] { shoot(game, format("%s-%02d", name.c_str(), moment++), 0.35); };
      shootMoment();
      room.play({game, shootMoment}, room.tasks);

      RoomPlayer(game).openBook();
      shoot(game, name + "-book", 1);
      RoomPlayer(game).closeBook();
      tapAndShoot(game, "ui_next_1.png", name + "-well-done");
      tapAndShoot(game, "ui_done_3.png", name + "-tally", 1.2);
    }
    game.restart();
    game.open("bedtime");
    tapAndShoot(game, "ui_skip_1.png", "dialog-skip");
  }

  void miniGames() const {
    Game game(withCoins(35));
    game.open("bedtime");
    tapAndShoot(game, "suo.png", "dialog-unlock-tool");
    game.open("minigames");
    shoot(game, "minigames", 0.1);
    for (int number = 1; number <= kMiniGameCount; ++number) {
      const std::string name = format("game%d", number);
      openInstructions(game, static_cast<MiniGameId>(number));
      shoot(game, name + "-instructions", 0.1);
      tapAndShoot(game, "start.png", name + "-opening");
      passOpening(game);
      const MiniGamePlayer player = playerOfMiniGame(number);
      playFor(game, player, 9);
      shoot(game, name + "-play", number == 1 ? 0.4 : 0);  // its next grid is still fading in
      tapAndShoot(game, "pause1.png", name + "-pause");
      // Closes the pause dialog, so that play can go on to its end.
      game.tap("x1.png");
      game.wait(0.6);
      playToGameOver(game, player);
      shoot(game, name + "-over", 0.6);
      openResult(game);
      shoot(game, name + "-result", 1);
      quitToHub(game);
    }
  }

  void dressUp() const {
    using namespace dress_up_player;
    Game game(withCoins(35));
    game.open("dress-up");
    shoot(game, "dress-up", 0.5);
    for (const ClothingCategory& category : kWardrobe) {
      openWardrobe(game, category.code);
      // Shot before the choice below, while the wardrobe is still open.
      shoot(game, format("wardrobe-%s", category.name));
      game.tap(category.thumbnail(2));
      game.wait(0.4);
    }
    shoot(game, "dress-up-dressed", 2);
    tapAndShoot(game, "ui_next_1.png", "display", 5);
    startPainting(game);
    // These are window points, not pixels. If 320 points span the width, the shortest shape is 480
    // points high, so even the stamp at 380 below fits every shape.
    game.drag({20, 60}, {60, 160});
    game.drag({60, 160}, {30, 260});
    // Found by its class, not by a picture name. The top bar must be visible by now, as `find`
    // gives null without it.
    game.tap(game.find<QuilloDraw::DrawTopBar>()->getStampButton()->worldBox().center());
    game.wait(0.5);
    game.tap("stamp_3.png");
    game.wait(0.5);
    for (const Vec2 place : {Vec2{45, 380}, {275, 110}, {285, 200}}) game.tap(place);
    shoot(game, "painting", 0.1);
  }

  void painting() const {
    for (const Language language : {Language::English, Language::Japanese}) {
      const std::string suffix = language == Language::English ? "en" : "jp";
      // The language is an option of the start, so each one needs a new visit.
      PaintingVisit visit({.size = shape_, .language = language});
      visit.openPens();
      shoot(visit, "painting-pens-" + suffix);
      visit.closeMenu();
      visit.openStamps();
      shoot(visit, "painting-stamps-" + suffix);
    }
  }

  std::filesystem::path folder_;
  drive::Shape shape_;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::runtime_error("usage: gallery FOLDER");
    // Shapes run one after another, and the first failure skips the rest.
    for (const drive::Shape shape : drive::kShapes) Gallery(argv[1], shape).writeAll();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
