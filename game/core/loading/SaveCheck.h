#pragma once

namespace saltmarrow {

class DatabaseService;

// Reads every saved record as its type, so that a damaged save stops the start with a plain message instead of failing
// in the middle of play or being overwritten by a new game. Throws that message.
void CheckSavedRecords(DatabaseService& database);

} // namespace saltmarrow
