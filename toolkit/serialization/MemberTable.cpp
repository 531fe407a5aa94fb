/*
 * Searches members in the order they were added, so an earlier entry hides a later namesake.
 */
#include "toolkit/serialization/MemberTable.h"

const MemberInfo* MemberTable::Find(std::string_view name) const {
    for (const MemberInfo& member : members_)
        if (member.name == name) return &member;
    return nullptr;
}
