#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

/// Which of our studio's applications a piece of data is about. Two are the same game when their names match,
/// whatever the case.
class GameId {
public:
    GameId(QString gameId, QString abbreviation, QString iOsSchemeUrl, QString iOsAppId, QString androidAppId);

    // The rows of the table. This game's application ids come from content/properties/GameIdentity.json.
    static const GameId& Unknown();
    static const GameId& Playdeck(); ///< the studio's own wrapper application
    static const GameId& Wordmere();
    static const GameId& Crossquill();
    static const GameId& Tilewise();
    static const GameId& Letterloom();
    static const GameId& Anagrove();
    static const GameId& Syllabay();
    static const GameId& Quillby();
    static const GameId& Lettaro();
    /// Every row, Unknown first.
    static const QList<GameId>& All();

    /// The row whose name matches the text, spaces left out and case ignored; Unknown when none does.
    static GameId ParseGameIdString(const QString& text);

    QString GetAbbreviation() const { return _abbreviation; }
    /// What opens the game, or finds it in the store, on this platform: its Android package id.
    QString GetAppIdOrScheme() const { return _androidAppId; }
    QString IOsSchemeUrl() const { return _iOsSchemeUrl; }
    QString IOsAppId() const { return _iOsAppId; }

    bool Equals(const GameId& other) const;
    bool operator==(const GameId& other) const { return Equals(other); }
    QString ToString() const { return _gameId; }
    operator QString() const { return _gameId; }

private:
    QString _gameId;
    QString _abbreviation;
    QString _iOsSchemeUrl;
    QString _iOsAppId;
    QString _androidAppId;
};

/// Case is ignored, as it is by Equals; 0 for a game with no name.
size_t qHash(const GameId& game, size_t seed = 0);
