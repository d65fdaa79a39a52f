// Puts battles on the screen: until the windows are built, every battle is silent and nobody is asked.
#pragma once

namespace tessaral {

/// At start-up. Installs the battle's display, its windows and the game's dialogs as the rules' presenter.
void BuildBattleWindows();
/// Takes them away again, with whatever a battle that was left half-way still shows.
void DestroyBattleWindows();

}  // namespace tessaral
