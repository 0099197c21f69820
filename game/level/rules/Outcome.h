#pragma once

namespace tib {

struct Level;

void GameOver(Level& level);
void WonEnd(Level& level);

}  // namespace tib
