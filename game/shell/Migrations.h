#pragma once

// The changes that each version of the game made to the save. Every one runs once in an installation's life,
// also in a new one, and their order matters.

namespace tib {

/// These tell a new installation by its lack of a language.
void migrateBeforeFirstRun();
void migrateAfterFirstRun();

}  // namespace tib
