// What the content must be like for the game to run on it. Each of these reports its faults to the content.
#pragma once

namespace saltmarrow::driver {

class Content;

// Grid objects and what is done with them: commands, merges, orders, loot, shop, trade and crew.
void CheckThings(Content& content);
// The configuration, levels and their maps, and everything at sea.
void CheckWorld(Content& content);
// Missions, dialogs, tutorials and pirate levels.
void CheckStory(Content& content);
// Every template can be built, and has the pivots and views that the tables count on.
void CheckTemplates(Content& content);
// Follows the story from the first step to the last, and finds where a player would be stuck.
void CheckProgress(Content& content);

} // namespace saltmarrow::driver
