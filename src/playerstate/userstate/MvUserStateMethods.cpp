/*
 * Joins the two copies of each record, repairs the result and marks that record as done. The
 * private and the public merge may finish in either order, since the one that finds the other's
 * mark set raises the event. Logout clears both marks.
 */
#include "playerstate/userstate/MvUserStateMethods.h"

#include "engine/core/Log.h"
#include "playerstate/userstate/UserStateMerge.h"

MvUserStateMethods::MvUserStateMethods()
{
    _privateClientReadWriteTypeData = std::make_shared<MvPrivateUserStatePersistedData>();
    _publicClientReadWriteTypeData = std::make_shared<MvPublicUserStatePersistedData>();
}

void MvUserStateMethods::OnLogout(bool clearPersistence)
{
    // Cleared before the base class logs out, so that whatever runs during that call already sees
    // both records as unmerged.
    IsPrivateUserstateMergedAndValidated = false;
    IsPublicUserstateMergedAndValidated = false;
    UserStateMethods4::OnLogout(clearPersistence);
}

std::shared_ptr<MvPrivateUserStateData>
MvUserStateMethods::MergePrivateClientReadWriteData(std::shared_ptr<MvPrivateUserStateData> localData,
                                                    std::shared_ptr<MvPrivateUserStateData> serverData)
{
    auto merged = UserStateMerge::MergePrivate(*localData, *serverData);
    ValidatePrivateData(merged);
    // A further merge while both marks are still set raises the event again. Listeners run before
    // the return, when the caller does not have this merged record yet.
    const bool publicDone = IsPublicUserstateMergedAndValidated;
    IsPrivateUserstateMergedAndValidated = true;
    if (publicDone && UserstatesMergedAndValidated.HasListeners())
        UserstatesMergedAndValidated.Raise();
    Log::Info("<color=magenta>PRIVATE USER STATE MERGE SUCCESSFUL</color>");
    return merged;
}

std::shared_ptr<MvPublicUserStateData>
MvUserStateMethods::MergePublicClientReadWriteData(std::shared_ptr<MvPublicUserStateData> localData,
                                                   std::shared_ptr<MvPublicUserStateData> serverData)
{
    auto merged = UserStateMerge::MergePublic(*localData, *serverData);
    ValidatePublicData(*merged);
    const bool privateDone = IsPrivateUserstateMergedAndValidated;
    IsPublicUserstateMergedAndValidated = true;
    if (privateDone && UserstatesMergedAndValidated.HasListeners())
        UserstatesMergedAndValidated.Raise();
    Log::Info("<color=magenta>PUBLIC USER STATE MERGE SUCCESSFUL</color>");
    return merged;
}
