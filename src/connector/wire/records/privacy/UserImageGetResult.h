#pragma once

#include <QByteArray>
#include <QString>

/// The outcome of fetching a picture: found with its bytes and cache key, not found, unchanged since the cache key
/// given, or an error with its message.
struct UserImageGetResult {
    enum class ResultStatus { FOUND = 0, NOT_FOUND = 1, NOT_MODIFIED = 2, ERROR = 3 };

    ResultStatus Status = ResultStatus::FOUND;
    QString CacheKey;
    QByteArray ProfileImage;
    QString ErrorMessage;
};
