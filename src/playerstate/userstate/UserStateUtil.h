#pragma once

#include "playerstate/records/UserStatePersistedData.h"

#include <memory>

class MvUserStateMethods;

/// The one door to the two user-state records. Take Data() or PublicData(), change that very object, then store it
/// with WriteDataToDisk, or with WriteToDiskAndServer to send it too. The private record reaches the server only
/// once both records of the login are merged and validated.
class UserStateUtil {
public:
    UserStateUtil() = delete;

    /// A device whose player has used more swaps than this has played before: a level-0 record there is reported.
    static constexpr int ExperiencedDeviceSwaps = 250;

    /// The stored private record; when none is stored, a new one that lasts only if the caller stores it.
    static std::shared_ptr<MvPrivateUserStateData> Data();
    /// Null while the backend has no user-state module.
    static std::shared_ptr<MvPrivateUserStatePersistedData> PersistedData();
    /// The stored public record, or a new one that is not stored.
    static std::shared_ptr<MvPublicUserStateData> PublicData();
    static std::shared_ptr<MvPublicUserStatePersistedData> PublicPersistedData();

    /// Both records are held, from this device's files or from a merge.
    static bool UserStatesSet();
    static bool AreUserStatesMergedAndValidated();

    static void WriteDataToDisk(const std::shared_ptr<MvPrivateUserStateData>& data);
    /// Sends the stored record, so store first: the sends of a frame leave as one, with what the record holds when
    /// it is queued. Nothing is sent before the merges are done.
    static void WriteDataToServer(const std::shared_ptr<MvPrivateUserStateData>& updatedData);
    static void WriteToDiskAndServer(const std::shared_ptr<MvPrivateUserStateData>& data);
    static void WriteDataToDisk(const std::shared_ptr<MvPublicUserStateData>& data);
    static void WriteDataToServer(const std::shared_ptr<MvPublicUserStateData>& updatedData);
    static void WriteToDiskAndServer(const std::shared_ptr<MvPublicUserStateData>& data);

    /// Moves a player of the old album and loot boxes to the new tiles, once the wallets and the shop are loaded.
    static void MigrateToNewTilesSystem(const std::shared_ptr<MvPrivateUserStateData>& data);
    /// Marks the tutorials and hints that an experienced player has no need of.
    static void TryMigrateTutorialPhaseTEMPORARY(const std::shared_ptr<MvPrivateUserStateData>& data);

    /// Sets the hint's value and level to -1; a hint without a record is only logged.
    static void MarkHintDone(MvPrivateUserStateData& data, const QString& hint);
    /// The guest-name and ticket steps that both tutorial migrations share.
    static void MigrateGuestAndTicketFlags(MvPrivateUserStateData& data);

    /// The backend's user-state module, or null.
    static MvUserStateMethods* Module();

private:
    static bool OnExperiencedDevice();
};
