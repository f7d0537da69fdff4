#pragma once

#include "backend/UserStateMethods.h"
#include "playerstate/records/UserStatePersistedData.h"

/// The game's user-state module: the backend reads both records at every login and hands each to its merge here,
/// which joins the device's copy with the server's and repairs the result before it is stored and written back.
/// The private record goes to the server only once both merges of the login have finished.
class MvUserStateMethods : public UserStateMethods4<MvPrivateUserStatePersistedData, MvPrivateUserStateData,
                                                    MvPublicUserStatePersistedData, MvPublicUserStateData> {
public:
    MvUserStateMethods();

    /// Until the next login has merged again, so that no write sends a new account a record it never had.
    void OnLogout(bool clearPersistence) override;

    bool IsPrivateUserstateMergedAndValidated = false;
    bool IsPublicUserstateMergedAndValidated = false;
    /// Raised when a merge finishes while the other record's is already done.
    Event<> UserstatesMergedAndValidated;

    // Repair of a merged record: new game data is added, unknown data removed, finished progress completed.
    void ValidatePrivateData(const std::shared_ptr<MvPrivateUserStateData>& data);
    void ValidatePublicData(MvPublicUserStateData& data);
    void ValidateUnlockablesData(MvPrivateUserStateData& data);
    void ValidateLevelRetroData(const std::shared_ptr<MvPrivateUserStateData>& data);
    void ValidateHandyHintData(MvPrivateUserStateData& data);
    void ValidateTutorialMigrationData(MvPrivateUserStateData& data);
    void ValidateUserVersusData();

    std::shared_ptr<MvPrivateUserStateData>
    MergePrivateClientReadWriteData(std::shared_ptr<MvPrivateUserStateData> localData,
                                    std::shared_ptr<MvPrivateUserStateData> serverData) override;
    std::shared_ptr<MvPublicUserStateData>
    MergePublicClientReadWriteData(std::shared_ptr<MvPublicUserStateData> localData,
                                   std::shared_ptr<MvPublicUserStateData> serverData) override;
};
