/*
 * Checks the tables that tell the story: missions, arenas, star missions, tutorials, dialogs and
 * pirate levels. CheckStory drives the passes, and the findings on a row go to a RowCheck made for
 * it. Many rules look a name up in another table, while the wording rule cuts a step's description
 * into words, searches them for the names of grid objects and compares what it finds with the
 * order behind the step. Mission steps and pirate levels are also checked against the rows before
 * them, so the order of those tables matters.
 */
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/text/Localization.h"
#include "game/framework/tutorial/ActiveTutorial.h"
#include "tools/driver/content/Content.h"
#include "tools/driver/content/Rules.h"

#include <cctype>
#include <climits>
#include <set>

namespace saltmarrow::driver {
namespace {

using namespace Constants;

// Each lock that a tutorial can set, and the action that lifts it.
const TextPairs kLocks = {{"lockGrid", "unlockGrid"},
                          {"lockCamera", "unlockCamera"},
                          {"lockSelectedHUD", "unlockSelectedHUD"},
                          {"lockPersistence", "forceSaveGame"},
                          {"crewFreeze", "crewUnfreeze"},
                          {"disableGestures", "enableGestures"},
                          {"disablePinch", "enablePinch"},
                          {"disableHints", "enableHints"},
                          {"disableAllUIButtons", "enableAllUIButtons"},
                          {"pointFinger", "disablePointFinger"},
                          {"slideFinger", "disableSlideFinger"},
                          {"slideFingerScreen", "disableSlideFinger"}};

// A text as lower-case words; an apostrophe stays within its word ("ship's").
Ids WordsOf(std::string_view text)
{
    // Starts with one empty word, so that back() is valid from the first letter on. "Merge 2
    // ship's beams!" becomes merge, 2, ship's, beams.
    Ids words(1);
    for (const char letter : text) {
        // The character functions are undefined for negative values, which a plain char can have,
        // hence the casts.
        if (std::isalnum(static_cast<unsigned char>(letter)) || letter == '\'')
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        else if (!words.back().empty())
            words.emplace_back();
    }
    // A text that is empty or ends in a separator leaves an unfinished empty word behind.
    if (words.back().empty())
        words.pop_back();
    return words;
}

// The name as a player reads it in a text: as it is, or one of its plurals.
std::vector<Ids> NameForms(const std::string& name)
{
    const Ids words = WordsOf(name);
    std::vector<Ids> forms{words};
    // A name without words has no forms. An empty form would match at every place of a text, and
    // back() below needs at least one word.
    if (words.empty())
        return {};
    const std::string last = words.back();
    // Only the last word is bent, by spelling and not by grammar: "big ruby" also gives "big
    // rubys", "big rubyes" and "big rubies". The wrong spellings do no harm, as they merely find
    // nothing.
    for (const std::string& plural :
         {last + "s", last + "es", last.ends_with('y') ? last.substr(0, last.size() - 1) + "ies" : last}) {
        forms.push_back(words);
        forms.back().back() = plural;
    }
    return forms;
}

// Where the form stands in the text, each first word's place.
std::vector<std::size_t> PlacesOf(const Ids& text, const Ids& form)
{
    std::vector<std::size_t> places;
    // The sum stands on the left because the sizes are unsigned: text.size() - form.size() would
    // wrap round for a form longer than the text. With 5 words and a form of 2, the places tried
    // are 0 to 3.
    for (std::size_t at = 0; at + form.size() <= text.size(); ++at) {
        if (std::equal(form.begin(), form.end(), text.begin() + static_cast<std::ptrdiff_t>(at)))
            places.push_back(at);
    }
    return places;
}

// "merge beams", "merge 2 beams", "merge a beam".
bool FollowsMerge(const Ids& text, std::size_t at)
{
    // Looks back from the name's first word by one place, or by two if a count stands between. In
    // "merge 2 beams" the name is at 2, text[1] is a count and text[0] is "merge". The tests on
    // the place come first and keep the index from going below zero.
    static const std::set<std::string> counts = {"a", "an", "one", "two", "three", "four", "five", "six"};
    const auto isCount = [](const std::string& word) {
        return counts.contains(word) ||
               std::ranges::all_of(word, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    return (at >= 1 && text[at - 1] == "merge") || (at >= 2 && text[at - 2] == "merge" && isCount(text[at - 1]));
}

// A step that is done at an order must ask for what the order counts. It may name what the order wants, what comes
// before it in its chain, the building and what the order makes, and anything that no order counts, such as a place
// or a heap; but not another material, and not a merge of what is to be brought whole.
void CheckWording(const Content& content, const RowCheck& check, const MissionData& step)
{
    // The wording can be judged only if the step has an order and its trigger object is a grid
    // object; other steps pass.
    const auto order = content.StepOrder(step);
    const auto building = content.Find<GridObject>(step.triggerObject);
    if (!order || !building)
        return;
    // An order that wants levels 3 and 5 of one type gives 5, so the text may name that type's
    // objects up to level 5, which covers what is merged on the way there.
    std::map<std::string, int> counted; // type id, the highest level counted
    for (const auto& [id, amount] : order->objectOrderList) {
        if (const auto wanted = content.Find<GridObject>(id))
            counted[wanted->typeId] =
                std::max(counted.contains(wanted->typeId) ? counted[wanted->typeId] : 0, wanted->level);
    }
    // An order by type takes any level, so no object of that type is too high to be named.
    for (const auto& [type, amount] : order->typeOrderList)
        counted[type] = INT_MAX;
    // Types that at least one order in the whole table counts. A name whose type is not among them
    // cannot be mistaken for a delivery and is let through.
    std::set<std::string> materials;
    for (const OrderListData& any : content.All<OrderListData>()) {
        for (const auto& [id, amount] : any.objectOrderList) {
            if (const auto wanted = content.Find<GridObject>(id))
                materials.insert(wanted->typeId);
        }
        for (const auto& [type, amount] : any.typeOrderList)
            materials.insert(type);
    }
    std::map<std::string, int> made; // likewise, of what the order makes
    // Follows the commands that run when the order is done. Outputs that are not grid objects,
    // such as the name of a trigger, are not found and drop out.
    for (const auto& link : content.Chain(order->onOrderCompleteCommand)) {
        if (const auto product = content.Find<GridObject>(link->output))
            made[product->typeId] =
                std::max(made.contains(product->typeId) ? made[product->typeId] : 0, product->level);
    }
    // The description is used as it stands, while the object names below are translated, so the
    // two can match only if they are in the same language.
    const Ids text = WordsOf(step.missionDescription);
    const Ids wants = KeysOf(order->objectOrderList);
    // For the message alone: the ids asked for, followed by the types, each marked with "any".
    Ids wantsAll = wants;
    for (const std::string& type : KeysOf(order->typeOrderList))
        wantsAll.push_back("any " + type);
    for (const GridObject& object : content.All<GridObject>()) {
        const std::string term = "GridObjects/" + object.objectId;
        // Without a term there is no name that a player could read in the text.
        if (!Localization::HasTerm(term))
            continue;
        const std::string name = Localization::Translate(term);
        for (const Ids& form : NameForms(name)) {
            for (const std::size_t at : PlacesOf(text, form)) {
                // True for an object of a listed type at or below the highest level listed. With a
                // top of 5, level 4 passes and level 6 does not.
                const auto reaches = [&](const std::map<std::string, int>& tops) {
                    return tops.contains(object.typeId) && object.level <= tops.at(object.typeId);
                };
                check.Require(reaches(counted) || reaches(made) || object.typeId == building->typeId ||
                                  !materials.contains(object.typeId),
                              "missionDescription",
                              fmt::format("names {} ({}), which the step does not count; it counts {}", name,
                                          object.objectId, Join(wantsAll, ", ")));
                // Concerns only objects that the order lists by id. An object that merely serves
                // an order by type may be named after "merge".
                if (Contains(wants, object.objectId) && FollowsMerge(text, at)) {
                    // Looks up what two of these objects make, to tell the writer what the advice
                    // would lead to. The fault is reported even if no such merge exists.
                    const auto* merge = FindIf(content.All<MergeComboData>(), [&](const MergeComboData& row) {
                        return row.selected == object.objectId && row.target == object.objectId;
                    });
                    check.Require(false, "missionDescription",
                                  fmt::format("asks to merge {}, but the step counts {} brought whole{}", name, name,
                                              merge ? "; merging them makes " +
                                                          Localization::Translate("GridObjects/" + merge->output)
                                                    : ""));
                }
            }
        }
    }
}

// The previous step is the row just above in the table, or null for the first one. It is needed
// for the numbering and for the rule on spawned objects.
void CheckStep(Content& content, const MissionData& step, const MissionData* previous)
{
    const RowCheck check(content, DB_KEY_MISSION_DATA, step.missionStepId);
    for (const Field& field : {FIELD_OF(step, missionName), FIELD_OF(step, missionDescription),
                               FIELD_OF(step, completeTrigger), FIELD_OF(step, triggerObject)})
        check.Filled(field);
    // Looking the id up must lead back to this very row, so the addresses are compared. A row
    // whose id leads to another one repeats that id.
    check.Require(content.Find(&MissionData::missionStepId, step.missionStepId) == &step, "missionStepId",
                  "has a row already");
    // A mission goes on while neighbouring rows share its id. Two missions of three and two steps
    // must therefore be numbered 0, 1, 2, 0, 1; a mission split by rows of another would have to
    // start again from 0.
    const bool goesOn = previous && previous->missionId == step.missionId;
    check.Require(step.missionIndex == (goesOn ? previous->missionIndex + 1 : 0), "missionIndex",
                  "must count the mission's steps from 0");
    check.Names(FIELD_OF(step, zoneLevelLocation), &LevelDetailsData::id);
    check.Names(FIELD_OF(step, islandLevelLocation), &LevelDetailsData::id);
    check.Names<GridObject>(FIELD_OF(step, rewardId));
    check.Names<CommandData>(FIELD_OF(step, onCompleteCommand));
    check.Names(FIELD_OF(step, tutorialCutsceneTrigger), &ActiveTutorial::trigger);
    // The step waits for a trigger, so some command must send it; otherwise the step could not
    // end.
    check.Each(FIELD_OF(step, completeTrigger), "output of a MISSION_TRIGGER", [&](const std::string& trigger) {
        return FindIf(content.All<CommandData>(), [&](const CommandData& command) {
            return command.type == COMMAND_MISSION_TRIGGER && command.output == trigger;
        });
    });

    CheckWording(content, check, step);
    check.Require(step.rewardId.empty() || !step.islandLevelLocation.empty(), "rewardId", "is not given at sea");
    check.Require(step.stepLoops <= 1 || step.onCompleteCommand.empty(), "onCompleteCommand",
                  "would run at every loop; use tutorialCutsceneTrigger");
    // The first step of the table has no step before it, so it fails here too if it forces a spawn
    // without an island.
    if (step.forceSpawnTriggerObject && step.islandLevelLocation.empty())
        check.Require(previous && !previous->islandLevelLocation.empty(), "forceSpawnTriggerObject",
                      "the step before must end on an island, or the object lands in a corner of the sea");
}

void CheckMissions(Content& content)
{
    const MissionData* previous = nullptr;
    // The exchange hands the step before to the check and stores the current one for the next
    // round.
    for (const MissionData& step : content.All<MissionData>())
        CheckStep(content, step, std::exchange(previous, &step));

    for (const PirateBlackListData& rung : content.All<PirateBlackListData>()) {
        const RowCheck check(content, DB_KEY_PIRATE_BLACK_LIST_DATA, rung.arenaLevelId);
        check.Names(FIELD_OF(rung, arenaLevelId), &LevelDetailsData::id);
        check.Names<GridObject>(FIELD_OF(rung, rewardId));
        check.Names(FIELD_OF(rung, requiredMissionStepId), &MissionData::missionStepId);
        // The opponent must be an object at sea, and the commands that run on its destruction must
        // complete this same arena. Completing another arena does not count.
        check.Each(FIELD_OF(rung, opponentObjectId), "ship whose sinking wins this arena", [&](const std::string& id) {
            const auto ship = content.Find<ZoneObjectData>(id);
            return ship && std::ranges::any_of(content.Chain(ship->onDestroyCommand), [&](const auto& link) {
                       return link->type == COMMAND_COMPLETE_ARENA && link->output == rung.arenaLevelId;
                   });
        });
    }
}

// Works for any table whose rows have an objectId and a typeId. One match is enough, whether by id
// or by type.
template <class Object>
bool HasIdOrType(const Content& content, const std::string& id)
{
    return FindIf(content.All<Object>(), [&](const Object& row) { return row.objectId == id || row.typeId == id; });
}

void CheckStarMissions(Content& content)
{
    // The map is sorted by ship level, so its first entry holds the tags open at the lowest level.
    // Being sets, the entries count a repeated tag once: four tasks tagged A, A, B and C make
    // three tags, which is too few.
    std::map<int, std::set<std::string>> tagsByLevel;
    for (const StarMission& task : content.All<StarMission>()) {
        const RowCheck check(content, DB_KEY_STAR_MISSIONS_DATA, task.id);
        check.HasTerm("Missions/", FIELD_OF(task, type));
        check.HasTerm("MissionDescriptions/", FIELD_OF(task, type));
        check.Filled(FIELD_OF(task, reward));
        check.Names<GridObject>(FIELD_OF(task, reward));
        check.NamesSprite(FIELD_OF(task, targetImage));
        check.Names(FIELD_OF(task, targetZoneId), &LevelDetailsData::id);
        // A target may be a single object or a whole type, on the grid or at sea.
        check.Each(FIELD_OF(task, targetId), "object or type", [&](const std::string& id) {
            return HasIdOrType<GridObject>(content, id) || HasIdOrType<ZoneObjectData>(content, id);
        });
        check.Positive("amount", task.amount);
        check.Positive("expireTime", task.expireTime);
        if (task.type == SM_SELL_ITEM || task.type == SM_TRADE)
            check.Filled(FIELD_OF(task, targetId));
        tagsByLevel[task.minShipLevel].insert(task.tag);
    }
    // The rule is about the table as a whole, so it is reported under a row name of its own.
    // Testing for an empty map first keeps begin() from being read when there are no tasks.
    RowCheck(content, DB_KEY_STAR_MISSIONS_DATA, "root")
        .Require(tagsByLevel.empty() || tagsByLevel.begin()->second.size() >= 4, "tag",
                 "with fewer than four tags at the first level, a freed slot is never refilled");
}

void CheckTutorialStep(const Content& content, const RowCheck& check, const TutorialStep& step)
{
    check.Filled(FIELD_OF(step, successTrigger));
    check.NamesSprite(FIELD_OF(step, dialogCustomImage));
    // The smallest of the three stands for all of them, so a finding under stepDelay may be due to
    // either animation length.
    check.Require(std::min({step.stepDelay, step.entryAnimLength, step.exitAnimationLength}) >= 0, "stepDelay",
                  "no time may be negative");
    // A step that shows a dialog needs a text, whose key is the id and the index run together:
    // step 2 of "intro" looks for "intro2".
    if (step.dialogType != TutorialDialogType::NONE)
        check.HasTerm("Tutorial/", {"index", step.id + std::to_string(step.index)});
    for (const Field& field : {FIELD_OF(step, awakeActions), FIELD_OF(step, startActions),
                               FIELD_OF(step, preExitActions), FIELD_OF(step, exitActions)}) {
        for (const std::string& action : field.values) {
            // An action is a keyword, with an argument after a question mark if it takes one.
            // Without a question mark, front() and back() are the same part.
            const Ids parts = Split(action, '?');
            // The keyword decides which table the argument must be found in. For the finger and
            // the camera, what follows a colon is dropped and the rest is split at dashes:
            // "crate-barrel:2" asks for crate and barrel. A pointFinger argument with a dot names
            // a view of a panel and is not looked up as an object.
            if (parts.front() == "startDialog")
                check.Names({field.name, parts.back()}, &DialogData::dialogId);
            else if (parts.front() == "callCommand")
                check.Names<CommandData>({field.name, parts.back()});
            else if (parts.front() == "slideFinger" || parts.front() == "lookAt" ||
                     (parts.front() == "pointFinger" && parts.back().find('.') == std::string::npos))
                check.Each({field.name, Split(Split(parts.back(), ':').front(), '-')}, "object", [&](const auto& id) {
                    // An argument that begins with "tile=" is accepted without a look-up, since it
                    // names no object.
                    return id.starts_with("tile=") || HasIdOrType<GridObject>(content, id) ||
                           HasIdOrType<ZoneObjectData>(content, id);
                });
        }
    }
}

void CheckTutorial(Content& content, const ActiveTutorial& tutorial)
{
    const RowCheck check(content, DB_KEY_TUTORIALS, tutorial.id);
    check.Filled(FIELD_OF(tutorial, trigger));
    // The tutorial's own id must occur among the steps, so a tutorial without steps is reported.
    check.Names(FIELD_OF(tutorial, id), &TutorialStep::id);
    check.Each(FIELD_OF(tutorial, prerequisite), "tutorial that persists", [&](const std::string& id) {
        const auto* earlier = content.Find(&ActiveTutorial::id, id);
        return earlier && earlier->persist;
    });

    // Keywords are gathered over all steps of the tutorial, so a lock set on entering one step may
    // be lifted on leaving another.
    std::set<std::string> entering;
    std::set<std::string> leaving;
    const auto addKeywords = [](std::set<std::string>& keywords, const Ids& first, const Ids& second) {
        for (const Ids& actions : {first, second}) {
            // The argument is cut off, because a release has to match its lock whatever the two
            // are applied to.
            for (const std::string& action : actions)
                keywords.insert(Split(action, '?').front());
        }
    };
    for (const TutorialStep& step : content.All<TutorialStep>()) {
        if (step.id != tutorial.id)
            continue;
        // Steps share the tutorial's id, so the index is added to tell the rows apart in a
        // finding.
        CheckTutorialStep(content, {content, DB_KEY_TUTORIAL_STEPS, fmt::format("{} {}", step.id, step.index)}, step);
        addKeywords(entering, step.awakeActions, step.startActions);
        addKeywords(leaving, step.preExitActions, step.exitActions);
    }
    check.Require(!tutorial.persist || leaving.contains("forceSaveGame"), "persist",
                  "without forceSaveGame in an exit list, its end saves the story's progress but not the level");
    // One release may serve several locks: disableSlideFinger lifts both slideFinger and
    // slideFingerScreen.
    for (const auto& [lock, release] : kLocks)
        check.Require(!entering.contains(lock) || leaving.contains(release), lock,
                      fmt::format("no pre-exit or exit list has {}", release));
}

} // namespace

void CheckStory(Content& content)
{
    CheckMissions(content);
    CheckStarMissions(content);
    for (const DialogData& line : content.All<DialogData>()) {
        const RowCheck check(content, DB_KEY_DIALOG_DATA, line.text);
        check.HasTerm("Dialogs/", FIELD_OF(line, text));
        check.NamesSprite(FIELD_OF(line, characterImage));
        check.Names<CommandData>(FIELD_OF(line, onStartCommand));
        check.Names<CommandData>(FIELD_OF(line, onCompleteCommand));
    }
    for (const ActiveTutorial& tutorial : content.All<ActiveTutorial>())
        CheckTutorial(content, tutorial);
    // This tutorial is looked up by a fixed id, so renaming its row is reported here as well. The
    // pointer is tested before persist is read.
    const auto* first = content.Find(&ActiveTutorial::id, "merge_and_order");
    RowCheck(content, DB_KEY_TUTORIALS, "merge_and_order")
        .Require(first && first->persist, "persist", "without it the intro shows at every start");

    int expected = 0;
    for (const PirateLevelConfig& level : content.All<PirateLevelConfig>()) {
        // The row is labelled with its place, which must be read before the next line raises it.
        // Levels 0, 1, 3 give one finding, at place 2.
        const RowCheck check(content, "pirate_level_data", std::to_string(expected));
        check.Require(level.pirateLevel == expected++, "pirateLevel", "must count from 0");
        // LevelAt subtracts these costs one after another, and its count is right only if none is
        // zero or less.
        check.Positive("levelUpXp", level.levelUpXp);
        check.Filled(FIELD_OF(level, hints));
        check.HasTerm("Hint/", FIELD_OF(level, hints));
    }
}

} // namespace saltmarrow::driver
