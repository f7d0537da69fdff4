/*
 * Holds one happening as plain values that can be copied, stored and compared with the clock. An
 * object is filled from a server instance, through the setters, or through Members when it is read
 * back. Start and end decide the status; the server time and the spans up to each phase are
 * figures from the moment of the answer and do not run on. Setters change their own field and
 * nothing else, so related values have to be set together.
 */
#pragma once

#include "backend/happenings/HappeningAsset.h"
#include "backend/happenings/HappeningBaseType.h"
#include "backend/happenings/HappeningStatus.h"
#include "connector/wire/records/happenings/ScheduledHappeningInstance.h"
#include "engine/core/DateTime.h"

#include <QList>

#include <optional>

namespace CorvaneApi::Happenings {

/// One scheduled happening with absolute times. Its status follows the device's clock.
class HappeningData {
public:
    // Gives an unpublished GameEvent with zero ids and priority and empty texts, to be filled
    // afterwards.
    HappeningData() = default;
    /// Throws InvalidHappeningBaseTypeException for an unknown base type.
    explicit HappeningData(const ScheduledHappeningInstance& instance);

    /// Running once started and until its end, Finished after, else Scheduled. No server clock offset is applied.
    HappeningStatus GetStatus() const;
    // These three read the clock on each call, so two calls in a row can differ around the start
    // or the end.
    bool IsRunning() const;
    bool HasStarted() const;
    bool HasFinished() const;
    /// The address of the first resource of that name.
    std::optional<QString> TryGetResourceAssetUrl(const QString& resourceKey) const;

    qint32 ApplicationId() const { return _applicationId; }
    void SetApplicationId(qint32 value) { _applicationId = value; }
    qint32 Priority() const { return _priority; }
    void SetPriority(qint32 value) { _priority = value; }
    const QString& Id() const { return _id; }
    void SetId(const QString& value) { _id = value; }
    qint64 HappeningId() const { return _happeningId; }
    void SetHappeningId(qint64 value) { _happeningId = value; }
    const QString& Name() const { return _name; }
    void SetName(const QString& value) { _name = value; }
    HappeningBaseType BaseType() const { return _baseType; }
    void SetBaseType(HappeningBaseType value) { _baseType = value; }
    const QString& Type() const { return _type; }
    void SetType(const QString& value) { _type = value; }
    bool Published() const { return _published; }
    void SetPublished(bool value) { _published = value; }
    // The UTC start is the one the status is checked against; the local one is for display and for
    // the log text.
    DateTime StartTimeUtc() const { return _startTimeUtcDateTime; }
    void SetStartTimeUtc(DateTime value) { _startTimeUtcDateTime = value; }
    DateTime StartTimeLocal() const { return _startTimeLocalDateTime; }
    void SetStartTimeLocal(DateTime value) { _startTimeLocalDateTime = value; }
    // Has no setter: the value comes from the constructor, as start plus duration, or from
    // Members.
    DateTime EndTimeUtc() const { return _endTimeUtc; }
    // The server's time when it answered, not a running clock. The status checks do not use it.
    DateTime CurrentServerTimeUtc() const { return _currentServerTimeUtcDateTime; }
    void SetCurrentServerTimeUtc(DateTime value) { _currentServerTimeUtcDateTime = value; }
    DateTime CurrentServerTimeLocal() const { return _currentServerTimeLocalDateTime; }
    void SetCurrentServerTimeLocal(DateTime value) { _currentServerTimeLocalDateTime = value; }
    // This and the other spans up to a phase stay as received and do not count down. To get the
    // time left now, the time passed since the answer has to be taken off: 10 minutes received and
    // 4 gone leave 6.
    TimeSpan UntilAnnounce() const { return _untilAnnounceTimeSpan; }
    void SetUntilAnnounce(TimeSpan value) { _untilAnnounceTimeSpan = value; }
    TimeSpan UntilRegistrationOpen() const { return _untilRegistrationOpenTimeSpan; }
    void SetUntilRegistrationOpen(TimeSpan value) { _untilRegistrationOpenTimeSpan = value; }
    TimeSpan UntilRegistrationClosed() const { return _untilRegistrationClosedTimeSpan; }
    void SetUntilRegistrationClosed(TimeSpan value) { _untilRegistrationClosedTimeSpan = value; }
    TimeSpan UntilStart() const { return _untilStartTimeSpan; }
    void SetUntilStart(TimeSpan value) { _untilStartTimeSpan = value; }
    // The length of the happening from its start, unlike the Until spans, which count towards a
    // moment.
    TimeSpan DurationOfHappening() const { return _durationOfHappeningTimeSpan; }
    void SetDurationOfHappening(TimeSpan value) { _durationOfHappeningTimeSpan = value; }
    TimeSpan UntilRewardClaimStart() const { return _untilRewardClaimStartTimeSpan; }
    void SetUntilRewardClaimStart(TimeSpan value) { _untilRewardClaimStartTimeSpan = value; }
    TimeSpan RewardClaimDuration() const { return _rewardClaimDurationTimeSpan; }
    void SetRewardClaimDuration(TimeSpan value) { _rewardClaimDurationTimeSpan = value; }
    const QString& RoomTemplateName() const { return _roomTemplateName; }
    void SetRoomTemplateName(const QString& value) { _roomTemplateName = value; }
    // May hold several assets of one name; TryGetResourceAssetUrl returns the first.
    const QList<HappeningAsset>& Resources() const { return _resources; }
    void SetResources(const QList<HappeningAsset>& value) { _resources = value; }
    // Kept as the text the server sent; it is not parsed here.
    const QString& CustomJson() const { return _customJson; }
    void SetCustomJson(const QString& value) { _customJson = value; }

    /// For logs: name, status and priority, then the times.
    QString ToString() const;

    /// The stored form: the fields under their own names.
    void Members(JsonMembers& member);

private:
    qint32 _applicationId = 0;
    qint32 _priority = 0;
    QString _id;
    qint64 _happeningId = 0;
    QString _name;
    // The default matters only for an object made without an instance, since the other constructor
    // takes the kind from the server's text or throws.
    HappeningBaseType _baseType = HappeningBaseType::GameEvent;
    QString _type;
    bool _published = false;
    // Declared before the local start and the end, which the constructor derives from it; moving
    // it below them would make them read an unset value.
    DateTime _startTimeUtcDateTime;
    DateTime _startTimeLocalDateTime;
    DateTime _currentServerTimeUtcDateTime;
    DateTime _currentServerTimeLocalDateTime;
    TimeSpan _untilAnnounceTimeSpan;
    TimeSpan _untilRegistrationOpenTimeSpan;
    TimeSpan _untilRegistrationClosedTimeSpan;
    TimeSpan _untilStartTimeSpan;
    // Must also stay above the end time, which is the start plus this span.
    TimeSpan _durationOfHappeningTimeSpan;
    TimeSpan _untilRewardClaimStartTimeSpan;
    TimeSpan _rewardClaimDurationTimeSpan;
    DateTime _endTimeUtc;
    QString _roomTemplateName;
    QList<HappeningAsset> _resources;
    QString _customJson;
};

} // namespace CorvaneApi::Happenings
