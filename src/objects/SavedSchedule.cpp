/*
 * Saves and reads back the schedule. ListsOf names every action list of the level, and
 * WriteSchedule walks the scheduler's ring from its cursor, writing each list's owner and entries.
 * ReadSchedule empties all those lists, checks each name, entry count and action against its
 * owner, refills the lists and makes the first list read the cursor.
 */
#include "objects/SavedSchedule.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "objects/Monster.h"
#include "objects/SavedActions.h"
#include "objects/StateArchive.h"
#include "world/World.h"

namespace {

// The state number of an object's own list; a monster's behaviour states are numbered 0 to 4.
constexpr int8_t NoState = -1;
constexpr int8_t MonsterStates = 5;

// Holds the list to fill, plus what ActionFits checks: the object, and for a behaviour state the
// state itself.
struct Owner {
    ActionList* list = nullptr;
    GameObject* object = nullptr;
    BehaviourState* state = nullptr;
};

using OwnerName = std::pair<int16_t, int8_t>;  // code, state number

// Every list of the level by its owner's name.
std::map<OwnerName, Owner> ListsOf(World& world) {
    std::map<OwnerName, Owner> lists;
    for (int16_t code = 0; code < ObjectTableSize; ++code) {
        GameObject* object = world.ObjectTable[code];
        if (object == nullptr) continue;
        lists[{code, NoState}] = Owner{object, object, nullptr};
        if (object->kind != KindMonster) continue;
        auto& monster = static_cast<Monster&>(*object);
        BehaviourState* const states[MonsterStates] = {&monster.idle, &monster.chase, &monster.melee, &monster.shoot,
                                                       &monster.death};
        // The numbers follow this array: idle 0, chase 1, melee 2, shoot 3, death 4. Reordering it
        // changes what existing saves mean.
        for (int8_t n = 0; n < MonsterStates; ++n) lists[{code, n}] = Owner{states[n], object, states[n]};
    }
    return lists;
}

void WriteEntry(StateArchive& a, const TimedAction& action) {
    // A copy is taken because field takes a non-const reference.
    TimedAction copy = action;
    int32_t number = ActionNumber(action.callback);
    if (number == 0) a.refuse("an action the save does not know");
    a.field(copy.countdown);
    a.field(copy.period);
    a.field(number);
}

TimedAction ReadEntry(StateArchive& a, const Owner& owner) {
    TimedAction action;
    int32_t number = 0;
    a.field(action.countdown);
    a.field(action.period);
    a.field(number);
    // The fit is checked before the lookup, so a number with no callback is refused and the
    // callback is never null.
    if (!ActionFits(number, owner.state == nullptr ? owner.object : nullptr, owner.state))
        a.refuse("an action its owner cannot run");
    action.callback = ActionOfNumber(number);
    return action;
}

void WriteSchedule(StateArchive& a, const std::map<OwnerName, Owner>& lists) {
    std::map<const ActionList*, OwnerName> names;
    for (const auto& [name, owner] : lists) names[owner.list] = name;
    int32_t count = scheduler.lists;
    a.field(count);
    const ActionList* list = scheduler.cursor;
    // Follows next() from the cursor, count times, so the saved order starts at the cursor.
    for (int32_t i = 0; i < count; ++i, list = list->next()) {
        const auto found = names.find(list);
        if (found == names.end()) a.refuse("a schedule the save does not know");
        OwnerName name = found->second;
        a.field(name.first);
        a.field(name.second);
        int32_t entries = list->count();
        a.field(entries);
        for (int32_t j = 0; j < entries; ++j) WriteEntry(a, list->entry(j));
    }
}

void ReadSchedule(StateArchive& a, const std::map<OwnerName, Owner>& lists) {
    for (const auto& entry : lists) entry.second.list->replaceEntries(nullptr, 0);
    // Emptying the level's lists must leave the scheduler counting none; any list still counted is
    // one that no name here covers.
    if (scheduler.lists != 0) a.refuse("a schedule the save does not know");
    int32_t count = 0;
    a.field(count, 0, static_cast<int32_t>(lists.size()));
    std::set<ActionList*> read;
    ActionList* first = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        OwnerName name;
        a.field(name.first);
        a.field(name.second);
        const auto found = lists.find(name);
        // insert fails for a list already read, so a name given twice is refused.
        if (found == lists.end() || !read.insert(found->second.list).second) a.refuse("a schedule of no object");
        const Owner& owner = found->second;
        int32_t entries = 0;
        // At least 1 entry, since an empty list is not counted in the ring. The count must also
        // stay below both the list's capacity and the buffer size: with both at 8, up to 7 entries
        // are allowed.
        a.field(entries, 1, std::min(owner.list->capacity(), ObjectActionCapacity) - 1);
        TimedAction actions[ObjectActionCapacity];
        for (int32_t j = 0; j < entries; ++j) actions[j] = ReadEntry(a, owner);
        owner.list->replaceEntries(actions, entries);
        if (first == nullptr) first = owner.list;
    }
    // With count 0 the cursor becomes null.
    scheduler.cursor = first;
}

}  // namespace

void PersistSchedule(StateArchive& a) {
    const std::map<OwnerName, Owner> lists = ListsOf(a.world());
    if (a.reading())
        ReadSchedule(a, lists);
    else
        WriteSchedule(a, lists);
}
