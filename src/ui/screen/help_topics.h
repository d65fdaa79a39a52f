// The help topics of the screens and dialogs outside battle. Those of the commands stand in the command groups' table,
// those of the battle's menus in battle/presenter.
#pragma once

#include "ui/screen/help_context.h"

namespace tessaral::help_topic {

/// Beneath all others, for as long as the program runs.
constexpr int kProgram = 380;
constexpr int kOpening = 390;
constexpr int kScenarioChoice = 410;
constexpr int kRulerChoice = 490;
constexpr int kStartSettings = 500;
constexpr int kSave = 510;
constexpr int kLoad = 520;
constexpr int kEndMenu = 531;
constexpr int kMusicRoom = 540;
constexpr int kOfficerEditor = 550;
/// Between commands, and beneath the months of play.
constexpr int kMainScreen = 1300;
constexpr int kObjectives = 1470;
constexpr int kBattle = 1800;
constexpr int kFormations = 4500;

}  // namespace tessaral::help_topic
