// How a crew member is shown, on every card and widget.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Ptr.h"
#include "game/core/save/CrewData.h"

#include <functional>

namespace saltmarrow {

class Image;
class Label;
struct CrewMemberData;

namespace CrewLooks {

enum class IconSize { Small, Large };

void ShowMember(const PlayerCrewMember& member, Handle<Image> icon, Handle<Label> name, Handle<Image> stars);
void ShowStars(const CrewMemberData& data, Handle<Image> stars);
// These two replace the parent's children: with the kinds of work the member does, and with what they merge.
void SetWorkerIcons(const CrewMemberData& data, ObjectRef parent, IconSize size = IconSize::Small);
void SetMergeableIcons(const CrewMemberData& data, ObjectRef parent);
// Opens the member's details over the panel that is showing.
void ShowDetails(const PlayerCrewMember& member);

// The accepted members of the list, lowest star level first.
std::vector<PlayerCrewMember> ByStars(const std::vector<PlayerCrewMember>& members,
                                      const std::function<bool(const PlayerCrewMember&)>& accept);

} // namespace CrewLooks

// Base of the pooled cards that show one member.
class CrewMemberCard : public Behaviour {
public:
    Handle<Image> icon;
    Handle<Label> displayName;
    Handle<Image> starLevel;

    FIELDS(icon, displayName, starLevel)

    PlayerCrewMember member;
    Ptr<const CrewMemberData> crewMemberData;

protected:
    void Show(PlayerCrewMember shown);
};

} // namespace saltmarrow
