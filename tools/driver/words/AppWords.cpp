// Words and facts about the application and the machine around it.
#include "engine/audio/Music.h"
#include "engine/base/Files.h"
#include "engine/time/Time.h"
#include "framework/persistence/sqlite/SqliteDatabase.h"
#include "tools/driver/ScreenCheck.h"
#include "tools/driver/Session.h"
#include "tools/driver/Vocabulary.h"

#include <cerrno>

namespace saltmarrow::driver {
namespace {

// Registers the words that change what surrounds the running game, such as focus, process, window
// and disk, and the facts that read such state back. Handlers take their arguments in the order of
// the script line and then act on the session. Size, locale and network are kept as named session
// options, while the disk's refusal is set on the database class itself. The tables at the end
// register themselves when their constants are initialised, so no other call is needed. Time away
// is zero unless "after" introduces one.
float TimeAway(Arguments& arguments)
{
    return arguments.Accept("after") ? arguments.Seconds() : 0;
}

void Restart(Session& session, Arguments& arguments)
{
    const bool isKilled = arguments.Accept("killed");
    const float away = TimeAway(arguments);
    arguments.RequireEnd();
    // A killed process gets no orderly ending, so Quit is skipped and the restart finds only what
    // was already on disk.
    if (!isKilled)
        session.Quit();
    session.Restart(away);
}

// The save's writes fail as they would on a full disk or in a read-only folder, until there is room again.
void Disk(Session&, Arguments& arguments)
{
    int refusal = 0;
    if (arguments.Accept("full"))
        refusal = ENOSPC;
    else if (arguments.Accept("read-only"))
        refusal = EACCES;
    else
        arguments.Require("room");
    // An errno code, with 0 for no refusal, which is what "room" leaves in place. It belongs to
    // the class and not to the session.
    tolvane::SqliteDatabase::refusedWrites = refusal;
}

void GoAway(Session& session, Arguments& arguments)
{
    session.Pause();
    session.Resume(arguments.Seconds());
}

// The size the run began with is kept, so that a script can go back to it whatever shape it is played in.
void Resize(Session& session, Arguments& arguments)
{
    // Must be read before "size" is overwritten. After a start at 1280x720, "size 800x600" stores
    // 1280x720 as the first size, and "size back" returns to it. On later calls the stored first
    // size wins, so writing it again changes nothing.
    const std::string first = session.Option("first-size", session.Option("size", "1280x720"));
    session.SetOption("first-size", first);
    const std::string size = arguments.Text("a size");
    session.SetOption("size", size == "back" ? first : size);
}

const bool addedWords = Add<Word>({
    {"pause", "", "the window loses focus", [](Session& session, Arguments&) { session.Pause(); }},
    {"resume", "[after TIME]", "it gets focus back",
     [](Session& session, Arguments& arguments) { session.Resume(TimeAway(arguments)); }},
    {"away", "TIME", "pause, and resume after that time", GoAway},
    {"restart", "[killed] [after TIME]", "a new process on the same data folder", Restart},
    {"screenshot", "NAME", "draws the frame, into NAME.png if there is a --shots folder, and checks that it reads",
     [](Session& session, Arguments& arguments) { CheckedScreenshot(session, arguments.Text("a name")); }},
    {"size", "WIDTHxHEIGHT | back", "the window's size; 1280x720 at first, or as --size gives it; back to that", Resize,
     true},
    {"locale", "LOCALE", "the system's locale; en_US at first",
     [](Session& session, Arguments& arguments) { session.SetOption("locale", arguments.Text("a locale")); }, true},
    {"disk", "full | read-only | room",
     "whether writing the save fails as on a full disk or a read-only folder; room at first", Disk},
    {"network", "on | off", "whether the system reports a network; on at first",
     [](Session& session, Arguments& arguments) { session.SetOption("network", arguments.OnOrOff() ? "on" : "off"); },
     true},
});

// A fact answers in text, so flags and numbers go through Say, while the opened address is text
// already.
const bool addedFacts = Add<Fact>({
    {"music", "", "whether the music plays", [](Session&, Arguments&) { return Say(Music::IsPlaying()); }},
    {"quit", "", "whether the game has ended itself",
     [](Session& session, Arguments&) { return Say(session.HasQuit()); }},
    {"opened-url", "", "the address last handed to the browser",
     [](Session& session, Arguments&) { return session.LastOpenedUrl(); }},
    {"file", "NAME", "whether the data folder holds that file",
     [](Session&, Arguments& arguments) { return Say(Files::Exists(Files::InDataFolder(arguments.Text("a name")))); }},
    {"engine-scale", "", "the speed of engine time", [](Session&, Arguments&) { return Say(Time::EngineScale()); }},
});

} // namespace
} // namespace saltmarrow::driver
