#pragma once

#include <functional>

/// The device's question whether the game may track the player for advertising.
class TrackingAuthorisation {
public:
    enum class Status { Unknown, Authorized, Denied, NotDetermined, Restricted };

    virtual ~TrackingAuthorisation() = default;
    virtual Status GetStatus() = 0;
    /// Answers once, at once or later.
    virtual void Request(std::function<void(Status)> answer) = 0;
};

/// A desktop never asks: tracking counts as authorised.
class DesktopTrackingAuthorisation : public TrackingAuthorisation {
public:
    Status GetStatus() override { return Status::Authorized; }
    void Request(std::function<void(Status)> answer) override
    {
        if (answer)
            answer(Status::Authorized);
    }
};
