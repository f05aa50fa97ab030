#pragma once

namespace saltmarrow {

class DatabaseService;

// Reads every saved record as its type, so that a damaged save stops the start with a plain message instead of failing
// in the middle of play or being overwritten by a new game. Throws that message.
void CheckSavedRecords(DatabaseService& database);

// Refuses, in the same way, a saved number that the design tables leave no room for: a pirate level that has no row, an
// index past the end of its table, a count below zero. Needs the tables in the store, and the number of pirate levels.
void CheckSavedRanges(DatabaseService& database, int pirateLevels);

} // namespace saltmarrow
