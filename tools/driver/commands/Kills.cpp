// The sub-command that kills the game at random moments, and checks what each next start finds.
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "tools/driver/Game.h"
#include "tools/driver/Session.h"
#include "tools/driver/monkey/Monkey.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace saltmarrow::driver {
namespace {

using Clock = std::chrono::steady_clock;

// What the game's process tells the one that kills it.
struct News {
    // News crosses the pipe as raw bytes. Both ends are the same program, split by fork, so the
    // layout agrees.
    enum Kind { Loaded, Running, Saving, Saved };
    std::int64_t kind;
    std::size_t digest; // of the save that was loaded, or is being written
};

// The monkey, saving far more often than a player would.
class Victim : public Tracked {
public:
    Victim(const CommandLine& commandLine, int channel) : session(commandLine), channel(channel) {}

    // Ends only by a kill, an exception or a failed write to the pipe.
    [[noreturn]] void Play()
    {
        session.Launch();
        Monkey monkey(session);
        DatabaseService& store = Container::Current().Resolve<DatabaseService>();
        // The frame that opens the save does nothing else, so it is seen just as it was read.
        const Delegate<void()> look{this, &Victim::LookForSave};
        session.frameEnded.Add(look);
        store.willFlush.Add({this, &Victim::OnFlush});
        while (true) {
            monkey.MakeMove();
            // About one move in five is followed by a pause once the game runs.
            if (isRunning && Random::Value() < 0.2f) {
                session.Pause();
                // Told right after the pause and not at the end of a later frame, so that less
                // other work gets into the save time that the killer measures.
                TellIfSaved();
                session.Resume(0);
            }
        }
    }

private:
    void LookForSave()
    {
        // The assignment inside the condition makes each of these two pieces of news go out once.
        // Loaded is tested first, so it precedes Running even when both come true in the same
        // frame.
        if (!isLoaded && (isLoaded = Store().HasKey(Constants::DB_KEY_APP_CONFIG)))
            Tell(News::Loaded);
        if (!isRunning && (isRunning = IsGameRunning()))
            Tell(News::Running);
        TellIfSaved();
    }

    void OnFlush()
    {
        // A finished save that has not been told yet is closed first, so Saving and Saved strictly
        // alternate. Saving goes out before the data is written, so the killer knows the digest
        // even if the write is cut short.
        TellIfSaved();
        Tell(News::Saving);
        isSaving = true;
    }

    void TellIfSaved()
    {
        if (std::exchange(isSaving, false))
            Tell(News::Saved);
    }

    void Tell(News::Kind kind)
    {
        // Only these two kinds carry a digest; the others send 0.
        const News news{kind, kind == News::Loaded || kind == News::Saving ? Digest() : 0};
        // Without a reader the victim has no purpose, so it leaves at once, running no
        // destructors.
        if (write(channel, &news, sizeof news) != sizeof news)
            _exit(1);
    }

    // A flush deletes no row, so the rows add up. The session's date is stamped only after the flush is announced.
    std::size_t Digest()
    {
        // `rows` keeps what earlier calls found and the map sorts its keys, so the same content
        // gives the same text and the same hash. The hashes of different lives can be compared
        // because all of them are forks of one process.
        for (const std::string& key : Store().PersistedKeys()) {
            Json value = Store().AsJson(key).Root();
            if (key == Constants::DB_KEY_PLAYER_DATA)
                value.erase("lastSessionDate");
            rows[key] = value.dump();
        }
        return std::hash<std::string>()(Json(rows).dump());
    }

    static DatabaseService& Store() { return Container::Current().Resolve<DatabaseService>(); }

    Session session;
    int channel;
    std::map<std::string, std::string> rows;
    bool isLoaded = false, isRunning = false, isSaving = false;
};

class Killer {
public:
    explicit Killer(CommandLine commandLine) : commandLine(std::move(commandLine)) {}

    // Kills fall in turn during the start, during play and during a save.
    void Run(int kills)
    {
        for (int life = 0; life < kills; ++life) {
            Start(life);
            // The first of each three lives is killed up to two start times after the game runs.
            // It also measures the start time, which the second life needs in order to fall within
            // its start: after a start of 3 s, the next kill comes within 3 s. The third aims at a
            // save.
            if (life % 3 == 0) {
                startTime = Await(News::Running);
                std::this_thread::sleep_for(startTime * Random::Range(0.0f, 2.0f));
            } else if (life % 3 == 1) {
                std::this_thread::sleep_for(startTime * Random::Value());
            } else {
                AimAtSave();
            }
            Kill();
        }
        // One more start than there are kills, since the last kill also needs a start that checks
        // what it left.
        Start(kills);
        Await(News::Running);
        Kill();
        fmt::print("{} kills, {} of them during a save; {} saves in all. Every start found the last completed one.\n",
                   kills, killsInSaves, saves);
    }

    ~Killer()
    {
        // Matters when Fail leaves Run with a game still running. `victim` is 0 after Kill and -1
        // after a failed fork; passing either to kill would signal other processes.
        if (victim > 0) {
            kill(victim, SIGKILL);
            waitpid(victim, nullptr, 0);
        }
    }

private:
    void Start(int life)
    {
        commandLine.options["restarts"] = Say(life);
        // Each life begins an hour after the one before: life 2 starts at kFirstMoment + 7200.
        commandLine.options["clock"] = Say(Session::kFirstMoment + life * 3600);
        int ends[2];
        if (pipe(ends) != 0 || (victim = fork()) < 0)
            Fail("cannot start a new process: {}", std::strerror(errno));
        if (victim == 0) {
            close(ends[0]);
            Guard("The game", [&] { Victim(commandLine, ends[1]).Play(); });
            // The child must never return into the killer's loop, so it exits here if the game
            // throws.
            _exit(1);
        }
        // The parent has to give up its writing end. Otherwise read would not report the end of
        // the pipe after the child's death, and Hear would wait for ever.
        close(ends[1]);
        channel = ends[0];
    }

    // How long a save takes is measured on the one before.
    void AimAtSave()
    {
        Await(News::Running);
        for (int skipped = Random::Range(1, 4); skipped > 0; --skipped)
            Await(News::Saving);
        // Saving has just been heard, so the wait for Saved is the length of that save. The kill
        // then falls at a random fraction of that time into the next one.
        const Clock::duration saveTime = Await(News::Saved);
        Await(News::Saving);
        std::this_thread::sleep_for(saveTime * Random::Value());
    }

    Clock::duration Await(News::Kind kind)
    {
        const Clock::time_point since = Clock::now();
        // News of other kinds is passed over here, but Hear has already taken it into account. An
        // empty result means that the pipe has ended, and so has the game.
        for (std::optional<News> news; (news = Hear());) {
            if (news->kind == kind)
                return Clock::now() - since;
        }
        Fail("the game ended by itself after {} kills", commandLine.Option("restarts"));
    }

    void Kill()
    {
        int status = 0;
        kill(victim, SIGKILL);
        // `victim` is cleared as the process is reaped, so the destructor cannot signal a process
        // that has since been given the same number.
        waitpid(std::exchange(victim, 0), &status, 0);
        // The pipe may still hold news sent before the kill. It must be read to the end before the
        // next start, or `possibleSaves` and `isSaving` would be out of date.
        while (Hear()) {
        }
        close(channel);
        // Any end other than by SIGKILL means that the game stopped before it was killed.
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            Fail("the game ended by itself after {} kills", commandLine.Option("restarts"));
        // Adds 1 if a save was announced but never reported complete, and clears the flag for the
        // next life.
        killsInSaves += std::exchange(isSaving, false);
    }

    std::optional<News> Hear()
    {
        News news;
        if (read(channel, &news, sizeof news) != sizeof news)
            return std::nullopt;
        if (news.kind == News::Loaded) {
            // The first load has nothing to be compared with and is accepted as it is.
            if (!possibleSaves.empty() && !Contains(possibleSaves, news.digest))
                Fail("after {} kills the game did not find its last completed save", commandLine.Option("restarts"));
            // With A saved, the list is {A}; Saving B makes it {A, B}, and a kill now allows
            // either to be found. Saved reduces it to {B}, after which finding A is a failure. A
            // load settles which of the two it was.
            possibleSaves = {news.digest};
        } else if (news.kind == News::Saving) {
            possibleSaves.push_back(news.digest);
            isSaving = true;
        } else if (news.kind == News::Saved) {
            possibleSaves = {possibleSaves.back()};
            isSaving = false;
            ++saves;
        }
        return news;
    }

    CommandLine commandLine;
    pid_t victim = 0;
    int channel = -1;
    Clock::duration startTime{};
    // The last completed save, and the one that was under way.
    std::vector<std::size_t> possibleSaves;
    bool isSaving = false;
    int saves = 0, killsInSaves = 0;
};

int RunKills(const CommandLine& commandLine)
{
    // The lives have to share one folder, or no start could find the save of the one before.
    if (commandLine.Option("data-dir").empty())
        Fail("kills needs a --data-dir");
    // Repeats the killer's random draws, though not the exact moments, which also depend on
    // measured times.
    Random::Seed(commandLine.IntegerOption("seed", 1));
    Killer(commandLine).Run(commandLine.IntegerOption("count", 200));
    return 0;
}

const bool added = Add<Command>({
    {"kills", "--data-dir DIR [--count N] [--seed N]", "kills the monkey's game, and checks each next start", RunKills},
});

} // namespace
} // namespace saltmarrow::driver
