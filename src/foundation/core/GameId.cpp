/*
 * Builds the fixed table of games and looks rows up by name. Each row is a function-local static,
 * made on its first call and kept until the program ends, so the returned references stay valid.
 * One row takes its store ids from a content table instead of literals. Parsing, equality and
 * hashing all go by the name alone and ignore case.
 */
#include "foundation/core/GameId.h"

#include "engine/core/Files.h"

namespace {

// This game's store identities differ between builds, so they are content rather than code.
struct GameIdentity {
    QString iOsAppId;
    QString androidAppId;
    // Binds the JSON keys to the fields; a key changed here must change in the content table too.
    void Members(JsonMembers& member)
    {
        member("IOsAppId", iOsAppId);
        member("AndroidAppId", androidAppId);
    }
};

} // namespace

GameId::GameId(QString gameId, QString abbreviation, QString iOsSchemeUrl, QString iOsAppId, QString androidAppId)
    : _gameId(std::move(gameId)),
      _abbreviation(std::move(abbreviation)),
      _iOsSchemeUrl(std::move(iOsSchemeUrl)),
      _iOsAppId(std::move(iOsAppId)),
      _androidAppId(std::move(androidAppId))
{
}

const GameId& GameId::Unknown()
{
    static const GameId row("Unknown", "UnKnown", {}, {}, {});
    return row;
}

const GameId& GameId::Playdeck()
{
    static const GameId row("Playdeck", "PD", "playdeck://", "1460172230", "com.fernhollow.playdeck");
    return row;
}

const GameId& GameId::Wordmere()
{
    static const GameId row("Wordmere", "WM", "wordmere://", "1318842905", "com.fernhollow.wordmere");
    return row;
}

const GameId& GameId::Crossquill()
{
    static const GameId row("Crossquill", "CQ", "crossquill://", "1347710468", "com.fernhollow.crossquill");
    return row;
}

const GameId& GameId::Tilewise()
{
    static const GameId row("Tilewise", "TW", "tilewise://", "1389025517", "com.fernhollow.tilewise");
    return row;
}

const GameId& GameId::Letterloom()
{
    static const GameId row("Letterloom", "LL", "letterloom://", "1402638871", "com.fernhollow.letterloom");
    return row;
}

const GameId& GameId::Anagrove()
{
    static const GameId row("Anagrove", "AG", "anagrove://", "1436519024", "com.fernhollow.anagrove");
    return row;
}

const GameId& GameId::Syllabay()
{
    static const GameId row("Syllabay", "SB", "syllabay://", "1497283360", "com.fernhollow.syllabay");
    return row;
}

const GameId& GameId::Quillby()
{
    static const GameId row("Quillby", "QB", "quillby://", "1523904712", "com.fernhollow.quillby");
    return row;
}

const GameId& GameId::Lettaro()
{
    // The lambda runs once, on the first call, so the content table is read a single time and must
    // be available by then.
    static const GameId row = [] {
        const auto identity = Resources::Table<GameIdentity>("properties/GameIdentity");
        return GameId("Lettaro", "LX", "lettaro://", identity.iOsAppId, identity.androidAppId);
    }();
    return row;
}

const QList<GameId>& GameId::All()
{
    // Holds copies of the rows. Building the list calls every row function, so the first call, or
    // the first parse of a text that is not empty, also loads the content table.
    static const QList<GameId> rows{Unknown(),    Playdeck(), Wordmere(), Crossquill(), Tilewise(),
                                    Letterloom(), Anagrove(), Syllabay(), Quillby(),    Lettaro()};
    return rows;
}

GameId GameId::ParseGameIdString(const QString& text)
{
    if (text.isEmpty())
        return Unknown();
    // Only space characters are removed: "un KNOWN" becomes "unKNOWN" and matches the row
    // "Unknown". A text of nothing but spaces matches no row and falls through to Unknown too.
    const QString name = QString(text).remove(' ');
    for (const GameId& row : All()) {
        if (row._gameId.compare(name, Qt::CaseInsensitive) == 0)
            return row;
    }
    return Unknown();
}

bool GameId::Equals(const GameId& other) const
{
    // Ids, scheme and abbreviation are not compared, so a GameId built by hand with a row's name
    // equals that row.
    return _gameId.compare(other._gameId, Qt::CaseInsensitive) == 0;
}

size_t qHash(const GameId& game, size_t seed)
{
    const QString name = game.ToString();
    // Names that differ only in case are equal, so they must hash alike; without the folding, a
    // QHash could miss a key it holds.
    return name.isNull() ? 0 : qHash(name.toCaseFolded(), seed);
}
