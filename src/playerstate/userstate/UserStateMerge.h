#pragma once

#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"

#include <memory>

/// The field-by-field rules that join this device's copy of a user-state record with the server's. Progress is
/// kept: counters take the larger value, flags stay set, collections are united and dates take the later one; a
/// few fields follow the server and a few the device. Each record's own member list drives its merge: one rule per
/// member, by the member's stored name. Validation is not part of it.
namespace UserStateMerge {

std::shared_ptr<MvPrivateUserStateData> MergePrivate(const MvPrivateUserStateData& local,
                                                     const MvPrivateUserStateData& server);
std::shared_ptr<MvPublicUserStateData> MergePublic(const MvPublicUserStateData& local,
                                                   const MvPublicUserStateData& server);

/// The members of each record that the merge has no rule for: none, unless a member was added to a record and not
/// to the merge.
QList<QString> PrivateMembersWithoutRule();
QList<QString> PublicMembersWithoutRule();

// The rules that are more than a comparison, for the tests.
std::shared_ptr<SerializableDateTime> BestDate(const std::shared_ptr<SerializableDateTime>& local,
                                               const std::shared_ptr<SerializableDateTime>& server);
QString HigherVersion(const QString& local, const QString& server);
HandyHintRecord MergeHint(const HandyHintRecord& local, const HandyHintRecord& server);
TrackedStatRecord MergeTrackedStat(const TrackedStatRecord& local, const TrackedStatRecord& server);

} // namespace UserStateMerge
