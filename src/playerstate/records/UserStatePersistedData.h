#pragma once

#include "backend/PersistedData.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"

/// The private record's encrypted file on the device.
class MvPrivateUserStatePersistedData : public CorvanePersistedData<MvPrivateUserStateData> {
public:
    explicit MvPrivateUserStatePersistedData(QString fileName = "MvPrivateUserState")
        : CorvanePersistedData(std::move(fileName))
    {
    }
};

/// The public record's encrypted file on the device.
class MvPublicUserStatePersistedData : public CorvanePersistedData<MvPublicUserStateData> {
public:
    explicit MvPublicUserStatePersistedData(QString fileName = "MvPublicUserState")
        : CorvanePersistedData(std::move(fileName))
    {
    }
};
