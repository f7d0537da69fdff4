#pragma once

#include <QByteArray>
#include <QString>

#include <SQLiteCpp/Database.h>

#include <optional>

/// The requests answered within the window of fresh times, with their answers: the same request sent again (a
/// client's retry after a lost answer, or its bytes replayed) gets the first answer back and changes nothing. The
/// answers are kept encrypted under a key made from the request itself, so the table alone gives no session or
/// password away.
class Replays {
public:
    /// A request's time may differ this much from the server's clock, either way.
    static constexpr qint64 Window = 5 * 60 * 1000;

    struct Outcome {
        int status = 200;
        QByteArray json;
    };

    /// `plain` is the decrypted body; the caller is named by the session, or by the device when there is none.
    Replays(const QByteArray& serverKey, const QString& path, const QString& caller, const QString& ticket,
            const QByteArray& plain);

    /// The first answer to this very request, when it was answered within the window. Refuses a seen ticket that
    /// comes with another body.
    std::optional<Outcome> Seen(SQLite::Database& db, qint64 now) const;
    /// Keeps the answer for as long as the request's time stays within the window.
    void Keep(SQLite::Database& db, qint64 stamped, const Outcome& outcome) const;
    /// Forgets what no fresh request can match any more.
    static void Forget(SQLite::Database& db, qint64 now);
    /// At start: a clock that stands before answers kept by an earlier run was set back (as a test's clock is at
    /// each launch), so they belong to a time still to come, and a request made then is a new one.
    static void ForgetLaterThan(SQLite::Database& db, qint64 now);

private:
    QString _key;
    QString _digest;
    QByteArray _answerKey;
    QByteArray _answerIv;
};
